// The real brenfold binary: command line, console output and exit codes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pipeline/common/sentence_file_name.h"
#include "platform/cp1257.h"
#include "platform/testing/temp_dir.h"

namespace {

using platform::W;
using platform::testing::ReadBytes;
using platform::testing::TempDir;
using platform::testing::WriteBytes;

struct Result {
  int exit_code;
  std::string output;
};

// Runs a pipeline program (brenfold unless named) in `dir` with standard
// input not a terminal (`input` piped in) and returns its exit code and
// standard output.
Result RunProgram(const std::string& dir, const std::string& args, const std::string& input,
                  const std::string& program = "brenfold") {
  WriteBytes(dir + "/../stdin.txt", input);
  std::string command = "cd '" + dir + "' && '" TOOLSET_BINARY_DIR "/bin/" + program + "' " +
                        args + " < ../stdin.txt > ../stdout.txt";
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1000, ReadBytes(dir + "/../stdout.txt")};
}

class BrenfoldProgramTest : public ::testing::Test {
 protected:
  BrenfoldProgramTest() : work_(tmp_ / "work") {
    std::filesystem::create_directories(work_ + "/analyysi_vahetulemused");
  }
  TempDir tmp_;
  std::string work_;
};

TEST_F(BrenfoldProgramTest, WithoutANameItPrintsItsUsageAndFails) {
  Result r = RunProgram(work_, "", "");
  EXPECT_EQ(r.exit_code, 255);
  EXPECT_EQ(r.output, "syntaks: " TOOLSET_BINARY_DIR "/bin/brenfold FILE\n");
}

TEST_F(BrenfoldProgramTest, MissingInputFails) {
  Result r = RunProgram(work_, "puudub", "");
  EXPECT_EQ(r.exit_code, 255);
  EXPECT_EQ(r.output, "Ei leia faili analyysi_vahetulemused/puudub_hld.txt\n");
}

TEST_F(BrenfoldProgramTest, MismatchPromptDoesNotHangWithoutATerminal) {
  WriteBytes(work_ + "/analyysi_vahetulemused/tekst_hld.txt", "%ka\r\n<.>\r\n%la\r\n<.>\r\n");
  WriteBytes(work_ + "/analyysi_vahetulemused/tekst_ela.txt", "Ka.\r\nCe.\r\n");
  WriteBytes(work_ + "/analyysi_vahetulemused/tekst_h00003.txt", "stale");
  // Once with a key waiting on standard input, once with none at all.
  for (const std::string input : {"x", ""}) {
    Result r = RunProgram(work_, "tekst.txt extra", input);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.output, "2 l c %la\n Ce.\n\n\nMittevastavus sisendites - kas edasi?" +
                            std::string(input.empty() ? "" : "Fail tekst_h00003.txt kustutatud\n"));
    EXPECT_EQ(ReadBytes(work_ + "/analyysi_vahetulemused/tekst_h00002.txt"),
              "Ce.\r\n# l a P L 1 1  1  1\r\nl a # P L 2 1  1  1\r\n");
  }
}

