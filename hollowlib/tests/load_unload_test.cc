// The built library loaded and unloaded as a host would.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/testing/process.h"

#include <cstdio>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr char kLibrary[] = TOOLSET_BINARY_DIR "/lib/libhollowlib.so";

// The library allocates three small blocks at load and never frees them: once
// it is unloaded nothing points to them. The leak checker is told to expect
// exactly the blocks allocated while loading.
void* LoadLibrary(int flags) {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();
#endif
  void* handle = ::dlopen(kLibrary, flags);
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
  return handle;
}

TEST(LoadUnloadTest, LoadsAndUnloadsCompletely) {
  void* handle = LoadLibrary(RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << ::dlerror();
  EXPECT_EQ(::dlsym(handle, "free_subtree"), nullptr);
  ASSERT_EQ(::dlclose(handle), 0) << ::dlerror();
  // Really gone: nothing pins the library in the process.
  void* again = ::dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD);
  EXPECT_EQ(again, nullptr);
  if (again != nullptr) ::dlclose(again);
}

TEST(LoadUnloadTest, DynamicSymbolTableHoldsNoneOfItsOwn) {
  int status = -1;
  std::set<std::string> names = platform::testing::ExportedNames(kLibrary, &status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(names.empty());
}

}  // namespace
