// The brenvik program end to end: command line, messages, exit codes and
// files, run as a process in a scratch working directory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/cp1257.h"
#include "platform/testing/temp_dir.h"

namespace {

using platform::testing::ReadBytes;
using platform::testing::TempDir;
using platform::testing::WriteBytes;

constexpr char kBrenvik[] = TOOLSET_BINARY_DIR "/bin/brenvik";
constexpr char kFolder[] = "analyysi_vahetulemused/";

struct RunResult {
  int code;
  std::string out;
};

// Runs brenvik in `dir` with `args` (shell words); `env` goes before it.
RunResult RunBrenvik(const TempDir& dir, const std::string& args, const std::string& env = "") {
  std::string command =
      "cd '" + dir.path() + "' && " + env + " '" + kBrenvik + "' " + args + " 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  RunResult run{-1, ""};
  if (pipe == nullptr) return run;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
  int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string InFolder(const TempDir& dir, const std::string& name) {
  return dir / (std::string(kFolder) + name);
}

class BrenvikProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir_ / kFolder); }
  void Source(const std::string& stem, const std::string& bytes) {
    WriteBytes(InFolder(dir_, stem + "_ela.txt"), bytes);
  }
  TempDir dir_;
};

TEST_F(BrenvikProgramTest, UsageWithoutArgumentsOrWithoutATextName) {
  for (std::string args : {"", "data", "data -pho -log -x"}) {
    RunResult run = RunBrenvik(dir_, args);
    EXPECT_EQ(run.code, 1) << args;
    EXPECT_EQ(run.out, std::string("syntaks: ") + kBrenvik + " DATADIR [-pho] [-log] [FILE]\n")
        << args;
  }
}

TEST_F(BrenvikProgramTest, AnalysesTheSampleAndMergesItsMarkers) {
  const std::string sample = ReadBytes(TOOLSET_SOURCE_DIR "/data/sample/tekst_ela.txt");
  ASSERT_FALSE(sample.empty());
  Source("tekst", sample);
  // Options change nothing, and the stem is the name before its first '.'.
  RunResult run = RunBrenvik(dir_, "data -pho -log -other tekst.old.txt");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  const std::string merged = ReadBytes(InFolder(dir_, "tekst_hld.txt"));
  const std::string head =
      "%taL:$Linn\r\n%on\r\n%ees:$ti\r\n%pea:\r\n%lin:n\r\n<.>\r\n"
      "%va$na\r\n%lin$nas\r\n%on\r\n%paL:$ju\r\n";
  EXPECT_EQ(merged.substr(0, head.size()), head);
  EXPECT_NE(merged.find("\"tu$%ris$tid\r\n"), std::string::npos);
  EXPECT_NE(merged.find("%kaS:S\r\n"), std::string::npos);
  EXPECT_NE(merged.find("\"5ok$ko$%laa:$Di\r\n"), std::string::npos);
  // A list line per item; the merge has nothing to reduce in this text.
  EXPECT_EQ(ReadBytes(InFolder(dir_, "tekst_hl.txt")), merged);
  EXPECT_EQ(RunBrenvik(dir_, "data tekst").code, 1);
  EXPECT_EQ(ReadBytes(InFolder(dir_, "tekst_hld.txt")), merged);
}

TEST_F(BrenvikProgramTest, ConsecutiveMarkersAreMergedInTheFinalList) {
  Source("m", "Kala, \"maja\".\r\n");
  RunResult run = RunBrenvik(dir_, "data m");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(ReadBytes(InFolder(dir_, "m_hl.txt")), "%ka$la\r\n<,>\r\n<\">\r\n%ma$ja\r\n<\">\r\n<.>\r\n");
  EXPECT_EQ(ReadBytes(InFolder(dir_, "m_hld.txt")), "%ka$la\r\n<,>\r\n%ma$ja\r\n<.>\r\n");
}

TEST_F(BrenvikProgramTest, RunsOfPunctuationLeaveOneMarkerBetweenWords) {
  Source("r", "Kala \"-\".\r\n\"Kas?!\"\r\nOotan...\r\nTa (tuli\").\r\n");
  RunResult run = RunBrenvik(dir_, "data r");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadBytes(InFolder(dir_, "r_hld.txt")),
            "%ka$la\r\n<.>\r\n%kas\r\n<!>\r\n%oot$tan\r\n<.>\r\n"
            "%ta\r\n<(>\r\n%tu$Li\r\n<.>\r\n");
}