// brenvik, then brenfold, on a text whose sentences end in runs of
// punctuation, one of them longer than 500 characters and one holding a word
// of 96 letters: every sentence file must pair a source line with the words
// of that same line.
TEST_F(BrenfoldProgramTest, SentenceFilesStayInStepWithTheSourceText) {
  std::string long_sentence = "Maja";
  for (int i = 0; i < 30; ++i) long_sentence += " ja kala tuli koju";
  long_sentence += " lopuks.";
  std::string long_word;
  for (int i = 0; i < 24; ++i) long_word += "kala";
  const std::vector<std::string> sentences = {
      "Kala tuli \"-\".", "\"Kas tuli?!\"", "Ootan...", "Ta tuli (koju\").",
      long_sentence,     "Sona " + long_word + " on pikk.", "K" + long_word + " on ka pikk.",
  };
  ASSERT_GT(long_sentence.size(), 500u);
  std::string source;
  for (const std::string& sentence : sentences) source += sentence + "\r\n";
  const std::string folder = work_ + "/analyysi_vahetulemused/";
  WriteBytes(folder + "t_ela.txt", source);

  Result brenvik = RunProgram(work_, "data t", "", "brenvik");
  ASSERT_EQ(brenvik.exit_code, 1) << brenvik.output;
  Result brenfold = RunProgram(work_, "t", "");
  EXPECT_EQ(brenfold.exit_code, 0);
  EXPECT_EQ(brenfold.output, "");  // no first-letter mismatch, no stale file

  for (size_t n = 1; n <= sentences.size(); ++n) {
    const std::string name = pipeline::SentenceFileName(folder + "t", static_cast<int>(n));
    ASSERT_TRUE(std::filesystem::exists(name)) << n;
    std::istringstream file(ReadBytes(name));
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, sentences[n - 1] + "\r") << n;
    // Every phoneme comes from a word, never from a marker, and the last
    // line's word in sentence counts the words of the line.
    int words = 0;
    for (bool in_word = false; char c : sentences[n - 1]) {
      const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      words += letter && !in_word;
      in_word = letter;
    }
    int word_in_sentence = 0;
    while (std::getline(file, line)) {
      std::istringstream fields(line);
      char previous, current, next, stress, phrase;
      int position, syllable, word_in_phrase;
      ASSERT_TRUE(fields >> previous >> current >> next >> stress >> phrase >> position >>
                  syllable >> word_in_phrase >> word_in_sentence)
          << n << ": " << line;
      for (char phoneme : {previous, current, next}) {
        EXPECT_TRUE(phoneme != '<' && phoneme != '>') << n << ": " << line;
      }
    }
    EXPECT_EQ(word_in_sentence, words) << n;
  }
  EXPECT_FALSE(std::filesystem::exists(
      pipeline::SentenceFileName(folder + "t", static_cast<int>(sentences.size()) + 1)));
}

// brenvik, then brenfold, on texts that open with a punctuation mark, each
// beside the same text without that mark: the merged lists are the same, and
// so are the phoneme lines of every sentence.
TEST_F(BrenfoldProgramTest, TextOpeningWithAPunctuationMark) {
  const std::pair<std::string, std::string> cases[] = {
      {W("\"Tere,\" ütles ta."), W("Tere,\" ütles ta.")},
      {W("– Tere!"), "Tere!"},
      {"(Tere) ...", "Tere) ..."},
      {"... ja siis.", "ja siis."},
      {W("…\"(Tere!"), "Tere!"},
  };
  for (const auto& [marked, plain] : cases) {
    std::vector<std::string> merged(2);
    std::vector<std::string> sentences[2];
    for (int with_mark = 0; with_mark < 2; ++with_mark) {
      const std::string work = tmp_ / (with_mark ? "marked/work" : "plain/work");
      const std::string folder = work + "/analyysi_vahetulemused/";
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder);
      WriteBytes(folder + "t_ela.txt", (with_mark ? marked : plain) + "\r\nKala ujub.\r\n");
      ASSERT_EQ(RunProgram(work, "data t", "", "brenvik").exit_code, 1) << marked;
      merged[with_mark] = ReadBytes(folder + "t_hld.txt");
      EXPECT_EQ(RunProgram(work, "t", "").exit_code, 0) << marked;
      for (int n = 1; std::filesystem::exists(pipeline::SentenceFileName(folder + "t", n)); ++n) {
        const std::string file = ReadBytes(pipeline::SentenceFileName(folder + "t", n));
        // The source line apart, which is each text's own.
        sentences[with_mark].push_back(file.substr(file.find("\r\n") + 2));
      }
    }
    EXPECT_EQ(merged[1].substr(0, 1), "%") << marked;
    EXPECT_EQ(merged[1], merged[0]) << marked;
    ASSERT_EQ(sentences[1].size(), 2u) << marked;
    EXPECT_EQ(sentences[1], sentences[0]) << marked;
    // Sentence 1 opens with the first letter of its first word, in word 1.
    const std::string first_line = sentences[1][0].substr(0, sentences[1][0].find('\r'));
    const char first_letter = static_cast<char>(plain[0] | 0x20);  // lower case
    EXPECT_EQ(first_line.substr(0, 4), std::string("# ") + first_letter + " ") << marked;
    EXPECT_EQ(first_line.substr(first_line.size() - 6), "  1  1") << marked;
  }
}

