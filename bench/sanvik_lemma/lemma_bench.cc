// Load, look-up and unload of a packed "lemma.dic" of 1,000,000 entries.
//
// The same entries are packed twice: sorted by their bytes (the order that
// would turn a search tree shaped by insertion order into a list) and
// shuffled. Both must load in about the same time. Run:
//   build-bench/bench/sanvik_lemma/sanvik_lemma_bench
// The "heap_MiB" counter is the heap the loaded dictionary holds.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <malloc.h>

#include "analyser/lemma_dictionary.h"
#include "analyser/lemma_tree.h"
#include "platform/testing/temp_dir.h"

namespace {

constexpr int kEntries = 1000000;

// Estonian-looking lemmas: three to five syllables from a fixed list, each
// index giving a distinct word, with a type code from a few.
std::vector<std::string> MakeEntries() {
  static const char* const kSyllables[] = {"ka", "la", "ma", "ja", "pe", "sa", "ti", "ku",
                                           "ra", "no", "vi", "se", "lu", "mi", "to", "he",
                                           "ta", "nu", "ri", "va", "ko", "pu", "li", "mo",
                                           "sü", "tä", "õu", "jõ", "le", "ne", "ha", "ve"};
  static const char* const kCodes[] = {"01_S", "02_S", "11_S", "17_S", "22_S", "26_S", "27_V", "12_A"};
  std::vector<std::string> entries;
  entries.reserve(kEntries);
  for (int i = 0; i < kEntries; ++i) {
    std::string word;
    int n = i;
    do {
      word += kSyllables[n % 32];
      n /= 32;
    } while (n > 0);
    word += (i % 3 == 0) ? "ne" : (i % 3 == 1 ? "us" : "ma");
    entries.push_back(word + " " + kCodes[i % 8]);
  }
  return entries;
}

struct Dictionaries {
  platform::testing::TempDir dir;
  std::string sorted_path = dir / "sorted.dic";
  std::string shuffled_path = dir / "shuffled.dic";
  std::vector<std::string> entries;  // shuffled order

  Dictionaries() {
    entries = MakeEntries();
    std::sort(entries.begin(), entries.end());
    Write(sorted_path);
    std::shuffle(entries.begin(), entries.end(), std::mt19937(12345));
    Write(shuffled_path);
  }

  void Write(const std::string& path) {
    sanvik::LemmaPacker packer;
    for (const std::string& e : entries) packer.Add(e);
    platform::testing::WriteBytes(path, packer.bytes());
  }
};

Dictionaries& Data() {
  static Dictionaries data;
  return data;
}

// Bytes the heap has handed out and not taken back, in MiB.
double HeapInUseMiB() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

void BM_Load(benchmark::State& state, bool sorted) {
  const std::string& path = sorted ? Data().sorted_path : Data().shuffled_path;
  double heap = 0;
  for (auto _ : state) {
    const double before = HeapInUseMiB();
    sanvik::LemmaTree tree;
    if (!sanvik::read_packed_lemma_file(path, tree)) state.SkipWithError("cannot read");
    state.PauseTiming();
    heap = HeapInUseMiB() - before;
    if (tree.entries() != kEntries) state.SkipWithError("wrong entry count");
    tree.Free();
    state.ResumeTiming();
  }
  state.counters["entries"] = kEntries;
  state.counters["heap_MiB"] = heap;
}

void BM_LoadSorted(benchmark::State& state) { BM_Load(state, true); }
void BM_LoadShuffled(benchmark::State& state) { BM_Load(state, false); }

void BM_Unload(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto* tree = new sanvik::LemmaTree;
    sanvik::read_packed_lemma_file(Data().sorted_path, *tree);
    state.ResumeTiming();
    delete tree;
  }
}

void BM_Lookup(benchmark::State& state) {
  static sanvik::LemmaTree* tree = [] {
    auto* t = new sanvik::LemmaTree;
    sanvik::read_packed_lemma_file(Data().sorted_path, *t);
    return t;
  }();
  // Half of the look-ups hit, half miss on the code.
  const std::vector<std::string>& entries = Data().entries;
  size_t i = 0;
  int found = 0;
  for (auto _ : state) {
    const std::string& e = entries[i % entries.size()];
    const size_t space = e.find(' ');
    const std::string_view word(e.data(), space);
    const std::string_view code = (i & 1) ? std::string_view("99_X") : std::string_view(e).substr(space + 1);
    found += tree->Find(word, code);
    ++i;
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations());
}

// The whole library over a data folder holding only the sorted dictionary:
// dlopen runs the library start (every other file is missing), dlclose the
// unload that frees the tree.
void BM_LibraryLoadUnload(benchmark::State& state) {
  platform::testing::TempDir folder;
  platform::testing::WriteBytes(folder / "lemma.dic",
                                platform::testing::ReadBytes(Data().sorted_path));
  setenv("EST_MORPHO_DATA", folder.path().c_str(), 1);
  for (auto _ : state) {
    void* library = dlopen(kSanvikLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      state.SkipWithError(dlerror());
      break;
    }
    if (dlclose(library) != 0) state.SkipWithError(dlerror());
  }
  unsetenv("EST_MORPHO_DATA");
}

}  // namespace

BENCHMARK(BM_LibraryLoadUnload)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LoadSorted)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadShuffled)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Unload)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Lookup);

BENCHMARK_MAIN();
