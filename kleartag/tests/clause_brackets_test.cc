#include "kleartag/clause_brackets.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/temp_dir.h"
#include "platform/text_file.h"

namespace kleartag {
namespace {

using platform::TextFile;
using platform::testing::ReadBytes;
using platform::testing::TempDir;
using platform::testing::WriteBytes;

// Text as it lies on disk: every "\n" written as CR LF.
std::string OnDisk(std::string_view text) {
  std::string bytes;
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

// Runs the filter over `input_bytes` (exact disk bytes) and returns the
// bytes of the copy.
std::string Bracket(const std::string& input_bytes) {
  TempDir dir;
  WriteBytes(dir / "in.txt", input_bytes);
  auto in = TextFile::Open(dir / "in.txt", TextFile::Mode::kRead);
  auto out = TextFile::Open(dir / "out.txt", TextFile::Mode::kWrite);
  EXPECT_NE(in, nullptr);
  EXPECT_NE(out, nullptr);
  if (in == nullptr || out == nullptr) return "";
  bracket_clauses(*in, *out);
  EXPECT_TRUE(in->Close());
  EXPECT_TRUE(out->Close());
  return ReadBytes(dir / "out.txt");
}

// Small cohorts used by the cases.
const std::string kWord = "\"<ta>\"\n\t\"tema\" L0 P sg nom\n";
const std::string kCommaOpen = "\"<,>\"\n\t\",\" Z Com CLO \n";
const std::string kCommaClose = "\"<,>\"\n\t\",\" Z Com CLC \n";
const std::string kCommaBoth = "\"<,>\"\n\t\",\" Z Com CLO CLC \n";
const std::string kQuoteOpen = "\"<\">\"\n\t\"\"\" Z Quo CLO \n";
const std::string kDashClose = "\"<->\"\n\t\"-\" Z Dsh CLC \n";
const std::string kConjClose = "\"<et>\"\n\t\"et\" L0 J sub CLC \n";
const std::string kOpen = "\"<{>\"\n";
const std::string kClose = "\"<}>\"\n";

struct Case {
  const char* name;
  std::string input;     // in memory: "\n" is CR LF on disk
  std::string expected;  // likewise
};

class BracketClausesTest : public ::testing::TestWithParam<Case> {};

TEST_P(BracketClausesTest, WritesTheExpectedCopy) {
  const Case& c = GetParam();
  EXPECT_EQ(Bracket(OnDisk(c.input)), OnDisk(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    EmitRules, BracketClausesTest,
    ::testing::Values(
        Case{"EmptyInput", "", ""},
        Case{"OneHeadLine", "\"<ta>\"\n", "\"<ta>\"\n"},
        Case{"OneHeadLineWithoutLineEnd", "\"<ta>\"", "\"<ta>\""},
        Case{"PlainTextUnchanged", kWord + kWord + "\"<.>\"\n\t\".\" Z Fst\n",
             kWord + kWord + "\"<.>\"\n\t\".\" Z Fst\n"},
        Case{"FirstRecordUnchangedEvenWhenTagged", kCommaBoth + kCommaOpen,
             kCommaBoth + kOpen + kCommaOpen},
        Case{"OpenBeforeCommaTaggedClo", kWord + kCommaOpen + kWord,
             kWord + kOpen + kCommaOpen + kWord},
        Case{"OpenBeforeQuotationMark", kWord + kQuoteOpen, kWord + kOpen + kQuoteOpen},
        Case{"CloseAfterCommaTaggedClc", kWord + kCommaClose + kWord,
             kWord + kCommaClose + kClose + kWord},
        Case{"CloseAfterHyphen", kWord + kDashClose, kWord + kDashClose + kClose},
        Case{"BothTagsCloseThenOpenInFront", kWord + kCommaBoth + kWord,
             kWord + kClose + kOpen + kCommaBoth + kWord},
        Case{"NoOpenAfterARecordHoldingOpenBrace", kWord + kOpen + kCommaOpen,
             kWord + kOpen + kCommaOpen},
        Case{"OpenBraceOnlyLooksOneRecordBack", kWord + kOpen + kWord + kCommaOpen,
             kWord + kOpen + kWord + kOpen + kCommaOpen},
        Case{"CloseBraceAfterClcDropped", kWord + kCommaClose + kClose + kWord,
             kWord + kCommaClose + kClose + kWord},
        Case{"OnlyTheFirstOfTwoCloseBracesDropped", kWord + kCommaClose + kClose + kClose,
             kWord + kCommaClose + kClose + kClose},
        Case{"NonPunctuationClcGetsNoCloseButDropsTheNext", kWord + kConjClose + kClose + kWord,
             kWord + kConjClose + kWord},
        Case{"NonPunctuationCloDoesNothing", kWord + "\"<kui>\"\n\t\"kui\" L0 J sub CLO \n",
             kWord + "\"<kui>\"\n\t\"kui\" L0 J sub CLO \n"},
        Case{"TagAtLineEndDoesNotCount",
             kWord + "\"<,>\"\n\t\",\" Z Com CLO\n" + kWord + "\"<,>\"\n\t\",\" Z Com CLC\n",
             kWord + "\"<,>\"\n\t\",\" Z Com CLO\n" + kWord + "\"<,>\"\n\t\",\" Z Com CLC\n"},
        Case{"TagInTheHeadLineCounts", kWord + "\"<,>\" CLO \n", kWord + kOpen + "\"<,>\" CLO \n"},
        Case{"RemovedReadingBelongsToTheRecord", kWord + "\"<,>\"\n;\t\",\" Z Com CLC \n" + kWord,
             kWord + "\"<,>\"\n;\t\",\" Z Com CLC \n" + kClose + kWord},
        Case{"LastRecordWithoutReadingsIsWritten", kWord + "\"<,>\" CLC \n",
             kWord + "\"<,>\" CLC \n" + kClose},
        Case{"LastHeadLineAfterARecordIsWritten", kWord + kCommaClose + "\"<.>\"\n",
             kWord + kCommaClose + kClose + "\"<.>\"\n"},
        Case{"ShortHeadLineIsNotPunctuation", kWord + ",\n\t\",\" Z CLC \n",
             kWord + ",\n\t\",\" Z CLC \n"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(BracketClausesBytesTest, CopiesBytesExactlyAndOnlyAddsBracketLines) {
  // A lone CR, Windows-1257 letters and a NUL inside a line pass unchanged;
  // a line read without CR LF is written with it, as text mode does.
  std::string input = std::string("\"<s\xF5na>\"\r\n\t\"s\xF5na\" L0 S\rx\r\n") +
                      std::string("\t\"a\0b\" Y\n", 9) + "\"<,>\"\r\n\t\",\" Z CLC \r\n";
  std::string expected = std::string("\"<s\xF5na>\"\r\n\t\"s\xF5na\" L0 S\rx\r\n") +
                         std::string("\t\"a\0b\" Y\r\n", 10) +
                         "\"<,>\"\r\n\t\",\" Z CLC \r\n\"<}>\"\r\n";
  EXPECT_EQ(Bracket(input), expected);
}

TEST(BracketClausesBytesTest, NulLedLineIsAHeadLine) {
  std::string nul_line("\0x\n", 3);
  std::string input = kWord + nul_line + "\t\"x\" Y CLC \n" + kClose;
  // The NUL-led record is copied whole; it is no punctuation, but its " CLC "
  // still drops the "}" after it.
  EXPECT_EQ(Bracket(OnDisk(input)), OnDisk(kWord + nul_line + "\t\"x\" Y CLC \n"));
}

TEST(BracketClausesBytesTest, LongLineIsReadInPiecesOfTheLimit) {
  // A reading line of 248 characters and more: its rest comes back as a line
  // of its own and, not starting with a TAB, is a head line of a new record.
  // So the comma record ends before " CLC ", gets no "}", and the rest (which
  // holds the tag) drops the "}" that follows it.
  std::string long_reading = "\t" + std::string(kLineReadLimit - 1, 'x');
  std::string input = kWord + "\"<,>\"\n" + long_reading + " CLC \n" + kClose + kWord;
  EXPECT_EQ(Bracket(OnDisk(input)),
            OnDisk(kWord + "\"<,>\"\n" + long_reading + " CLC \n" + kWord));

  // One character shorter, the line is read whole and the tag counts.
  std::string shorter = "\t" + std::string(kLineReadLimit - 7, 'x') + " CLC \n";
  ASSERT_EQ(shorter.size(), kLineReadLimit);
  EXPECT_EQ(Bracket(OnDisk(kWord + "\"<,>\"\n" + shorter + kWord)),
            OnDisk(kWord + "\"<,>\"\n" + shorter + kClose + kWord));
}

TEST(BracketClausesBytesTest, RecordLongerThanTheOldBufferIsWrittenWhole) {
  // About 3,000 bytes of readings, well past 2,250 bytes: nothing is cut and
  // a tag on the last reading still counts.
  std::string readings;
  for (int i = 0; i < 100; ++i) readings += "\t\",\" Z Com sg nom #1->2 @ADVL\n";
  readings += "\t\",\" Z Com CLC \n";
  ASSERT_GT(readings.size(), 2250u);
  std::string record = "\"<,>\"\n" + readings;
  EXPECT_EQ(Bracket(OnDisk(kWord + record + kWord)), OnDisk(kWord + record + kClose + kWord));
}

TEST(IsReadingLineTest, TabOrSemicolonLeads) {
  EXPECT_TRUE(IsReadingLine("\t\"a\" S\n"));
  EXPECT_TRUE(IsReadingLine(";\t\"a\" S\n"));
  EXPECT_FALSE(IsReadingLine("\"<a>\"\n"));
  EXPECT_FALSE(IsReadingLine(" \t\"a\"\n"));
  EXPECT_FALSE(IsReadingLine(std::string_view("\0\t", 2)));
  EXPECT_FALSE(IsReadingLine(""));
}

}  // namespace
}  // namespace kleartag
