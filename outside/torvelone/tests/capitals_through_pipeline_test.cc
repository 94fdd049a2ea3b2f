// Words the stand-in's table lacks, written with a capital, through brenvik,
// brenfold and brentally: the stand-in hands them on lower-cased, so every
// letter reaches the phoneme files as a phoneme of the alphabet.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "platform/cp1257.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_dir.h"

namespace {

using platform::W;
using platform::testing::ReadBytes;
using platform::testing::RunCommand;
using platform::testing::TempDir;
using platform::testing::WriteBytes;

struct ProgramRun {
  int code;
  std::string out;
};

// Runs one pipeline program in `work` with `args` (shell words) and standard
// input empty, so that a mismatch prompt never waits.
ProgramRun RunProgram(const std::string& work, const std::string& program,
                      const std::string& args, const std::string& table) {
  int status = 0;
  std::string out = RunCommand("cd '" + work + "' && TORVELONE_TABLE='" + table + "' '" +
                                   TOOLSET_BINARY_DIR "/bin/" + program + "' " + args +
                                   " < /dev/null 2>/dev/null",
                               &status);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(CapitalsThroughPipelineTest, SentencesBeginningWithEachEstonianCapital) {
  TempDir dir;
  const std::string work = dir / "work";
  const std::string folder = work + "/analyysi_vahetulemused/";
  std::filesystem::create_directories(folder);
  // Only "on" is in the table; a word in capitals stands inside a sentence.
  WriteBytes(dir / "t.tab", "on\t:on\n");
  WriteBytes(folder + "t_ela.txt", W("Õun kukub.\r\nÄge ilm on VÄÄR.\r\nÖö on pime.\r\n"
                                     "Üldiselt jah.\r\nŠokolaad on hea.\r\nŽürii otsustas.\r\n"));

  ProgramRun brenvik = RunProgram(work, "brenvik", "data t", dir / "t.tab");
  EXPECT_EQ(brenvik.code, 1);
  EXPECT_EQ(brenvik.out, "");
  // No first-letter mismatch, so no prompt: brenfold says nothing at all.
  ProgramRun brenfold = RunProgram(work, "brenfold", "t", dir / "t.tab");
  EXPECT_EQ(brenfold.code, 0);
  EXPECT_EQ(brenfold.out, "");
  ProgramRun brentally = RunProgram(work, "brentally", "t", dir / "t.tab");
  EXPECT_EQ(brentally.code, 0);
  EXPECT_EQ(brentally.out, "Viimane analyysitud fail analyysi_vahetulemused/t_h00006.txt\n");

  // Each sentence opens with the phoneme of its capital (š and ž are both
  // '5'), and the report counts it after the pause.
  const char first_phonemes[] = "qxcy55";
  int phoneme_lines = 0;
  for (int n = 1; n <= 6; ++n) {
    const std::string file = ReadBytes(folder + "t_h0000" + std::to_string(n) + ".txt");
    const size_t sentence_line_end = file.find("\r\n");
    ASSERT_NE(sentence_line_end, std::string::npos) << n;
    EXPECT_EQ(file.substr(sentence_line_end + 2, 3), std::string("# ") + first_phonemes[n - 1])
        << n;
    // Every line after the sentence line is a phoneme line.
    for (size_t at = file.find("\r\n", sentence_line_end + 2); at != std::string::npos;
         at = file.find("\r\n", at + 2)) {
      ++phoneme_lines;
    }
  }
  const std::string report = ReadBytes(dir / "t_analyysi_tulem.txt");
  for (const char* row : {"pau ->   õ      1", "pau ->   ä      1", "pau ->   ö      1",
                          "pau ->   ü      1", "pau ->   š      2"}) {
    EXPECT_NE(report.find(W(row) + "\r\n"), std::string::npos) << row;
  }
  // Every phoneme line holds a phoneme of the alphabet, the capitals inside
  // "VÄÄR" included: the phoneme total is the number of lines.
  EXPECT_NE(report.find("\r\nFoneeme = " + std::to_string(phoneme_lines) + "\r\n"),
            std::string::npos)
      << phoneme_lines;
}

}  // namespace
