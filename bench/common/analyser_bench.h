// Pieces the analyser's benchmarks share: the real stand-ins of the outside
// services with the time spent inside them summed up, a copy of the bundled
// sample data to work on, word-like texts from a fixed seed, and writing a
// data file of lines. The benchmarks themselves are in bench/inflection/ and
// bench/compounds/.
#ifndef BENCH_COMMON_ANALYSER_BENCH_H_
#define BENCH_COMMON_ANALYSER_BENCH_H_

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "analyser/engine.h"
#include "analyser/outside_binding.h"
#include "platform/testing/temp_dir.h"

namespace analyser_bench {

using Clock = std::chrono::steady_clock;

// The stand-ins, with the time spent in them summed up.
class TimedServices : public sanvik::OutsideServices {
 public:
  void FindTypes(const char* word, char* types, int capacity, int reserved) override {
    Clock::time_point start = Clock::now();
    libraries_.FindTypes(word, types, capacity, reserved);
    spent += Clock::now() - start;
  }
  void CreateLemma(const char* stem, int type_number, const char* subtype, char* lemmas,
                   int lemmas_capacity, char* second, int second_capacity,
                   int reserved) override {
    Clock::time_point start = Clock::now();
    libraries_.CreateLemma(stem, type_number, subtype, lemmas, lemmas_capacity, second,
                           second_capacity, reserved);
    spent += Clock::now() - start;
  }
  Clock::duration spent{};

 private:
  sanvik::OutsideLibraries libraries_;
};

// A copy of the bundled sample data in `dir`, with the stand-ins pointed at
// its tables. Answers the copy's folder.
inline std::string CopySampleData(const platform::testing::TempDir& dir) {
  const std::string data = dir / "data";
  std::filesystem::copy(TOOLSET_SOURCE_DIR "/data/sample", data,
                        std::filesystem::copy_options::recursive);
  setenv("STEMS_RULES", (data + "/stems.tab").c_str(), 1);
  setenv("KINDSCAN_TABLE", (data + "/kindscan.tab").c_str(), 1);
  return data;
}

// The setup of an engine over the data folder `data`, with `dir` as its
// current folder and `services` as its outside services.
inline sanvik::EngineSetup SetupWith(const std::string& data, const platform::testing::TempDir& dir,
                                     TimedServices& services) {
  sanvik::EngineSetup setup;
  setup.data_folder_variable = data;
  setup.current_folder = dir.path();
  setup.outside_services = &services;
  return setup;
}

// Word-like texts from a fixed seed: two to four syllables and a letter.
class WordMaker {
 public:
  std::string Next() {
    static const char* const kSyllables[] = {"ka", "ma", "ja", "tu", "li", "se", "pe", "ro",
                                             "nu", "vi", "sa", "\xE4r", "\xF5u", "m\xF6",
                                             "k\xFC", "ha", "re", "to", "la", "ne"};
    std::string word;
    const int syllables = 2 + static_cast<int>(Draw() % 3);
    for (int i = 0; i < syllables; ++i) word += kSyllables[Draw() % std::size(kSyllables)];
    return word + static_cast<char>('a' + Draw() % 26);
  }
  std::uint32_t Draw() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }

 private:
  std::uint32_t state_ = 12345;
};

// One call of `analyys` per iteration, on `words` in turn; the result cache
// is emptied whenever the list starts over, so no word is answered from it.
inline void AnalyseInTurn(benchmark::State& state, sanvik::Engine& engine,
                          const std::vector<std::string>& words) {
  std::vector<char> buffer(65536);
  size_t next = 0;
  for (auto _ : state) {
    if (next == words.size()) {
      next = 0;
      engine.clear_result_cache();
    }
    const std::string& word = words[next++];
    std::copy(word.begin(), word.end(), buffer.begin());
    buffer[word.size()] = '\0';
    engine.analyys(buffer.data(), 65535);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations());
}

// A data file of `lines`, each ending in CR LF.
inline void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  platform::testing::WriteBytes(path, bytes);
}

}  // namespace analyser_bench

#endif  // BENCH_COMMON_ANALYSER_BENCH_H_
