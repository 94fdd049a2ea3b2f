// The kleartag program run as a process, in a scratch working folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/temp_dir.h"

namespace {

using platform::testing::ReadBytes;
using platform::testing::TempDir;
using platform::testing::WriteBytes;

// The program under test, as built in the binary folder.
constexpr char kProgram[] = TOOLSET_BINARY_DIR "/bin/kleartag";

// `status` stays -1 when the pipe cannot be opened or the program does not exit normally, so
// either case fails the status checks.
struct RunResult {
  int status = -1;
  std::string output;
};

// Runs the program with `args` in `dir`; returns its exit status and
// standard output.
RunResult RunKleartag(const std::string& dir, const std::vector<std::string>& args) {
  // The shell first changes into `dir`, so relative file names in `args` and the copies resolve
  // there. Each argument is single-quoted, so names with spaces or a leading '-' reach the program
  // as one word.
  std::string command = "cd '" + dir + "' && '" + kProgram + "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  RunResult run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) run.output.append(buf, n);
  // pclose waits for the shell and returns its wait status; only a normal exit yields an exit
  // code.
  int wait_status = ::pclose(pipe);
  if (WIFEXITED(wait_status)) run.status = WEXITSTATUS(wait_status);
  return run;
}

// Two records in CR LF form; the second is a comma carrying " CLC ", so its copy gains exactly one
// "}" cohort line after it.
const std::string kInput = "\"<ta>\"\r\n\t\"tema\" L0 P\r\n\"<,>\"\r\n\t\",\" Z CLC \r\n";
const std::string kBracketed = kInput + "\"<}>\"\r\n";

TEST(KleartagProgramTest, NoArgumentsPrintsUsageAndFails) {
  TempDir dir;
  RunResult run = RunKleartag(dir.path(), {});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "Kleartag kustutab tõlgendused ja $-märgid.\tVäljundfail: kleartag.out\n\n");
}

TEST(KleartagProgramTest, OptionsOnlyDoNothing) {
  TempDir dir;
  // Every argument begins with '-', "-" alone included, so all are options: there are no file
  // names, nothing is written and the exit status is 0.
  RunResult run = RunKleartag(dir.path(), {"-c", "-x", "-"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(KleartagProgramTest, WritesEachCopyNextToItsInput) {
  TempDir dir;
  WriteBytes(dir / "tekst.txt", kInput);
  WriteBytes(dir / "sub/a.b.c.txt", kInput);
  WriteBytes(dir / "abc", "");
  WriteBytes(dir / "tekst.sul", "old copy, replaced");
  // The copies land next to their inputs: sub/a.b.c.txt becomes sub/a.b.sul, because its last
  // seven characters "b.c.txt" hold the first dot. The old tekst.sul is overwritten.
  RunResult run = RunKleartag(dir.path(), {"-c", "-q", "tekst.txt", "sub/a.b.c.txt", "abc"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(ReadBytes(dir / "tekst.sul"), kBracketed);
  EXPECT_EQ(ReadBytes(dir / "sub/a.b.sul"), kBracketed);
  EXPECT_TRUE(std::filesystem::exists(dir / "abcsul"));
  EXPECT_EQ(ReadBytes(dir / "abcsul"), "");
  EXPECT_EQ(ReadBytes(dir / "tekst.txt"), kInput);
}

TEST(KleartagProgramTest, DashArgumentAfterAFileNameIsAFile) {
  TempDir dir;
  WriteBytes(dir / "a.txt", kInput);
  WriteBytes(dir / "-c.txt", kInput);
  // "-c.txt" follows a file name, so it is a file too; its whole name is searched and the cut
  // gives "-c.sul".
  RunResult run = RunKleartag(dir.path(), {"a.txt", "-c.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(ReadBytes(dir / "-c.sul"), kBracketed);
}

TEST(KleartagProgramTest, FailuresStopTheRunAndNameTheFile) {
  struct {
    const char* name;
    std::vector<std::string> args;
    std::string expected_output;
  } cases[] = {
      {"missing input", {"a.txt", "puudu.txt", "b.txt"}, "\npuudu.txt : open failed\n"},
      // "c.sul" is a folder, so the copy of c.txt cannot be created.
      {"uncreatable output", {"a.txt", "c.txt", "b.txt"}, "\nc.sul : open failed\n"},
      // The copy of "d.sul" would be "d.sul" itself; the input stays intact.
      {"copy onto its own input", {"a.txt", "d.sul", "b.txt"}, "\nd.sul : open failed\n"},
      {"name too long", {"a.txt", std::string(253, 'n'), "b.txt"},
       "\n" + std::string(253, 'n') + " : open failed\n"},
      // A folder opens but cannot be read: reported, not taken as done.
      {"unreadable input", {"a.txt", "kaust.txt", "b.txt"}, "viga failide sulgemisel"},
  };
  // Each case gets a fresh folder; a.txt always comes first and b.txt last, so a.sul must exist
  // and b.sul must not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteBytes(dir / "a.txt", kInput);
    WriteBytes(dir / "b.txt", kInput);
    WriteBytes(dir / "c.txt", kInput);
    WriteBytes(dir / "d.sul", kInput);
    std::filesystem::create_directory(dir / "c.sul");
    std::filesystem::create_directory(dir / "kaust.txt");
    RunResult run = RunKleartag(dir.path(), c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, c.expected_output);
    EXPECT_EQ(ReadBytes(dir / "a.sul"), kBracketed);  // finished before the failure
    EXPECT_FALSE(std::filesystem::exists(dir / "b.sul"));  // never reached
    // d.sul stays intact because the same-file check refuses it before any open for writing could
    // empty it.
    EXPECT_EQ(ReadBytes(dir / "d.sul"), kInput);
  }
}

}  // namespace
