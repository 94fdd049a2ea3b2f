// brenfold's walk on small fixtures, run in a scratch working directory.
#include "pipeline/brenfold/brenfold.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp1257.h"
#include "platform/testing/temp_dir.h"

namespace pipeline {
namespace {

using platform::testing::Crlf;
using platform::testing::ReadBytes;
using platform::testing::ScopedCurrentDir;
using platform::testing::TempDir;
using platform::testing::WriteBytes;

class BrenfoldTest : public ::testing::Test {
 protected:
  BrenfoldTest() : work_(tmp_ / "work"), folder_(work_ + "/analyysi_vahetulemused/") {
    std::filesystem::create_directories(folder_);
  }

  void WriteInputs(std::string_view list, std::string_view source) {
    WriteBytes(folder_ + "tekst_hld.txt", Crlf(list));
    WriteBytes(folder_ + "tekst_ela.txt", Crlf(source));
  }

  int Run(std::string_view name = "tekst", int max_sentences = kMaxSentences) {
    ScopedCurrentDir cd(work_);
    out_.str("");
    return RunBrenfold(
        name, out_, [this] { return ++keys_; }, max_sentences);
  }

  std::string SentencePath(int n) const {
    return folder_ + "tekst_" + SentenceNumberText(n) + ".txt";
  }
  bool SentenceExists(int n) const { return std::filesystem::exists(SentencePath(n)); }
  std::string Sentence(int n) const { return ReadBytes(SentencePath(n)); }

