// The two exports through the built libquolder.so. Each run loads the
// library in a child process whose working directory holds the test's own
// data files, since the library reads them while it loads.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/process.h"
#include "platform/testing/temp_dir.h"
#include "stress/quolder.h"

namespace {

using platform::testing::ReadBytes;
using platform::testing::TempDir;
using platform::testing::WriteBytes;

constexpr char kLibrary[] = TOOLSET_BINARY_DIR "/lib/libquolder.so";
// Bytes past the agreed capacity that must never be written.
constexpr size_t kGuardBytes = 64;

struct Call {
  const char* function;  // "stress" or "stress_with_rule"
  std::string input;
};

struct LibraryRun {
  std::vector<std::string> answers;
  std::string errors;  // what the library wrote to standard error
  bool guard_intact = true;
};

// Loads the library in a child process working in `dir` and makes the calls.
LibraryRun RunLibrary(const std::string& dir, const std::vector<Call>& calls) {
  LibraryRun run;
  pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(3);
    setenv("NETKINDSCAN_TABLE", (dir + "/types.tab").c_str(), 1);
    if (std::freopen((dir + "/stderr.txt").c_str(), "w", stderr) == nullptr) _exit(3);
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) _exit(2);
    std::string out;
    for (const Call& call : calls) {
      auto function = reinterpret_cast<void (*)(char*)>(dlsym(handle, call.function));
      if (function == nullptr) _exit(4);
      std::vector<char> buffer(QUOLDER_ANSWER_CAPACITY + kGuardBytes, 'x');
      std::memcpy(buffer.data(), call.input.c_str(), call.input.size() + 1);
      function(buffer.data());
      bool intact = true;
      for (size_t i = QUOLDER_ANSWER_CAPACITY; i < buffer.size(); ++i) intact &= buffer[i] == 'x';
      std::string answer(buffer.data(), strnlen(buffer.data(), QUOLDER_ANSWER_CAPACITY));
      out += std::string(intact ? "1" : "0") + std::to_string(answer.size()) + ":" + answer;
    }
    WriteBytes(dir + "/answers.bin", out);
    std::fflush(stderr);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  std::string out = ReadBytes(dir + "/answers.bin");
  size_t at = 0;
  while (at < out.size()) {
    run.guard_intact &= out[at] == '1';
    size_t colon = out.find(':', at);
    size_t length = std::stoul(out.substr(at + 1, colon - at - 1));
    run.answers.push_back(out.substr(colon + 1, length));
    at = colon + 1 + length;
  }
  run.errors = ReadBytes(dir + "/stderr.txt");
  return run;
}

void WriteSampleData(const TempDir& dir) {
  WriteBytes(dir / "chars.ini", "V a e i o u\r\n");
  WriteBytes(dir / "quolda.rul", "17\t.a\t2\t2\r\n22\t.a\t2\t1\r\n27\t.\t1\t1\r\n");
  WriteBytes(dir / "quolda.era", "koll'eeg 22\r\n");
  WriteBytes(dir / "types.tab", "kala\t17_S|22_S\nlaulma\t27_V\nkolleeg\t22_S\n");
}

TEST(QuolderLibraryTest, ExportsExactlyTheTwoFunctions) {
  EXPECT_EQ(platform::testing::ExportedNames(kLibrary),
            (std::set<std::string>{"stress", "stress_with_rule"}));
}

TEST(QuolderLibraryTest, AnswersThroughBothExports) {
  TempDir dir;
  WriteSampleData(dir);
  LibraryRun run = RunLibrary(dir.path(), {
      {"stress_with_rule", "kala"},
      {"stress", "kala"},
      {"stress", "laulma"},
      {"stress_with_rule", "kolleeg"},
      {"stress", "tundmatu 17"},
      {"stress_with_rule", "tundmatu 17"},
  });
  std::vector<std::string> expected = {
      "k'ala|kal'a 17|22\r\nR: k'ala 17 k'a-la (17\t.a\t2\t2)\r\nR: kal'a 22 ka-l'a (22\t.a\t2\t1)",
      "k'ala|kal'a",
      "l'aulma",
      "koll'eeg 22\r\nE: 22 koll'eeg",
      "#",
      "# 17",
  };
  EXPECT_EQ(run.answers, expected);
  EXPECT_TRUE(run.guard_intact);
  EXPECT_EQ(run.errors, "");
}

TEST(QuolderLibraryTest, FailedStartAnswersHash) {
  TempDir dir;
  WriteSampleData(dir);
  std::remove((dir / "quolda.rul").c_str());
  LibraryRun run = RunLibrary(dir.path(), {{"stress_with_rule", "kala"}, {"stress", "kala 17"}});
  EXPECT_EQ(run.answers, (std::vector<std::string>{"#", "#"}));
  EXPECT_NE(run.errors.find("quolda.rul"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("No such file"), std::string::npos) << run.errors;
}

TEST(QuolderLibraryTest, LongAnswerIsCutAtTheCapacity) {
  TempDir dir;
  WriteSampleData(dir);
  // Forty entries of one word, each with a 200-byte type: the trace alone
  // is far longer than the capacity.
  std::string entries;
  for (int i = 0; i < 40; ++i) entries += "k'ala " + std::string(200, 'a' + i % 26) + "\n";
  WriteBytes(dir / "quolda.era", entries);
  LibraryRun run = RunLibrary(dir.path(), {{"stress_with_rule", "kala 17"}, {"stress", "kala 17"}});
  ASSERT_EQ(run.answers.size(), 2u);
  EXPECT_EQ(run.answers[0].size(), QUOLDER_ANSWER_CAPACITY - 1u);
  EXPECT_EQ(run.answers[0].substr(0, 25), "# 17\r\nE: " + std::string(200, 'a').substr(0, 16));
  EXPECT_EQ(run.answers[1], "#");
  EXPECT_TRUE(run.guard_intact);
}

}  // namespace
