// The real brenfold binary: command line, console output and exit codes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/testing/temp_dir.h"

namespace {

using platform::testing::ReadBytes;
using platform::testing::TempDir;
using platform::testing::WriteBytes;

struct Result {
  int exit_code;
  std::string output;
};

// Runs brenfold in `dir` with standard input not a terminal (`input` piped
// in) and returns its exit code and standard output.
Result RunBrenfold(const std::string& dir, const std::string& args, const std::string& input) {
  WriteBytes(dir + "/../stdin.txt", input);
  std::string command = "cd '" + dir + "' && '" TOOLSET_BINARY_DIR "/bin/brenfold' " + args +
                        " < ../stdin.txt > ../stdout.txt";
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
  Result r = RunBrenfold(work_, "", "");
  EXPECT_EQ(r.exit_code, 255);
  EXPECT_EQ(r.output, "syntaks: " TOOLSET_BINARY_DIR "/bin/brenfold FILE\n");
}

TEST_F(BrenfoldProgramTest, MissingInputFails) {
  Result r = RunBrenfold(work_, "puudub", "");
  EXPECT_EQ(r.exit_code, 255);
  EXPECT_EQ(r.output, "Ei leia faili analyysi_vahetulemused/puudub_hld.txt\n");
}

TEST_F(BrenfoldProgramTest, MismatchPromptDoesNotHangWithoutATerminal) {
  WriteBytes(work_ + "/analyysi_vahetulemused/tekst_hld.txt", "%ka\r\n<.>\r\n%la\r\n<.>\r\n");
  WriteBytes(work_ + "/analyysi_vahetulemused/tekst_ela.txt", "Ka.\r\nCe.\r\n");
  WriteBytes(work_ + "/analyysi_vahetulemused/tekst_h00003.txt", "stale");
  // Once with a key waiting on standard input, once with none at all.
  for (const std::string input : {"x", ""}) {
    Result r = RunBrenfold(work_, "tekst.txt extra", input);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.output, "2 l c %la\n Ce.\n\n\nMittevastavus sisendites - kas edasi?" +
                            std::string(input.empty() ? "" : "Fail tekst_h00003.txt kustutatud\n"));
    EXPECT_EQ(ReadBytes(work_ + "/analyysi_vahetulemused/tekst_h00002.txt"),
              "Ce.\r\n# l a P L 1 1  1  1\r\nl a # P L 2 1  1  1\r\n");
  }
}

}  // namespace
