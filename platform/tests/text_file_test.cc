#include "platform/text_file.h"

#include <gtest/gtest.h>

#include "platform/testing/allocation_faults.h"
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

TEST(TextFileTest, WholeLineReadsHaveNoLimit) {
  // Lines longer than the 65,536-byte read block, one of them with its CR LF
  // split across a block boundary, a lone CR and a last line without a line
  // end.
  const std::string across(65535, 'a');
  const std::string longer(150000, 'b');
  TempDir dir;
  WriteBytes(dir / "in.txt", across + "\r\n" + "x\ry\r\n" + longer + "\r\n\r\n" + "last");
  auto f = TextFile::Open(dir / "in.txt", TextFile::Mode::kRead);
  ASSERT_NE(f, nullptr);
  std::string line;
  for (const std::string& want : {across + "\n", std::string("x\ry\n"), longer + "\n",
                                  std::string("\n"), std::string("last")}) {
    ASSERT_TRUE(f->GetLine(line));
    EXPECT_EQ(line, want);
  }
  EXPECT_FALSE(f->GetLine(line));
  EXPECT_FALSE(f->HasError());
}

TEST(TextFileTest, WholeLineThatDoesNotFitInMemoryIsAFailedRead) {
  // Both whole-line reads: into an emptied string, and onto what is there.
  for (const bool append : {false, true}) {
    TempDir dir;
    WriteBytes(dir / "in.txt", "kala\r\n" + std::string(200000, 'a') + "\r\n");
    auto f = TextFile::Open(dir / "in.txt", TextFile::Mode::kRead);
    ASSERT_NE(f, nullptr);
    auto read_line = [&](std::string& text) { return append ? f->AppendLine(text) : f->GetLine(text); };
    std::string text;
    ASSERT_TRUE(read_line(text));
    EXPECT_EQ(text, "kala\n");
    EXPECT_FALSE(f->HasError());
    // The long line's first piece is stored; growing the string fails.
    testing::FailAllocationAfter(1);
    const bool read = read_line(text);
    ASSERT_TRUE(testing::StopFailingAllocations());
    EXPECT_FALSE(read) << append;
    EXPECT_EQ(text, "") << append;
    EXPECT_TRUE(f->HasError()) << append;
  }
}

TEST(TextFileTest, AppendLineAddsAWholeLineToWhatIsThere) {
  const std::string longer(150000, 'b');
  TempDir dir;
  WriteBytes(dir / "in.txt", "kala\r\n" + longer + "\r\nx\ry");
  auto f = TextFile::Open(dir / "in.txt", TextFile::Mode::kRead);
  ASSERT_NE(f, nullptr);
  std::string lines = "start ";
  for (const std::string& want :
       {std::string("start kala\n"), "start kala\n" + longer + "\n",
        "start kala\n" + longer + "\nx\ry"}) {
    ASSERT_TRUE(f->AppendLine(lines));
    EXPECT_EQ(lines, want);
  }
  // At the end of the file what is there stays.
  EXPECT_FALSE(f->AppendLine(lines));
  EXPECT_EQ(lines, "start kala\n" + longer + "\nx\ry");
  EXPECT_FALSE(f->HasError());
}

TEST(TextFileTest, OpenFailsForMissingFileOrFolder) {
  TempDir dir;
  EXPECT_EQ(TextFile::Open(dir / "missing.txt", TextFile::Mode::kRead), nullptr);
  EXPECT_EQ(TextFile::Open(dir / "no/such/out.txt", TextFile::Mode::kWrite), nullptr);
}

}  // namespace
}  // namespace platform