TEST_F(BrenvikProgramTest, FailuresAndTheirMessages) {
  Source("tyhi", "");
  Source("margid", "... \"!\r\n");
  std::filesystem::create_directories(InFolder(dir_, "kaust_hl.txt"));
  Source("kaust", "Kala.\r\n");
  const std::string too_long(157, 'n');
  struct Case {
    std::string args;
    std::string out;
  };
  const Case cases[] = {
      {"data puudub", "Ei leia faili analyysi_vahetulemused/puudub_ela.txt\n"},
      {"data kaust", "Ei saa luua faili analyysi_vahetulemused/kaust_hl.txt\n"},
      {"data tyhi", "Fail analyysi_vahetulemused/tyhi_hl.txt tyhi fail\n"},
      {"data margid", "Failis analyysi_vahetulemused/margid_hl.txt pole ühtegi sõna\n"},
      {"data " + too_long,
       "Liiga pikk teksti nimi (kuni 156 märki, tüvi kuni 148): " + too_long + "\n"},
      {"data " + std::string(149, 's') + ".txt",
       "Liiga pikk teksti nimi (kuni 156 märki, tüvi kuni 148): " + std::string(149, 's') +
           ".txt\n"},
  };
  for (const Case& c : cases) {
    RunResult run = RunBrenvik(dir_, c.args);
    EXPECT_EQ(run.code, 255) << c.args;
    EXPECT_EQ(run.out, c.out) << c.args;
  }
  // The empty text leaves two empty lists.
  EXPECT_TRUE(std::filesystem::exists(InFolder(dir_, "tyhi_hl.txt")));
  EXPECT_EQ(ReadBytes(InFolder(dir_, "tyhi_hld.txt")), "");
  // A text of punctuation alone leaves its markers and an empty merged list.
  EXPECT_EQ(ReadBytes(InFolder(dir_, "margid_hl.txt")),
            "<.>\r\n<.>\r\n<.>\r\n<\">\r\n<!>\r\n");
  EXPECT_EQ(ReadBytes(InFolder(dir_, "margid_hld.txt")), "");
}

// A symlink to /proc/self/mem opens as a regular file and fails every read
// with EIO: a read error, not the end of the file.
TEST_F(BrenvikProgramTest, ReadErrorOnAnInputFailsTheRun) {
  // The source text itself; and the phonetic list, which the merge pass
  // reads back (the empty source writes nothing into it first).
  std::filesystem::create_symlink("/proc/self/mem", InFolder(dir_, "lugemata_ela.txt"));
  Source("tyhi", "");
  std::filesystem::create_symlink("/proc/self/mem", InFolder(dir_, "tyhi_hl.txt"));
  const std::pair<std::string, std::string> cases[] = {
      {"lugemata", "Viga faili analyysi_vahetulemused/lugemata_ela.txt lugemisel\n"},
      {"tyhi", "Viga faili analyysi_vahetulemused/tyhi_hl.txt lugemisel\n"},
  };
  for (const auto& [name, message] : cases) {
    RunResult run = RunBrenvik(dir_, "data " + name);
    EXPECT_EQ(run.code, 255) << name;
    EXPECT_EQ(run.out, message) << name;
  }
  // A source that cannot be read is never merged.
  EXPECT_FALSE(std::filesystem::exists(InFolder(dir_, "lugemata_hld.txt")));
}

TEST_F(BrenvikProgramTest, LongestNamesFit) {
  const std::string stem(148, 's');
  Source(stem, "Kala.\r\n");
  RunResult run = RunBrenvik(dir_, "data " + stem + "." + std::string(7, 'x'));
  EXPECT_EQ(run.code, 1) << run.out;
  EXPECT_EQ(ReadBytes(InFolder(dir_, stem + "_hld.txt")), "%ka$la\r\n<.>\r\n");
}

TEST_F(BrenvikProgramTest, TokenOverTheBufferIsRefused) {
  Source("pikk", "Kala " + std::string(1100, 'a') + " maja.\r\n");
  RunResult run = RunBrenvik(dir_, "data pikk");
  EXPECT_EQ(run.code, 255);
  EXPECT_EQ(run.out, "Liiga pikk sõna (üle 1023 märgi): " + std::string(40, 'a') + "...\n");
  EXPECT_EQ(ReadBytes(InFolder(dir_, "pikk_hl.txt")), "%ka$la\r\n");
}

