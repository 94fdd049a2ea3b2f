// Tests of the "chars.ini" reader for both libraries' readings.
#include "common/char_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/cp1257.h"
#include "platform/testing/temp_dir.h"

namespace common {
namespace {

using platform::W;

// The members of a set as a string of bytes in byte order.
std::string MembersOf(const CharClassTable& table, unsigned char letter) {
  std::string out;
  for (int b = 0; b < 256; ++b) {
    if (table.Members(letter).test(b)) out.push_back(static_cast<char>(b));
  }
  return out;
}

// Compares bytes as unsigned so that high Windows-1257 letters such as õ (0xF5) sort after ASCII
// letters, giving the same order MembersOf produces by walking bytes 0 to 255; a plain char
// comparison would put them first wherever char is signed.
std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end(),
            [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
  return s;
}

TEST(CharClassTableTest, PresetsHoldExactlyTheTenVowelsAndTwentyTwoConsonants) {
  for (const CharClassReader& reader : {kAnalyserReader, kQuolderReader}) {
    CharClassTable table(reader);
    EXPECT_EQ(MembersOf(table, 'C'), Sorted(W("bcdfghjklmnpqrstvwxzšž")));
    EXPECT_EQ(MembersOf(table, 'W'), Sorted(W("aeiouyäõöü")));
    // Every class other than C and W must stay empty for both readers, so the presets touch no
    // other letter.
    for (int b = 0; b < 256; ++b) {
      if (b != 'C' && b != 'W') {
        EXPECT_TRUE(table.Members(b).none()) << b;
      }
    }
  }
}

TEST(CharClassTableTest, ClassLetters) {
  CharClassTable analyser(kAnalyserReader);
  CharClassTable quolder(kQuolderReader);
  // 0xDF is the only byte here on which the two readers disagree, because the analyser's high
  // class letters stop at 0xDE; 'a', '@', '[', 0xBF and 0xE0 fall outside both ranges.
  struct Case {
    unsigned char byte;
    bool analyser;
    bool quolder;
  } cases[] = {
      {'A', true, true},   {'Z', true, true},    {'a', false, false}, {'@', false, false},
      {'[', false, false}, {0xBF, false, false}, {0xC0, true, true},  {0xD7, true, true},
      {0xDE, true, true},  {0xDF, false, true},  {0xE0, false, false}, {'#', false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(analyser.IsClassLetter(c.byte), c.analyser) << int(c.byte);
    EXPECT_EQ(quolder.IsClassLetter(c.byte), c.quolder) << int(c.byte);
  }
}

TEST(CharClassTableTest, LinesAddMembers) {
  struct Case {
    std::string contents;
    unsigned char letter;
    std::string members;  // in byte order
  } cases[] = {
      {"V a e i o u\n", 'V', "Vaeiou"},
      {"Vaeiou\n", 'V', "Vaeiou"},
      {"W\n", 'W', Sorted(W("Waeiouyäõöü"))},
      {" \t V a \t\r\n", 'V', "Va"},            // leading blanks and TAB trimmed
      {"K p,t,k\n", 'K', ",Kkpt"},              // a comma is a member
      {"K p\tt\n", 'K', "\tKpt"},               // an inner TAB is a member
      {"V a\nV e\n", 'V', "Vae"},               // lines accumulate
      {"C b\n", 'C', Sorted(W("bcdfghjklmnpqrstvwxzšžC"))},  // C keeps its preset
      {"v a e\n", 'V', ""},                     // lower-case first byte: comment
      {"# V a\n", 'V', ""},
      {";V a\n", 'V', ""},
      {"V a\x1A" "e\nV i\n", 'V', "Va"},      // 0x1A inside a line ends the file too
      {"V a\n\x1A\nV e\n", 'V', "Va"},          // 0x1A at a line start ends the file
      {"V a\r\nV e", 'V', "Vae"},               // last line without LF
      {"Q\n", 'Q', "Q"},
      {"Z\n", 'X', ""},                         // undefined class stays empty
  };
  for (const Case& c : cases) {
    // A fresh table for each case keeps members from one case out of the next; the analyser reader
    // is enough, since no case starts a line with 0xDF.
    CharClassTable table(kAnalyserReader);
    table.AddContents(c.contents);
    EXPECT_EQ(MembersOf(table, c.letter), c.members) << c.contents;
  }
}

TEST(CharClassTableTest, HighClassLetterDiffersBetweenReaders) {
  // The first line fills class 0xD5 for both readers. The second line starts with 0xDF, which
  // names a class only for the stress marker, so that reader also adds 0xDF to its own class.
  std::string line = W("Õ õ ä ö ü") + "\n\xDF" " a\n";
  CharClassTable analyser(kAnalyserReader);
  CharClassTable quolder(kQuolderReader);
  analyser.AddContents(line);
  quolder.AddContents(line);
  EXPECT_TRUE(analyser.Contains(0xD5, 0xF5));
  EXPECT_TRUE(quolder.Contains(0xD5, 0xF5));
  // For the analyser the 0xDF line is a comment, so it adds nothing.
  EXPECT_FALSE(analyser.Contains(0xDF, 'a'));
  EXPECT_TRUE(quolder.Contains(0xDF, 'a'));
  EXPECT_TRUE(quolder.Contains(0xDF, 0xDF));
}

TEST(CharClassTableTest, ContainsIsFalseForNoClassLetter) {
  CharClassTable table(kQuolderReader);
  EXPECT_FALSE(table.Contains('a', 'a'));
  EXPECT_TRUE(table.Contains('W', 'a'));
  // The W preset holds lower-case vowels only, so the letter W is a member only after a file line
  // adds it.
  EXPECT_FALSE(table.Contains('W', 'W'));
}

TEST(CharClassTableTest, ApplyPresetsDropsFileClasses) {
  CharClassTable table(kQuolderReader);
  table.AddContents("V a\nW x\n");
  // Every class is emptied first, so V loses the file's members and W drops the added x but gets
  // its preset vowels back.
  table.ApplyPresets();
  EXPECT_TRUE(table.Members('V').none());
  EXPECT_FALSE(table.Contains('W', 'x'));
  EXPECT_TRUE(table.Contains('W', 'a'));
}

TEST(CharClassTableLoadTest, ReadsAFile) {
  platform::testing::TempDir dir;
  // The CR of the CR LF line end is trimmed, so the class holds only the letter L and the four
  // consonants.
  platform::testing::WriteBytes(dir / "chars.ini", "L l m n r\r\n");
  for (const CharClassReader& reader : {kAnalyserReader, kQuolderReader}) {
    CharClassTable table(reader);
    EXPECT_EQ(table.LoadFile(dir / "chars.ini"), std::nullopt);
    EXPECT_EQ(MembersOf(table, 'L'), "Llmnr");
  }
}

TEST(CharClassTableLoadTest, MissingOrUnreadableFileFailsOnlyWhenRequired) {
  platform::testing::TempDir dir;
  std::string missing = dir / "chars.ini";
  std::string folder = dir.path();  // opens, then fails to read

  // The analyser reads both the missing file and the unreadable folder as empty: no error, and the
  // W preset still stands.
  CharClassTable analyser(kAnalyserReader);
  EXPECT_EQ(analyser.LoadFile(missing), std::nullopt);
  EXPECT_EQ(analyser.LoadFile(folder), std::nullopt);
  EXPECT_TRUE(analyser.Contains('W', 'a'));

  CharClassTable quolder(kQuolderReader);
  // The stress marker must report each failure, with the path in the error text and, for the
  // missing file, the system's no-such-file reason.
  std::optional<std::string> error = quolder.LoadFile(missing);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find(missing), std::string::npos) << *error;
  EXPECT_NE(error->find("No such file"), std::string::npos) << *error;
  error = quolder.LoadFile(folder);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find(folder), std::string::npos) << *error;
}

}  // namespace
}  // namespace common
