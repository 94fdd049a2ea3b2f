// stress_with_rule and stress calls per second through libquolder.so. The
// library reads its files from the working directory while it loads, so
// the benchmark moves into data/sample/ first and loads it there.
//
//   cmake -S . -B /tmp/build-bench -DTOOLSET_BENCH=ON -DTOOLSET_TESTS=OFF
//   cmake --build /tmp/build-bench --target quolder_bench
//   /tmp/build-bench/bin/quolder_bench
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "stress/quolder.h"

namespace {

using StressFunction = void (*)(char*);

// The sample words (Windows-1257): detected types, given types, exceptions,
// ma-verbs and a word no rule marks.
const std::vector<std::string>& Words() {
  static const std::vector<std::string> words = {
      "kala", "maja", "ema", "kivi", "saba", "raadio", "tubli", "raamat", "\xF5pik", "lause",
      "k\xF5ne", "kool", "sepp", "telefon", "kolleeg", "\xF0okolaad", "idee", "elama",
      "laulma", "kirjutama", "\xF5ppima", "h\xFCppama", "nimi", "tundmatu", "kala 22_S",
      "ideaal 02", "kala 17|22"};
  return words;
}

void* Library() {
  static void* handle = [] {
    setenv("NETKINDSCAN_TABLE", SAMPLE_DIR "/netkindscan.tab", 1);
    if (chdir(SAMPLE_DIR) != 0) {
      std::perror("chdir " SAMPLE_DIR);
      std::exit(1);
    }
    void* h = dlopen(QUOLDER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) {
      std::fprintf(stderr, "cannot load %s: %s\n", QUOLDER_LIBRARY, dlerror());
      std::exit(1);
    }
    return h;
  }();
  return handle;
}

void RunWords(benchmark::State& state, const char* function_name) {
  auto function = reinterpret_cast<StressFunction>(dlsym(Library(), function_name));
  if (function == nullptr) {
    state.SkipWithError("missing export");
    return;
  }
  const std::vector<std::string>& words = Words();
  std::vector<char> buffer(QUOLDER_ANSWER_CAPACITY);
  size_t i = 0;
  for (auto _ : state) {
    const std::string& word = words[i];
    std::memcpy(buffer.data(), word.c_str(), word.size() + 1);
    function(buffer.data());
    benchmark::DoNotOptimize(buffer.data());
    if (++i == words.size()) i = 0;
  }
  // items_per_second is words per second.
  state.SetItemsProcessed(state.iterations());
}

void BM_StressWithRule(benchmark::State& state) { RunWords(state, "stress_with_rule"); }
void BM_Stress(benchmark::State& state) { RunWords(state, "stress"); }

BENCHMARK(BM_StressWithRule);
BENCHMARK(BM_Stress);

}  // namespace

BENCHMARK_MAIN();
