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

TEST(TextFileTest, LineThatDoesNotFitInMemoryIsAFailedRead) {
  // The whole-line reads, into an emptied string and onto what is there, and
  // the bounded one with a limit larger than a read block.
  enum class Read { kGetLine, kAppendLine, kAppendBounded };
  for (const Read how : {Read::kGetLine, Read::kAppendLine, Read::kAppendBounded}) {
    const int what = static_cast<int>(how);
    TempDir dir;
    WriteBytes(dir / "in.txt", "kala\r\n" + std::string(200000, 'a') + "\r\n");
    auto f = TextFile::Open(dir / "in.txt", TextFile::Mode::kRead);
    ASSERT_NE(f, nullptr);
    auto read_line = [&](std::string& text) {
      switch (how) {
        case Read::kGetLine: return f->GetLine(text);
        case Read::kAppendLine: return f->AppendLine(text);
        case Read::kAppendBounded: return f->AppendLine(text, 100000);
      }
      return false;
    };
    std::string text;
    ASSERT_TRUE(read_line(text));
    EXPECT_EQ(text, "kala\n");
    EXPECT_FALSE(f->HasError());
    // The long line's first piece is stored; growing the string fails.
    testing::FailAllocationAfter(1);
    const bool read = read_line(text);
    ASSERT_TRUE(testing::StopFailingAllocations());
    EXPECT_FALSE(read) << what;
    EXPECT_EQ(text, "") << what;
    EXPECT_TRUE(f->HasError()) << what;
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

TEST(TextFileTest, BoundedAppendLineAddsALineOrItsNextPiece) {
  // Limit 4 over: a line longer than it, a CR LF split across it, a line of
  // exactly the limit with its line end one read later, and a last line of
  // exactly the limit without a line end, after which the file is at its
  // end. A lone CR is an ordinary character.
  TempDir dir;
  WriteBytes(dir / "in.txt", "abcdef\r\nabc\r\nabcd\r\nx\ry\r\nlast");
  auto f = TextFile::Open(dir / "in.txt", TextFile::Mode::kRead);
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->AtEnd());
  const std::pair<std::string, bool> pieces[] = {
      {"abcd", false}, {"ef\n", false}, {"abc\n", false}, {"abcd", false}, {"\n", false},
      {"x\ry\n", false}, {"last", true},
  };
  std::string text = "start ";
  std::string expected = text;
  for (const auto& [piece, at_end] : pieces) {
    ASSERT_TRUE(f->AppendLine(text, 4)) << piece;
    expected += piece;
    EXPECT_EQ(text, expected);
    EXPECT_EQ(f->AtEnd(), at_end) << piece;
  }
  EXPECT_FALSE(f->AppendLine(text, 4));
  EXPECT_EQ(text, expected);
  EXPECT_FALSE(f->HasError());
  // A limit of 0 reads nothing.
  WriteBytes(dir / "other.txt", "kala\r\n");
  auto other = TextFile::Open(dir / "other.txt", TextFile::Mode::kRead);
  EXPECT_FALSE(other->AppendLine(text, 0));
  EXPECT_EQ(text, expected);
  std::string line;
  ASSERT_TRUE(other->GetLine(line));
  EXPECT_EQ(line, "kala\n");
  EXPECT_TRUE(other->AtEnd());
  WriteBytes(dir / "empty.txt", "");
  EXPECT_TRUE(TextFile::Open(dir / "empty.txt", TextFile::Mode::kRead)->AtEnd());
}

TEST(TextFileTest, OpenFailsForMissingFileOrFolder) {
  TempDir dir;
  EXPECT_EQ(TextFile::Open(dir / "missing.txt", TextFile::Mode::kRead), nullptr);
  EXPECT_EQ(TextFile::Open(dir / "no/such/out.txt", TextFile::Mode::kWrite), nullptr);
}

}  // namespace
}  // namespace platform
