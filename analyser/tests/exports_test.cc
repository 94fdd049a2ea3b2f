// The exports when memory runs out: every allocation of a call fails in
// turn, in a child process that loads the library on a copy of the sample
// data. No exception may leave an export, and the call after a failed one
// must be answered as if nothing had happened: `busy` cleared and no
// half-stored result cached.
#include <dlfcn.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analyser/sanvik.h"
#include "platform/testing/allocation_faults.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_dir.h"

namespace sanvik {
namespace {

const std::string kLibrary = TOOLSET_BINARY_DIR "/lib/libsanvik.so";
constexpr std::int32_t kSize = 4096;
// Enough for every allocation of one call on the sample data.
constexpr long kMostAllocations = 200000;

using WordExport = void (*)(char*, std::int32_t);

// What a sweep over the allocations of one call found.
struct Sweep {
  long points = 0;         // allocations that were made to fail
  long empty_answers = 0;  // failed calls answered with the empty text
  long wrong_next = 0;     // calls after a failed one that answered otherwise
};

// One export asked about one word, the way a host does.
std::string Ask(WordExport answer, const std::string& word) {
  std::vector<char> buffer(kSize);
  std::strcpy(buffer.data(), word.c_str());
  answer(buffer.data(), kSize);
  return buffer.data();
}

// Makes each allocation of a call of `answer` on `word` fail in turn;
// `before(k)` runs ahead of the call that fails at allocation k (unarmed),
// and the call after it must answer as the library answered beforehand.
Sweep SweepAllocations(WordExport answer, const std::string& word,
                       const std::function<void(long)>& before) {
  before(0);
  const std::string whole = Ask(answer, word);
  std::vector<char> buffer(kSize);
  Sweep sweep;
  for (long k = 0; k < kMostAllocations; ++k) {
    before(k);
    std::strcpy(buffer.data(), word.c_str());
    platform::testing::FailAllocationAfter(k);
    answer(buffer.data(), kSize);
    if (!platform::testing::StopFailingAllocations()) break;
    ++sweep.points;
    if (buffer[0] == '\0') ++sweep.empty_answers;
    // Asked again without a fresh start: a cached answer is used if there
    // is one.
    if (Ask(answer, word) != whole) ++sweep.wrong_next;
  }
  return sweep;
}

std::string Summary(const std::string& call, const Sweep& sweep) {
  return call + ": failed " + (sweep.points > 0 ? "some" : "none") + ", wrong next " +
         std::to_string(sweep.wrong_next) + "\n";
}

template <typename Function>
Function Export(void* library, const char* name) {
  auto function = reinterpret_cast<Function>(dlsym(library, name));
  if (function == nullptr) _exit(4);
  return function;
}

TEST(ExportsTest, FailedAllocationNeverLeavesTheLibrary) {
  platform::testing::TempDir data;
  std::filesystem::copy(TOOLSET_SOURCE_DIR "/data/sample", data.path(),
                        std::filesystem::copy_options::recursive);
  // A type string too long to be kept without an allocation of its own.
  const std::string types_table = data / "kindscan.tab";
  platform::testing::WriteBytes(types_table, platform::testing::ReadBytes(types_table) +
                                                 "tundmatu\t17_S|22_S|02_S|16_S\n");
  int status = 0;
  std::string out = platform::testing::RunInChild(
      [&](std::string& child_out) {
        setenv("EST_MORPHO_DATA", data.path().c_str(), 1);
        setenv("KINDSCAN_TABLE", types_table.c_str(), 1);
        void* library = dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) _exit(2);
        auto analyse = Export<WordExport>(library, "analyys");
        auto types = Export<WordExport>(library, "tyybituvastus");
        auto compounds = Export<void (*)(std::int32_t)>(library, "sea_liitsqna");
        // The cache is emptied and k + 1 other words are cached, so the
        // word is analysed afresh and its answer goes into a cache entry
        // never used before, whose texts must grow to hold it.
        auto fresh_cache_entry = [&](long k) {
          compounds(1);
          for (long i = 0; i <= k; ++i) Ask(analyse, "w" + std::to_string(i));
        };
        long empty_answers = 0;
        // An inflected form, and an unknown word long enough that even the
        // copy of the input allocates.
        for (const std::string& word : {std::string("kaladele"), "qwrt" + std::string(200, 'x')}) {
          Sweep sweep = SweepAllocations(analyse, word, fresh_cache_entry);
          child_out += Summary("analyys " + word.substr(0, 8), sweep);
          empty_answers += sweep.empty_answers;
        }
        // Ten other words push the word out of the ten type slots.
        auto type_slots_refilled = [&](long) {
          for (const char* word : {"raadio", "tubli", "raamat", "uus", "lause", "kala", "maja",
                                   "kivi", "ema", "saba"}) {
            Ask(types, word);
          }
        };
        Sweep sweep = SweepAllocations(types, "tundmatu", type_slots_refilled);
        child_out += Summary("tyybituvastus tundmatu", sweep);
        empty_answers += sweep.empty_answers;
        // Failures caught at the exports answer the empty text.
        child_out += std::string("empty answers: ") + (empty_answers > 0 ? "some" : "none") + "\n";
      },
      &status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  EXPECT_EQ(out,
            "analyys kaladele: failed some, wrong next 0\n"
            "analyys qwrtxxxx: failed some, wrong next 0\n"
            "tyybituvastus tundmatu: failed some, wrong next 0\n"
            "empty answers: some\n");
}

}  // namespace
}  // namespace sanvik
