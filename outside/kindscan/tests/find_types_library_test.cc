// FindTypes through the built stand-in library: its exports, its table found
// through the environment variable, and its capacity rule. Compiled once per
// library with LIBRARY_PATH, TABLE_ENV and the suite name FIND_TYPES_SUITE
// defined.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "platform/testing/process.h"
#include "platform/testing/temp_dir.h"

namespace {

using FindTypesFunction = int (*)(const char*, char*, int, int);

TEST(FIND_TYPES_SUITE, ExportsOnlyFindTypes) {
  EXPECT_EQ(platform::testing::ExportedNames(LIBRARY_PATH), std::set<std::string>{"FindTypes"});
}

TEST(FIND_TYPES_SUITE, AnswersFromTheTableInTheEnvironment) {
  platform::testing::TempDir dir;
  platform::testing::WriteBytes(dir / "types.tab", "kala\t17_S|22_S\nlaulma\t27_V\n");
  ASSERT_EQ(setenv(TABLE_ENV, (dir / "types.tab").c_str(), 1), 0);
  void* handle = dlopen(LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto find_types = reinterpret_cast<FindTypesFunction>(dlsym(handle, "FindTypes"));
  ASSERT_NE(find_types, nullptr);

  char buffer[84];
  std::memset(buffer, 'x', sizeof buffer);
  find_types("kala", buffer, 80, 0);
  EXPECT_STREQ(buffer, "17_S|22_S");
  find_types("tundmatu", buffer, 80, 0);
  EXPECT_STREQ(buffer, "");
  std::memset(buffer, 'x', sizeof buffer);
  find_types("kala", buffer, 6, 0);
  EXPECT_STREQ(buffer, "17_S");
  EXPECT_EQ(buffer[6], 'x');
  EXPECT_EQ(find_types(nullptr, buffer, 80, 0), 0);
  EXPECT_STREQ(buffer, "");
  dlclose(handle);
}

}  // namespace
