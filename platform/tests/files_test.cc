/*
 * Checks that a name loses one final dot on disk, except a last component of "." or "..", that
 * existence checks use that name and accept only regular files, and that the working directory is
 * reported.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

TEST(FilesTest, OnDiskNameDropsOneFinalDot) {
  const std::pair<std::string, std::string> cases[] = {
      {"form-tab.", "form-tab"}, {"data/yla-tab.", "data/yla-tab"}, {"lemma.dic", "lemma.dic"},
      {"a..", "a."},             {".", "."},                        {"dir/..", "dir/.."},
  };
  for (const auto& [name, disk] : cases) EXPECT_EQ(OnDiskName(name), disk) << name;
}

TEST(FilesTest, ExistenceUsesTheOnDiskName) {
  testing::TempDir dir;
  testing::WriteBytes(dir / "der-tab", "x");
  EXPECT_TRUE(FileExists(dir / "der-tab."));
  EXPECT_TRUE(FileExists(dir / "der-tab"));
  EXPECT_FALSE(FileExists(dir / "form-tab."));
  EXPECT_FALSE(FileExists(dir.path()));  // a folder is not a file
}

TEST(FilesTest, CurrentDirectory) {
  testing::TempDir dir;
  testing::ScopedCurrentDir cd(dir.path());
  // Both sides are made canonical, so a symbolic link in the temporary folder's path does not make
  // one directory look like two.
  EXPECT_EQ(std::filesystem::canonical(CurrentDirectory()), std::filesystem::canonical(dir.path()));
}

}  // namespace
}  // namespace platform