// brenvik, then brenfold: a source line that opens with marks (a
// parenthesis, a dialogue dash, an ellipsis, quotation marks) is compared by
// its first letter, on line 1 as on a later line, and asks nothing. A line
// out of step with its sentence, or a first letter that the transcription
// writes otherwise, still asks.
TEST_F(BrenfoldProgramTest, FirstLetterCheckPassesOverALinesOpeningMarks) {
  const std::string kAsks = "\nMittevastavus sisendites - kas edasi?";
  struct Case {
    std::string text;      // what brenvik reads
    std::string replaced;  // what brenfold reads instead, when not empty
    std::string asked;     // the message before kAsks, or empty for none
  };
  std::vector<Case> cases;
  for (const std::string& opening : {std::string("("), W("– "), std::string("- "),
                                     std::string("..."), W("„"), std::string("\"("),
                                     std::string("\" ")}) {
    cases.push_back({opening + "Tere!\r\nKala ujub.\r\n", "", ""});
    cases.push_back({"Kala ujub.\r\n" + opening + "Tere!\r\n", "", ""});
  }
  // Genuine differences.
  cases.push_back({"Windows ujub.\r\n", "", "1 v w %vin$dovs\n Windows ujub.\n\n"});
  cases.push_back({"Kala ujub.\r\nXenon on gaas.\r\n", "",
                   "2 k x %kse$non\n Xenon on gaas.\n\n"});
  cases.push_back({"Kala ujub.\r\nIlus ilm.\r\n", "Kala ujub.\r\n(Tere!)\r\nIlus ilm.\r\n",
                   "2 i t %i$lus\n (Tere!)\n\n"});

  for (const Case& c : cases) {
    const std::string folder = work_ + "/analyysi_vahetulemused/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    WriteBytes(folder + "t_ela.txt", c.text);
    ASSERT_EQ(RunProgram(work_, "data t", "", "brenvik").exit_code, 1) << c.text;
    if (!c.replaced.empty()) WriteBytes(folder + "t_ela.txt", c.replaced);
    Result brenfold = RunProgram(work_, "t", "");
    EXPECT_EQ(brenfold.exit_code, 0) << c.text;
    EXPECT_EQ(brenfold.output, c.asked.empty() ? "" : platform::Cp1257ToUtf8(c.asked) + kAsks)
        << c.text;
  }
}

// brenvik, brenfold and brentally on the same two sentences, once with and
// once without a line end after the last one: every sentence file and both
// reports are the same.
TEST_F(BrenfoldProgramTest, TextWithoutItsLastLineEndGivesTheSameFilesAndReports) {
  const std::string text = "Kala ujub.\r\nIlus ilm!";
  struct Run {
    std::vector<std::string> sentence_files;
    std::string report, csv;
  };
  Run runs[2];
  for (int with_end = 0; with_end < 2; ++with_end) {
    const std::string top = tmp_ / (with_end ? "with" : "without");
    const std::string work = top + "/work";
    const std::string folder = work + "/analyysi_vahetulemused/";
    std::filesystem::create_directories(folder);
    WriteBytes(folder + "t_ela.txt", text + (with_end ? "\r\n" : ""));
    ASSERT_EQ(RunProgram(work, "data t", "", "brenvik").exit_code, 1);
    Result brenfold = RunProgram(work, "t", "");
    EXPECT_EQ(brenfold.exit_code, 0);
    EXPECT_EQ(brenfold.output, "");
    Result brentally = RunProgram(work, "t", "", "brentally");
    EXPECT_EQ(brentally.exit_code, 0);
    for (int n = 1; std::filesystem::exists(pipeline::SentenceFileName(folder + "t", n)); ++n) {
      runs[with_end].sentence_files.push_back(
          ReadBytes(pipeline::SentenceFileName(folder + "t", n)));
    }
    runs[with_end].report = ReadBytes(top + "/t_analyysi_tulem.txt");
    runs[with_end].csv = ReadBytes(top + "/t_analyysi_tulem.csv");
  }
  ASSERT_EQ(runs[1].sentence_files.size(), 2u);
  EXPECT_EQ(runs[1].sentence_files[1].substr(0, 12), "Ilus ilm!\r\n#");
  EXPECT_EQ(runs[0].sentence_files, runs[1].sentence_files);
  EXPECT_FALSE(runs[1].report.empty());
  EXPECT_EQ(runs[0].report, runs[1].report);
  EXPECT_EQ(runs[0].csv, runs[1].csv);
}

