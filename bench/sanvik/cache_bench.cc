// analyys through libsanvik.so: answers from a full result cache (1000
// entries: the empty word and 999 distinct words), and answers to words the
// cache has not seen (each one analysed and stored; every 1000th store
// compacts the cache).
//
// The library reads a copy of data/sample made in a scratch folder, since it
// may write sorted files into its data folder.
#include <dlfcn.h>
#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "analyser/sanvik.h"
#include "platform/testing/temp_dir.h"

namespace {

using AnswerFunction = decltype(&analyys);
using SetterFunction = decltype(&sea_liitsqna);

// Entry 1 of the cache holds the empty word after every clearing.
constexpr int kDistinctWords = 999;
constexpr std::int32_t kSize = 65535;

struct Library {
  platform::testing::TempDir data;
  void* handle = nullptr;
  AnswerFunction answer = nullptr;
  SetterFunction clear = nullptr;  // any setter empties the cache

  Library() {
    std::filesystem::copy(SAMPLE_DIR, data.path(), std::filesystem::copy_options::recursive);
    ::setenv("EST_MORPHO_DATA", data.path().c_str(), 1);
    handle = ::dlopen(SANVIK_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      std::fprintf(stderr, "cannot load %s: %s\n", SANVIK_LIBRARY, ::dlerror());
      std::exit(1);
    }
    answer = reinterpret_cast<AnswerFunction>(::dlsym(handle, "analyys"));
    clear = reinterpret_cast<SetterFunction>(::dlsym(handle, "sea_liitsqna"));
  }
  ~Library() { ::dlclose(handle); }
};

Library& TheLibrary() {
  static Library library;
  return library;
}

// Distinct lower-case words of letters only: "sõna" followed by the counter
// written in the letters a to z.
std::string WordNumber(long n) {
  std::string word = "s\xF5na";
  do {
    word.push_back(static_cast<char>('a' + n % 26));
    n /= 26;
  } while (n > 0);
  return word;
}

void Ask(AnswerFunction answer, const std::string& word, std::vector<char>& buffer) {
  std::memcpy(buffer.data(), word.c_str(), word.size() + 1);
  answer(buffer.data(), kSize);
}

void BM_CacheHits(benchmark::State& state) {
  Library& library = TheLibrary();
  library.clear(1);
  std::vector<char> buffer(kSize);
  std::vector<std::string> words;
  for (int i = 0; i < kDistinctWords; ++i) {
    words.push_back(WordNumber(i));
    Ask(library.answer, words.back(), buffer);
  }
  std::size_t next = 0;
  for (auto _ : state) {
    Ask(library.answer, words[next], buffer);
    benchmark::DoNotOptimize(buffer.data());
    if (++next == words.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["hits_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CacheHits);

void BM_CacheMisses(benchmark::State& state) {
  Library& library = TheLibrary();
  library.clear(1);
  std::vector<char> buffer(kSize);
  long n = 1000000;  // words the hit benchmark did not use
  for (auto _ : state) {
    Ask(library.answer, WordNumber(n++), buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["misses_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CacheMisses);

}  // namespace

BENCHMARK_MAIN();