  TempDir tmp_;
  std::string work_;
  std::string folder_;
  std::ostringstream out_;
  int keys_ = 0;
};

TEST(SentenceNumberTextTest, FiveDigitsAfterAnH) {
  const std::pair<int, std::string> cases[] = {
      {0, "h00000"}, {1, "h00001"}, {123, "h00123"}, {99999, "h99999"}, {100000, "h00000"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(SentenceNumberText(n), text) << n;
  EXPECT_EQ(SentenceFileName("analyysi_vahetulemused/tekst", 7),
            "analyysi_vahetulemused/tekst_h00007.txt");
}

TEST_F(BrenfoldTest, WorkedExample) {
  WriteInputs("%ka$la\n%tu:$li\n<,>\n\"ja\n<.>\n", "Kala tuli, ja.\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Sentence(1), Crlf("Kala tuli, ja.\n"
                              "# k a P 0 1 1  1  1\n"
                              "k a l P 0 2 1  1  1\n"
                              "a l a 0 0 1 2  1  1\n"
                              "l a t 0 0 2 2  1  1\n"
                              "a t U P F 1 1  2  2\n"
                              "t U l P F 2 1  2  2\n"
                              "U l i 0 F 1 2  2  2\n"
                              "l i # 0 F 2 2  2  2\n"
                              "# j a K L 1 1  1  3\n"
                              "j a # K L 2 1  1  3\n"));
  EXPECT_FALSE(SentenceExists(2));
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(keys_, 0);
}

TEST_F(BrenfoldTest, OneFilePerSentenceAndAStaleNextFileIsRemoved) {
  WriteInputs("%ka\n<.>\n%tu:l\n<?>\n", "Ka.\nTuul?\n");
  WriteBytes(SentencePath(3), "left by an earlier run");
  EXPECT_EQ(Run("tekst.txt"), 0);
  EXPECT_EQ(Sentence(1), Crlf("Ka.\n# k a P L 1 1  1  1\nk a # P L 2 1  1  1\n"));
  EXPECT_EQ(Sentence(2), Crlf("Tuul?\n# t U P L 1 1  1  1\nt U l P L 2 1  1  1\n"
                              "U l # P L 3 1  1  1\n"));
  EXPECT_FALSE(SentenceExists(3));
  EXPECT_EQ(out_.str(), "Fail tekst_h00003.txt kustutatud\n");
}

TEST_F(BrenfoldTest, UnfinishedLastSentenceIsRemoved) {
  WriteInputs("%ka\n<!>\n%tu$li\n%ka\n", "Ka!\nTuli ka\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(SentenceExists(1));
  EXPECT_FALSE(SentenceExists(2));
  EXPECT_EQ(out_.str(), "Fail tekst_h00002.txt kustutatud\n");
}

TEST_F(BrenfoldTest, OtherPunctuationBetweenWordsKeepsThePhrase) {
  WriteInputs("%ka\n<\">\n%la\n<.>\n", "Ka \"la\".\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Sentence(1), Crlf("Ka \"la\".\n"
                              "# k a P 0 1 1  1  1\n"
                              "k a l P 0 2 1  1  1\n"  // the diphone across the words
                              "a l a P L 1 1  2  2\n"
                              "l a # P L 2 1  2  2\n"));
}

TEST_F(BrenfoldTest, LineAfterAPhraseEndIsAlwaysAWord) {
  WriteInputs("%ka\n<,>\n<;>\n%la\n<.>\n", "Ka, ; la.\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Sentence(1), Crlf("Ka, ; la.\n"
                              "# k a P F 1 1  1  1\n"
                              "k a # P F 2 1  1  1\n"
                              "# < ; 0 0 1 1  1  2\n"
                              "< ; > 0 0 2 1  1  2\n"
                              "; > l 0 0 3 1  1  2\n"
                              "> l a P L 1 1  2  3\n"
                              "l a # P L 2 1  2  3\n"));
}

TEST_F(BrenfoldTest, WordNumbersGrowTheirFields) {
  std::string list;
  for (int i = 0; i < 100; ++i) list += "%a\n";
  WriteInputs(list + "<.>\n", std::string(100, 'a') + ".\n");
  EXPECT_EQ(Run(), 0);
  std::string file = Sentence(1);
  EXPECT_NE(file.find("\r\n# a a P 0 1 1  1  1\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\na a a P 0 1 1  9  9\r\na a a P 0 1 1 10 10\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\na a a P 0 1 1 99 99\r\na a # P L 1 1 100 100\r\n"), std::string::npos);
}

TEST_F(BrenfoldTest, StartFailures) {
  struct Case {
    const char* what;
    const char* list;    // nullptr: no file
    const char* source;  // nullptr: no file
    int exit_code;
    std::string message;
  };
  const Case cases[] = {
      {"no list", nullptr, "Ka.\n", -1, "Ei leia faili analyysi_vahetulemused/tekst_hld.txt\n"},
      {"no source", "%ka\n<.>\n", nullptr, -1,
       "Ei leia faili analyysi_vahetulemused/tekst_ela.txt\n"},
      {"empty list", "", "Ka.\n", -1, ""},
      {"empty source", "%ka\n<.>\n", "", -1, ""},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    if (c.list != nullptr) WriteBytes(folder_ + "tekst_hld.txt", c.list);
    if (c.source != nullptr) WriteBytes(folder_ + "tekst_ela.txt", c.source);
    EXPECT_EQ(Run(), c.exit_code) << c.what;
    EXPECT_EQ(out_.str(), c.message) << c.what;
    EXPECT_FALSE(SentenceExists(1)) << c.what;
  }
}

TEST_F(BrenfoldTest, MarkersBeforeTheFirstWordArePassedOver) {
  // A merged list that opens with markers (written by hand, or by a brenvik
  // that kept them): sentence 1 holds the phonemes of its words alone, and
  // its first letter is checked against the first word line.
  struct Case {
    const char* markers;
    const char* first_line;
    std::string message;
  };
  const Case cases[] = {
      {"<\">\n", "\"Ka.", ""},
      {"<,>\n", "Ka.", ""},
      {"<.>\n<.>\n<.>\n", "Ka.", ""},
      {"<(>\n<\">\n", "(Ka.", ""},
      {"<(>\n", "(Ta.", "1 k t %ka\n (Ta.\n\n\nMittevastavus sisendites - kas edasi?"},
  };
  for (const Case& c : cases) {
    WriteInputs(std::string(c.markers) + "%ka\n<.>\n%la\n<.>\n",
                std::string(c.first_line) + "\nLa.\n");
    EXPECT_EQ(Run(), 0) << c.markers;
    EXPECT_EQ(out_.str(), c.message) << c.markers;
    EXPECT_EQ(Sentence(1), Crlf(std::string(c.first_line) +
                                "\n# k a P L 1 1  1  1\nk a # P L 2 1  1  1\n"))
        << c.markers;
    EXPECT_EQ(Sentence(2), Crlf("La.\n# l a P L 1 1  1  1\nl a # P L 2 1  1  1\n")) << c.markers;
    EXPECT_FALSE(SentenceExists(3)) << c.markers;
  }
}

TEST_F(BrenfoldTest, ListWithoutAWordIsTakenForAnEmptyOne) {
  // No sentence file is written, and none is removed: the file under number
  // 1, left by an earlier run, stays as it was.
  for (const char* list : {"", "<.>\n", "<\">\n<,>\n<.>\n"}) {
    WriteInputs(list, "Ka.\n");
    WriteBytes(SentencePath(1), "earlier run");
    EXPECT_EQ(Run(), -1) << list;
    EXPECT_EQ(out_.str(), "") << list;
    EXPECT_EQ(Sentence(1), "earlier run") << list;
    EXPECT_FALSE(SentenceExists(2)) << list;
  }
}

// A symlink to /proc/self/mem opens as a regular file and fails every read
// with EIO: a read error, not an empty input.
TEST_F(BrenfoldTest, ReadErrorOnAnInputFails) {
  const std::pair<std::string, std::string> unreadable[] = {
      {"tekst_hld.txt", "Viga faili analyysi_vahetulemused/tekst_hld.txt lugemisel\n"},
      {"tekst_ela.txt", "Viga faili analyysi_vahetulemused/tekst_ela.txt lugemisel\n"},
  };
  for (const auto& [name, message] : unreadable) {
    WriteInputs("%ka\n<.>\n", "Ka.\n");
    std::filesystem::remove(folder_ + name);
    std::filesystem::create_symlink("/proc/self/mem", folder_ + name);
    EXPECT_EQ(Run(), -1) << name;
    EXPECT_EQ(out_.str(), message) << name;
    EXPECT_FALSE(SentenceExists(1)) << name;
    std::filesystem::remove(folder_ + name);
  }
}

TEST_F(BrenfoldTest, FirstSentenceFileThatCannotBeCreatedFails) {
  WriteInputs("%ka\n<.>\n", "Ka.\n");
  std::filesystem::create_directories(SentencePath(1));  // a folder in its place
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(out_.str(), "Ei saa avada faili analyysi_vahetulemused/tekst_h00001.txt\n");
}

TEST_F(BrenfoldTest, LaterSentenceFileThatCannotBeCreatedEndsTheWalk) {
  WriteInputs("%ka\n<.>\n%la\n<.>\n%tu\n<.>\n", "Ka.\nLa.\nTu.\n");
  std::filesystem::create_directories(SentencePath(2));
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(out_.str(), "Ei saa avada faili analyysi_vahetulemused/tekst_h00002.txt\n");
  EXPECT_TRUE(SentenceExists(1));
  EXPECT_FALSE(SentenceExists(3));
}

TEST_F(BrenfoldTest, SentenceFileThatCannotBeWrittenFails) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  WriteInputs("%ka\n<.>\n%la\n<.>\n", "Ka.\nLa.\n");
  std::filesystem::create_symlink("/dev/full", SentencePath(1));
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(out_.str(), "Viga faili analyysi_vahetulemused/tekst_h00001.txt kirjutamisel\n");
  EXPECT_FALSE(SentenceExists(2));
}

TEST_F(BrenfoldTest, MissingSourceLineEndsTheWalkAtThatSentence) {
  WriteInputs("%ka\n<.>\n%la\n<.>\n", "Ka.\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Sentence(1), Crlf("Ka.\n# k a P L 1 1  1  1\nk a # P L 2 1  1  1\n"));
  EXPECT_FALSE(SentenceExists(2));
  EXPECT_EQ(out_.str(), "");
}

TEST_F(BrenfoldTest, MismatchedFirstLettersAskForAKeyAndGoOn) {
  WriteInputs("%ka\n<.>\n%tse\n<.>\n", "Ka.\nCe.\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(out_.str(), "2 t c %tse\n Ce.\n\n\nMittevastavus sisendites - kas edasi?");
  EXPECT_EQ(keys_, 1);
  EXPECT_EQ(Sentence(2), Crlf("Ce.\n# t s P L 1 1  1  1\nt s e P L 2 1  1  1\n"
                              "s e # P L 3 1  1  1\n"));
}

TEST_F(BrenfoldTest, StopsBeforeASentenceNumberWouldRepeat) {
  WriteInputs("%ka\n<.>\n%la\n<.>\n%tu\n<.>\n", "Ka.\nLa.\nTu.\n");
  EXPECT_EQ(Run("tekst", 2), -1);
  EXPECT_EQ(out_.str(), "Tekstis on rohkem kui 2 lauset, edasine tekst jääb töötlemata\n");
  EXPECT_TRUE(SentenceExists(1));
  EXPECT_TRUE(SentenceExists(2));
  EXPECT_FALSE(SentenceExists(3));

  // Exactly as many sentences as allowed is a complete walk.
  WriteInputs("%ka\n<.>\n%la\n<.>\n", "Ka.\nLa.\n");
  EXPECT_EQ(Run("tekst", 2), 0);
  EXPECT_EQ(out_.str(), "");
}

TEST_F(BrenfoldTest, OverLongNamesAreRefused) {
  const std::pair<std::string, bool> cases[] = {
      {std::string(145, 'a'), true},
      {std::string(146, 'a'), false},
      {std::string(145, 'a') + "." + std::string(10, 'b'), true},
      {std::string(145, 'a') + "." + std::string(11, 'b'), false},  // 157 bytes
  };
  for (const auto& [name, fits] : cases) {
    int code = Run(name);
    EXPECT_EQ(code, -1);
    if (fits) {
      EXPECT_EQ(out_.str().rfind("Ei leia faili ", 0), 0u) << name.size();
    } else {
      EXPECT_EQ(out_.str(), "Liiga pikk nimi " + name + "\n");
    }
  }
}

TEST_F(BrenfoldTest, LongSourceLinesAreReadWhole) {
  // A source line of 450 characters is one sentence: it goes whole, with its
  // line end, into sentence 1, and sentence 2 gets the next line.
  const std::string long_line = "K" + std::string(449, 'k');
  WriteInputs("%ka\n<.>\n%ka\n<.>\n", long_line + "\nKa.\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Sentence(1), Crlf(long_line + "\n# k a P L 1 1  1  1\nk a # P L 2 1  1  1\n"));
  EXPECT_EQ(Sentence(2), Crlf("Ka.\n# k a P L 1 1  1  1\nk a # P L 2 1  1  1\n"));
  EXPECT_FALSE(SentenceExists(3));
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(keys_, 0);
}

TEST_F(BrenfoldTest, LastSourceLineWithoutLineEndIsCopiedWithOne) {
  // The same list beside a text with and without the line end of its last
  // line: the same sentence files and the same messages, a first-letter
  // mismatch in the last sentence included.
  struct Case {
    const char* what;
    std::string list;
    std::string source;  // without its last line end
  };
  const Case cases[] = {
      {"letters match", "%ka\n<.>\n%la\n<!>\n", "Ka.\nLa!"},
      {"letters differ", "%ka\n<.>\n%tse\n<.>\n", "Ka.\nCe."},
      {"one sentence", "%ka\n<.>\n", "Ka."},
  };
  for (const Case& c : cases) {
    std::vector<std::string> files[2];
    std::string messages[2];
    for (int with_end = 0; with_end < 2; ++with_end) {
      std::filesystem::remove_all(folder_);
      std::filesystem::create_directories(folder_);
      WriteInputs(c.list, c.source + (with_end ? "\n" : ""));
      EXPECT_EQ(Run(), 0) << c.what;
      messages[with_end] = out_.str();
      for (int n = 1; SentenceExists(n); ++n) files[with_end].push_back(Sentence(n));
    }
    EXPECT_EQ(files[0], files[1]) << c.what;
    EXPECT_EQ(messages[0], messages[1]) << c.what;
    // The first line of the last sentence file is a line of its own.
    ASSERT_FALSE(files[0].empty()) << c.what;
    const std::string last_line = c.source.substr(c.source.rfind('\n') + 1);
    EXPECT_EQ(files[0].back().substr(0, last_line.size() + 3), last_line + "\r\n#") << c.what;
  }
}

TEST_F(BrenfoldTest, LongWordLinesAreOneWord) {
  // A word part of 98 letters, its quantity mark at the 80th character of the
  // line: one word, folded whole (the mark turns the letter before it into
  // its long code), the first word of its sentence, followed by a second word.
  const std::string long_word = "%" + std::string(78, 'a') + ":" + std::string(20, 'a');
  WriteInputs("%ka\n<.>\n" + long_word + "\n%ka\n<.>\n", "Ka.\nAa ka.\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(out_.str(), "");  // the first letters match
  EXPECT_EQ(keys_, 0);
  const std::string file = Sentence(2);
  size_t lines = 0;
  for (char c : file) lines += c == '\n';
  EXPECT_EQ(lines, 1u + 98u + 2u);
  for (const char* line : {"\r\n# a a P 0 1 1  1  1\r\n", "\r\na a A P 0 77 1  1  1\r\n",
                           "\r\na A a P 0 78 1  1  1\r\n", "\r\nA a a P 0 79 1  1  1\r\n",
                           "\r\na a k P 0 98 1  1  1\r\n", "\r\na k a P L 1 1  2  2\r\n",
                           "\r\nk a # P L 2 1  2  2\r\n"}) {
    EXPECT_NE(file.find(line), std::string::npos) << line;
  }
}

TEST_F(BrenfoldTest, WordPartsWithoutPhonemes) {
  // A phrase whose only word part holds no phoneme writes no line.
  WriteInputs("%ka\n<.>\n%\n<.>\n", "Ka.\n-.\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Sentence(2), Crlf("-.\n"));
  // An empty part before the first word of a sentence leaves the positions
  // of that word intact: its second phoneme is at position 2.
  WriteInputs("%\n%ka$la\n<.>\n", "-kala.\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Sentence(1), Crlf("-kala.\n"
                              "# k a P L 1 1  1  1\n"
                              "k a l P L 2 1  2  2\n"
                              "a l a 0 L 1 2  2  2\n"
                              "l a # 0 L 2 2  2  2\n"));
}

}  // namespace
}  // namespace pipeline