// brenvik, brenfold and brentally on a text with a word of more than nine
// syllables (a long compound, and a long run of digits) and a phrase of more
// than 99 words, whose phoneme lines outgrow their usual columns: the reports
// count one word per word line of the merged list, one syllable per syllable
// of those lines, and one phrase and sentence per marker that ends one.
TEST_F(BrenfoldProgramTest, ReportsCountUnitsWiderThanTheirColumns) {
  std::string long_phrase = "Kala";
  for (int i = 0; i < 120; ++i) long_phrase += " ujub";
  const std::string text = W("Maaparandusmehhanisatsioonitöökojalegi on pikk sõna.\r\n") +
                           "Number 2147483648 on suur, " + long_phrase + ".\r\n";
  const std::string top = tmp_ / "long";
  const std::string work = top + "/work";
  const std::string folder = work + "/analyysi_vahetulemused/";
  std::filesystem::create_directories(folder);
  WriteBytes(folder + "t_ela.txt", text);
  ASSERT_EQ(RunProgram(work, "data t", "", "brenvik").exit_code, 1);
  ASSERT_EQ(RunProgram(work, "t", "").exit_code, 0);
  ASSERT_EQ(RunProgram(work, "t", "", "brentally").exit_code, 0);

  // The units as the merged list holds them.
  int words = 0, syllables = 0, phrases = 0, sentences = 0, longest = 0;
  std::map<int, int> words_by_syllables;
  std::istringstream merged(ReadBytes(folder + "t_hld.txt"));
  for (std::string line; std::getline(merged, line);) {
    if (line.size() >= 3 && line[0] == '<' && line[2] == '>') {
      phrases += line[1] == ',' || line[1] == '.';
      sentences += line[1] == '.';
      continue;
    }
    const int word_syllables = 1 + static_cast<int>(std::count(line.begin(), line.end(), '$'));
    ++words;
    syllables += word_syllables;
    longest = std::max(longest, word_syllables);
    ++words_by_syllables[word_syllables];
  }
  ASSERT_GE(longest, 12);
  const std::string csv = ReadBytes(top + "/t_analyysi_tulem.csv");
  EXPECT_NE(csv.find("Silpe;" + std::to_string(syllables) + "\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find(W("Sõnu;") + std::to_string(words) + "\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("Fraase;" + std::to_string(phrases) + "\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("Lauseid;" + std::to_string(sentences) + "\r\n"), std::string::npos)
      << csv;
  // The longest word has a row of its own in the word length lists.
  const int longest_words = words_by_syllables[longest];
  const std::string row =
      "\r\n" + std::to_string(longest) + ";" + std::to_string(longest_words) + "\r\n";
  const size_t words_list = csv.find(W("SÕNASTRUKTUUR"));
  ASSERT_NE(words_list, std::string::npos);
  EXPECT_NE(csv.find(row, words_list), std::string::npos) << csv;
  const std::string report = ReadBytes(top + "/t_analyysi_tulem.txt");
  char text_row[32];
  std::snprintf(text_row, sizeof text_row, "\r\n%6i %6i\r\n", longest, longest_words);
  EXPECT_NE(report.find(text_row, report.find(W("SÕNAD"))), std::string::npos) << report;
}

}  // namespace