// Where two long lists first differ, with the text around it: compared
// without gtest's diff of the two, which would take minutes.
std::string FirstDifference(const std::string& got, const std::string& want) {
  const size_t at = std::mismatch(got.begin(), got.end(), want.begin(), want.end()).first -
                    got.begin();
  if (at == got.size() && at == want.size()) return "";
  const size_t from = at < 20 ? 0 : at - 20;
  return "at byte " + std::to_string(at) + ": " + got.substr(from, 40) + " | " +
         want.substr(from, 40);
}

// A 120 KB line reaches the library in pieces cut at blanks: every word of it
// comes out as the one word it is, wherever the cuts fall within the line
// (the leading blanks move the words against them).
TEST_F(BrenvikProgramTest, LineLongerThanAChunkKeepsItsWordsWhole) {
  std::string words = "Kalad";
  size_t count = 1;
  for (; words.size() < 120000; ++count) words += " kalad";
  std::string expected = "%ka$la\r\n%u$jub\r\n<.>\r\n";
  for (size_t i = 0; i < count; ++i) expected += "%ka$lad\r\n";
  expected += "<.>\r\n%ka$la\r\n%u$jub\r\n<.>\r\n";
  for (size_t blanks = 0; blanks < 6; ++blanks) {
    Source("pikk", "Kala ujub.\r\n" + std::string(blanks, ' ') + words + ".\r\nKala ujub.\r\n");
    RunResult run = RunBrenvik(dir_, "data pikk");
    EXPECT_EQ(run.code, 1) << blanks;
    EXPECT_EQ(run.out, "") << blanks;
    EXPECT_EQ(FirstDifference(ReadBytes(InFolder(dir_, "pikk_hld.txt")), expected), "") << blanks;
  }
}

// Text exported without line ends: the sample text, repeated to 200 KB,
// once as it is and once with every line end turned into a blank (or a
// TAB), gives the same merged list.
TEST_F(BrenvikProgramTest, OneLongLineGivesTheListOfTheSameWordsOnManyLines) {
  const std::string sample = ReadBytes(TOOLSET_SOURCE_DIR "/data/sample/tekst_ela.txt");
  ASSERT_FALSE(sample.empty());
  std::string lines;
  while (lines.size() < 200000) lines += sample;
  Source("read", lines);
  ASSERT_EQ(RunBrenvik(dir_, "data read").code, 1);
  const std::string expected = ReadBytes(InFolder(dir_, "read_hld.txt"));
  for (const char blank : {' ', '\t'}) {
    std::string one_line;
    for (const char c : lines) {
      if (c != '\r') one_line += c == '\n' ? blank : c;
    }
    Source("rida", one_line);
    RunResult run = RunBrenvik(dir_, "data rida");
    EXPECT_EQ(run.code, 1) << run.out;
    EXPECT_EQ(FirstDifference(ReadBytes(InFolder(dir_, "rida_hld.txt")), expected), "")
        << static_cast<int>(blank);
  }
}

TEST_F(BrenvikProgramTest, LibraryStartFailureWithTwoTextNames) {
  Source("a", "Kala.\r\n");
  Source("b", "Maja.\r\n");
  RunResult run = RunBrenvik(dir_, "data a b", "TORVELONE_TABLE=" + (dir_ / "puudub.tab"));
  EXPECT_EQ(run.code, 255);
  EXPECT_EQ(run.out,
            "TORVELi initsialiseerimine ebaõnnestus!TORVELi initsialiseerimine ebaõnnestus!"
            "Fail analyysi_vahetulemused/b_hl.txt tyhi fail\n");
  EXPECT_EQ(ReadBytes(InFolder(dir_, "a_hl.txt")), "");
  EXPECT_EQ(ReadBytes(InFolder(dir_, "b_hl.txt")), "");
  EXPECT_TRUE(std::filesystem::exists(InFolder(dir_, "b_hld.txt")));
  EXPECT_FALSE(std::filesystem::exists(InFolder(dir_, "a_hld.txt")));
}

TEST_F(BrenvikProgramTest, TableNamedByTheEnvironment) {
  WriteBytes(dir_ / "oma.tab", platform::W("kõik\tk:õik\n"));
  Source("t", platform::W("Kõik.\r\n"));
  RunResult run = RunBrenvik(dir_, "data t", "TORVELONE_TABLE=" + (dir_ / "oma.tab"));
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(ReadBytes(InFolder(dir_, "t_hld.txt")), "%kqik:k\r\n<.>\r\n");
}

}  // namespace
