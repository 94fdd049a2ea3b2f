#include "platform/text_file.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

TEST(TextFileTest, WritingNewlineWritesCrLf) {
  TempDir dir;
  auto f = TextFile::Open(dir / "out.txt", TextFile::Mode::kWrite);
  ASSERT_NE(f, nullptr);
  f->Write("a\nb\r\n");
  f->Printf("%s %i\n", "x", 7);
  f->PutChar('\n');
  ASSERT_TRUE(f->Close());
  EXPECT_EQ(ReadBytes(dir / "out.txt"), "a\r\nb\r\r\nx 7\r\n\r\n");
}

TEST(TextFileTest, ReadingFoldsCrLfButKeepsLoneCr) {
  TempDir dir;
  WriteBytes(dir / "in.txt", "one\r\ntwo\rthree\nlast");
  auto f = TextFile::Open(dir / "in.txt", TextFile::Mode::kRead);
  ASSERT_NE(f, nullptr);
  std::string line;
  ASSERT_TRUE(f->GetLine(line, 100));
  EXPECT_EQ(line, "one\n");
  ASSERT_TRUE(f->GetLine(line, 100));
  EXPECT_EQ(line, "two\rthree\n");
  ASSERT_TRUE(f->GetLine(line, 100));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(f->GetLine(line, 100));
}

TEST(TextFileTest, LimitCountsFoldedCharactersAndLongLinesComeInPieces) {
  TempDir dir;
  WriteBytes(dir / "in.txt", "abcdef\r\nxy\r\n");
  auto f = TextFile::Open(dir / "in.txt", TextFile::Mode::kRead);
  ASSERT_NE(f, nullptr);
  char buf[5];
  const char* expected[] = {"abcd", "ef\n", "xy\n"};
  for (const char* want : expected) {
    ASSERT_TRUE(f->GetLine(buf, sizeof buf));
    EXPECT_STREQ(buf, want);
  }
  EXPECT_FALSE(f->GetLine(buf, sizeof buf));
}

TEST(TextFileTest, CrLfSplitAcrossTheLimitStillFolds) {
  TempDir dir;
  WriteBytes(dir / "in.txt", "abc\r\n");
  auto f = TextFile::Open(dir / "in.txt", TextFile::Mode::kRead);
  char buf[4];
  ASSERT_TRUE(f->GetLine(buf, sizeof buf));
  EXPECT_STREQ(buf, "abc");
  ASSERT_TRUE(f->GetLine(buf, sizeof buf));
  EXPECT_STREQ(buf, "\n");
}

TEST(TextFileTest, OpenFailsForMissingFileOrFolder) {
  TempDir dir;
  EXPECT_EQ(TextFile::Open(dir / "missing.txt", TextFile::Mode::kRead), nullptr);
  EXPECT_EQ(TextFile::Open(dir / "no/such/out.txt", TextFile::Mode::kWrite), nullptr);
}

}  // namespace
}  // namespace platform
