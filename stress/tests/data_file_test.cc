// Reading of the rule and exception files: line ends, byte-order marks and
// the errors of a file that cannot be read.
#include "stress/data_file.h"

#include <gtest/gtest.h>

#include "platform/cp1257.h"
#include "platform/testing/temp_dir.h"

namespace quolder {
namespace {

using Lines = std::vector<std::string>;

// ASCII text as UTF-16 with its byte-order mark.
std::string Utf16(std::string_view ascii, bool big_endian) {
  // Handles ASCII only: after the byte-order mark, each byte becomes a two-byte unit with a zero
  // high byte, placed by endianness, so 'a' becomes "a\0" little-endian.
  std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) {
    if (big_endian) out.push_back('\0');
    out.push_back(c);
    if (!big_endian) out.push_back('\0');
  }
  return out;
}

// CR LF, a lone CR and a lone LF each end a line. A line end at the very end adds no empty line,
// so "b\r\r" yields "b" and one empty line.
TEST(QuolderDataFileTest, SplitsAtEveryKindOfLineEnd) {
  struct Case {
    std::string text;
    Lines lines;
  } cases[] = {
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\r\n", {"a"}},
      {"a\n\nb\r\r", {"a", "", "b", ""}},
      {"\r\n", {""}},
      {"", {}},
      {"a\x1A" "b", {"a\x1A" "b"}},  // 0x1A is a plain byte here
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(QuolderDataFileTest, RightTrimRemovesControlBytesAndBlanks) {
  // The length of 8 keeps the final NUL. Trimming strips the NUL, 0x01, CR, TAB and blank from the
  // right only, leaving the inner TAB.
  EXPECT_EQ(RightTrim(std::string("a\tb \t\r\x01\0", 8)), "a\tb");
  EXPECT_EQ(RightTrim(" \t"), "");
  // Leading blanks survive.
  EXPECT_EQ(RightTrim(" a"), " a");
}

TEST(QuolderDataFileTest, DecodesByteOrderMarks) {
  platform::testing::TempDir dir;
  // Every encoding of the same text must read back as this one line, with the line end removed.
  std::string expected = platform::W("k`ool 22");
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"plain", expected + "\r\n"},
      {"utf8", "\xEF\xBB\xBF" "k`ool 22\r\n"},
      {"utf16le", Utf16("k`ool 22\r\n", false)},
      {"utf16be", Utf16("k`ool 22\r\n", true)},
  };
  for (const Case& c : cases) {
    platform::testing::WriteBytes(dir / c.name, c.bytes);
    DataFileLines read = ReadDataFile(dir / c.name);
    EXPECT_FALSE(read.error.has_value()) << c.name;
    EXPECT_EQ(read.lines, Lines{expected}) << c.name;
  }
  // A non-ASCII letter in UTF-8 must come back as the bytes platform::W gives for it, not as the
  // raw UTF-8 bytes.
  platform::testing::WriteBytes(dir / "estonian", "\xEF\xBB\xBF" "\xC3\xB5un 22\n");
  EXPECT_EQ(ReadDataFile(dir / "estonian").lines, Lines{platform::W("õun 22")});
}

TEST(QuolderDataFileTest, ErrorsNameTheFileAndTheReason) {
  platform::testing::TempDir dir;
  DataFileLines missing = ReadDataFile(dir / "quolda.rul");
  ASSERT_TRUE(missing.error.has_value());
  // The message must hold both the path and the system's reason text.
  EXPECT_NE(missing.error->find(dir / "quolda.rul"), std::string::npos);
  EXPECT_NE(missing.error->find("No such file"), std::string::npos);

  DataFileLines folder = ReadDataFile(dir.path());
  ASSERT_TRUE(folder.error.has_value());
  EXPECT_NE(folder.error->find("Is a directory"), std::string::npos) << *folder.error;

  // A UTF-8 mark followed by a cut-off multibyte sequence must be reported as an error, not passed
  // through.
  platform::testing::WriteBytes(dir / "bad", "\xEF\xBB\xBF" "\xC3");
  EXPECT_TRUE(ReadDataFile(dir / "bad").error.has_value());
}

}  // namespace
}  // namespace quolder
