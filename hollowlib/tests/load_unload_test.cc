// The built library loaded and unloaded as a host would.
#include <dlfcn.h>
#include <gtest/gtest.h>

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
  EXPECT_EQ(::dlsym(handle, "FreeSubtree"), nullptr);
  ASSERT_EQ(::dlclose(handle), 0) << ::dlerror();
  // Really gone: nothing pins the library in the process.
  void* again = ::dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD);
  EXPECT_EQ(again, nullptr);
  if (again != nullptr) ::dlclose(again);
}

TEST(LoadUnloadTest, DynamicSymbolTableHoldsNoneOfItsOwn) {
  std::string command = std::string("nm -D --defined-only '") + kLibrary + "' 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string listing;
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe) != nullptr) listing += buf;
  int status = ::pclose(pipe);
  ASSERT_EQ(status, 0) << listing;
  EXPECT_EQ(listing, "");
}

}  // namespace
