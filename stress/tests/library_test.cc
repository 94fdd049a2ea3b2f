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
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/allocation_faults.h"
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

// Loads the library in a child process working in `dir` and runs `body`
// with it there; answers what the body wrote to `out`. The library's
// standard error goes to "stderr.txt" in `dir`.
std::string WithLibraryInChild(const std::string& dir,
                               const std::function<void(void* library, std::string& out)>& body) {
  int status = 0;
  std::string out = platform::testing::RunInChild(
      [&](std::string& child_out) {
        if (chdir(dir.c_str()) != 0) _exit(3);
        setenv("NETKINDSCAN_TABLE", (dir + "/types.tab").c_str(), 1);
        if (std::freopen((dir + "/stderr.txt").c_str(), "w", stderr) == nullptr) _exit(3);
        void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) _exit(2);
        body(handle, child_out);
        std::fflush(stderr);
      },
      &status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  return out;
}

using StressFunction = void (*)(char*);

StressFunction Export(void* library, const char* name) {
  auto function = reinterpret_cast<StressFunction>(dlsym(library, name));
  if (function == nullptr) _exit(4);
  return function;
}

// A caller's buffer of the agreed capacity, with guard bytes past it that
// must never be written.
struct CallerBuffer {
  std::vector<char> bytes = std::vector<char>(QUOLDER_ANSWER_CAPACITY + kGuardBytes, 'x');

  void Put(const std::string& input) { std::memcpy(bytes.data(), input.c_str(), input.size() + 1); }
  std::string Answer() const {
    return std::string(bytes.data(), strnlen(bytes.data(), QUOLDER_ANSWER_CAPACITY));
  }
  bool GuardIntact() const {
    for (size_t i = QUOLDER_ANSWER_CAPACITY; i < bytes.size(); ++i) {
      if (bytes[i] != 'x') return false;
    }
    return true;
  }
};

// Loads the library in a child process working in `dir` and makes the calls.
LibraryRun RunLibrary(const std::string& dir, const std::vector<Call>& calls) {
  LibraryRun run;
  std::string out = WithLibraryInChild(dir, [&](void* handle, std::string& child_out) {
    for (const Call& call : calls) {
      CallerBuffer buffer;
      buffer.Put(call.input);
      Export(handle, call.function)(buffer.bytes.data());
      std::string answer = buffer.Answer();
      child_out += std::string(buffer.GuardIntact() ? "1" : "0") + std::to_string(answer.size()) +
                   ":" + answer;
    }
  });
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

TEST(QuolderLibraryTest, FailedAllocationAnswersHashAndLeavesTheLibraryWorking) {
  TempDir dir;
  WriteSampleData(dir);
  // Each allocation of one call fails in turn, until a call needs no more.
  std::string out = WithLibraryInChild(dir.path(), [](void* handle, std::string& child_out) {
    for (const char* name : {"stress_with_rule", "stress"}) {
      StressFunction function = Export(handle, name);
      CallerBuffer buffer;
      buffer.Put("kala");
      function(buffer.bytes.data());
      const std::string whole = buffer.Answer();
      long points = 0, hashes = 0, others_next = 0, guard_broken = 0;
      for (long k = 0; k < 100000; ++k) {
        buffer.Put("kala");
        platform::testing::FailAllocationAfter(k);
        function(buffer.bytes.data());
        if (!platform::testing::StopFailingAllocations()) break;
        ++points;
        if (buffer.Answer() == "#") ++hashes;
        if (!buffer.GuardIntact()) ++guard_broken;
        buffer.Put("kala");
        function(buffer.bytes.data());
        if (buffer.Answer() != whole) ++others_next;
      }
      child_out += std::string(name) + " points " + std::to_string(points > 0) + " hashes " +
                   std::to_string(hashes > 0) + " next " + std::to_string(others_next) +
                   " guard " + std::to_string(guard_broken) + "\n";
    }
  });
  EXPECT_EQ(out,
            "stress_with_rule points 1 hashes 1 next 0 guard 0\n"
            "stress points 1 hashes 1 next 0 guard 0\n");
}

}  // namespace
