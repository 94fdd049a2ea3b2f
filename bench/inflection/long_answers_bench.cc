// What one call, or one load, costs when the data or the word would make an
// answer far longer than a caller can receive, over a copy of the bundled
// sample data with the real Stems and kindscan stand-ins:
//
//   HyphenatedWords      1,000 distinct 64 KB words "<32,000 letters>-<the
//                        same>-kirjutaja", each answer cached (target: under
//                        160 MB peak for the whole process)
//   DerivationReferences "kirjutaja" against a "der-tab." of one rule with
//                        3,000 items "27," and 1,000 rules referring to it
//                        (target: under 1 s and 150 MB)
//   FormTableReferences  eight spellings of "kala" against a "form-tab." row
//                        of 10,000 items "17," and 299 rows referring to it
//                        (target: under 2 s and 150 MB for the eight)
//   CompoundOfReferences "kalamaja" against that table: the first part
//                        "kala" has 3,000,000 analyses
//   LoadRowAlone, LoadReferencedRow  loading a "form-tab." of one 3 MB row,
//                        alone and with 299 rows referring to it (target: the
//                        second within 1.5 times the first)
//   EmptyItemsLongWord   a 1,000-byte word ("maja" 250 times, compounds on)
//                        against the sample "form-tab." and a row of 30,000
//                        empty items (target: under 0.5 s)
//   UnproductiveRepeats  "kala", "maja" 10 and 25 times and "majakala"
//                        against a "form-tab." row of 100,000 items "17x"
//                        (no stem rule has the subtype x) and 250 rows
//                        referring to it (target: under 1 s for the four)
//   UnproductiveDerivations  "maja" and "kirjutaja" against a "der-tab." of
//                        one rule with 10,000 items "27," and 3,000 rules
//                        referring to it (target: under 1 s)
//   AlternatingRepeats   "kala" and "maja" 10 times against a row that
//                        alternates "17,17x," 50,000 times and 250 rows
//                        referring to it (target: under 2 s)
//   DistinctUnproductive the four words of UnproductiveRepeats against a
//                        row of 2,574 distinct items that give none of them
//                        a line and 250 rows referring to it (target: under
//                        1 s)
//
// Each reports its seconds and the peak resident memory of the whole
// process (getrusage), so run each in a process of its own; run.sh does:
//
//   cmake -S . -B build-bench -DTOOLSET_BENCH=ON -DTOOLSET_TESTS=OFF
//   cmake --build build-bench --target long_answers_bench
//   bench/inflection/long_answers.sh build-bench
#include <sys/resource.h>

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "analyser/engine.h"
#include "bench/common/analyser_bench.h"
#include "platform/testing/temp_dir.h"

namespace {

using analyser_bench::Clock;
using platform::testing::TempDir;

// `count` copies of `item`, each followed by a comma.
std::string Items(const std::string& item, size_t count) {
  std::string items;
  items.reserve((item.size() + 1) * count);
  for (size_t i = 0; i < count; ++i) items.append(item).append(",");
  return items;
}

// A "form-tab." of one row whose type list is `items`, then `references`
// rows that refer to it; all have the ending "0".
std::string ReferencedRow(const std::string& items, int references) {
  std::string table = ",sg-nom--,," + items + "\n";
  for (int n = 0; n < references; ++n) table += ",r" + std::to_string(n) + ",,=,sg-nom--\n";
  return table;
}

// An engine over a copy of the sample data in `dir`, with `replaced` files
// (name, bytes) written over the copy's own.
struct SampleEngine {
  explicit SampleEngine(const std::vector<std::pair<std::string, std::string>>& replaced) {
    const std::string data = analyser_bench::CopySampleData(dir);
    for (const auto& [name, bytes] : replaced) platform::testing::WriteBytes(data + "/" + name, bytes);
    engine = std::make_unique<sanvik::Engine>(analyser_bench::SetupWith(data, dir, services));
  }

  TempDir dir;
  analyser_bench::TimedServices services;
  std::unique_ptr<sanvik::Engine> engine;
};

// Asks each word once, through a caller's buffer of 65,535 bytes.
size_t AskAll(sanvik::Engine& engine, const std::vector<std::string>& words) {
  std::vector<char> buffer(65536);
  size_t answered = 0;
  for (const std::string& word : words) {
    std::copy(word.begin(), word.end(), buffer.begin());
    buffer[word.size()] = '\0';
    engine.analyys(buffer.data(), 65535);
    answered += std::string(buffer.data()).size();
  }
  return answered;
}

void ReportPeak(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Times `work` once per iteration; `setup` runs outside the timing. `work`
// answers the bytes the caller received, reported beside the time.
template <typename Setup, typename Work>
void TimeOnce(benchmark::State& state, Setup setup, Work work) {
  for (auto _ : state) {
    state.PauseTiming();
    auto prepared = setup();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    const size_t answered = work(*prepared);
    state.counters["seconds"] = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["answer_bytes"] = static_cast<double>(answered);
  }
  ReportPeak(state);
}

void BM_HyphenatedWords(benchmark::State& state) {
  TimeOnce(
      state, [] { return std::make_unique<SampleEngine>(std::vector<std::pair<std::string, std::string>>{}); },
      [&](SampleEngine& sample) {
        // Made one at a time, so that the process holds no more of them
        // than the cache does.
        std::string half(32000, 'a');
        size_t answered = 0;
        for (int n = 0; n < 1000; ++n) {
          // Distinct letters at the front of each half, 'a' after them.
          for (int k = 0, v = n; k < 4; ++k, v /= 10) half[k] = static_cast<char>('b' + v % 10);
          answered += AskAll(*sample.engine, {half + "-" + half + "-kirjutaja"});
        }
        return answered;
      });
}

void BM_DerivationReferences(benchmark::State& state) {
  TimeOnce(
      state,
      [] {
        std::string rules = "ja,ja,," + Items("27", 3000) + "%V\n";
        for (int n = 0; n < 1000; ++n) rules += "ja,r" + std::to_string(n) + ",,=ja,ja\n";
        return std::make_unique<SampleEngine>(std::vector<std::pair<std::string, std::string>>{{"der-tab", rules}});
      },
      [&](SampleEngine& sample) { return AskAll(*sample.engine, {"kirjutaja"}); });
}

std::unique_ptr<SampleEngine> FormTableOfReferences() {
  return std::make_unique<SampleEngine>(
      std::vector<std::pair<std::string, std::string>>{{"form-tab", ReferencedRow(Items("17", 10000), 299)}});
}

void BM_FormTableReferences(benchmark::State& state) {
  TimeOnce(state, FormTableOfReferences, [&](SampleEngine& sample) {
    return AskAll(*sample.engine, {"kala", "Kala", "kAla", "kaLa", "kalA", "KAla", "KaLa", "KALA"});
  });
}

void BM_CompoundOfReferences(benchmark::State& state) {
  TimeOnce(state, FormTableOfReferences, [&](SampleEngine& sample) {
    return AskAll(*sample.engine, {"kalamaja"});
  });
}

// Loading alone: the engine is built inside the timing.
void LoadFormTable(benchmark::State& state, int references) {
  // 3 MB of empty items: 3,000,000 of them.
  const std::string table = ReferencedRow(std::string(3000000, ','), references);
  for (auto _ : state) {
    state.PauseTiming();
    TempDir dir;
    const std::string data = analyser_bench::CopySampleData(dir);
    platform::testing::WriteBytes(data + "/form-tab", table);
    analyser_bench::TimedServices services;
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    sanvik::Engine engine(analyser_bench::SetupWith(data, dir, services));
    state.counters["seconds"] = std::chrono::duration<double>(Clock::now() - start).count();
    benchmark::DoNotOptimize(engine.form_table.row(1).type_items->size());
  }
  ReportPeak(state);
}

void BM_LoadRowAlone(benchmark::State& state) { LoadFormTable(state, 0); }
void BM_LoadReferencedRow(benchmark::State& state) { LoadFormTable(state, 299); }

void BM_EmptyItemsLongWord(benchmark::State& state) {
  TimeOnce(
      state,
      [] {
        const std::string table =
            platform::testing::ReadBytes(TOOLSET_SOURCE_DIR "/data/sample/form-tab") + ",sg-nom--,," +
            std::string(30000, ',') + "\n";
        return std::make_unique<SampleEngine>(std::vector<std::pair<std::string, std::string>>{{"form-tab", table}});
      },
      [&](SampleEngine& sample) {
        std::string word;
        for (int n = 0; n < 250; ++n) word += "maja";
        return AskAll(*sample.engine, {word});
      });
}

// The words of the unproductive-item cases: a word whose items give lines,
// long words whose splits and compound parts meet the table again and again.
std::vector<std::string> UnproductiveWords() {
  std::string maja10, maja25;
  for (int n = 0; n < 10; ++n) maja10 += "maja";
  for (int n = 0; n < 25; ++n) maja25 += "maja";
  return {"kala", maja10, maja25, "majakala"};
}

std::unique_ptr<SampleEngine> FormTableWithRow(const std::string& items) {
  return std::make_unique<SampleEngine>(
      std::vector<std::pair<std::string, std::string>>{{"form-tab", ReferencedRow(items, 250)}});
}

void BM_UnproductiveRepeats(benchmark::State& state) {
  TimeOnce(
      state, [] { return FormTableWithRow(Items("17x", 100000)); },
      [&](SampleEngine& sample) { return AskAll(*sample.engine, UnproductiveWords()); });
}

void BM_UnproductiveDerivations(benchmark::State& state) {
  TimeOnce(
      state,
      [] {
        std::string rules = "ja,big,," + Items("27", 10000) + "%V\n";
        for (int n = 0; n < 3000; ++n) rules += "ja,lk,,=ja,big\n";
        return std::make_unique<SampleEngine>(std::vector<std::pair<std::string, std::string>>{{"der-tab", rules}});
      },
      [&](SampleEngine& sample) { return AskAll(*sample.engine, {"maja", "kirjutaja"}); });
}

void BM_AlternatingRepeats(benchmark::State& state) {
  TimeOnce(
      state, [] { return FormTableWithRow(Items("17,17x", 50000)); },
      [&](SampleEngine& sample) {
        const std::vector<std::string> words = UnproductiveWords();
        return AskAll(*sample.engine, {words[0], words[1]});
      });
}

void BM_DistinctUnproductive(benchmark::State& state) {
  TimeOnce(
      state,
      [] {
        // Type numbers 01 to 99, each with the subtypes xa to xz, which no
        // stem rule has.
        std::string items;
        for (int number = 1; number <= 99; ++number) {
          for (char letter = 'a'; letter <= 'z'; ++letter) {
            items += std::to_string(number / 10) + std::to_string(number % 10) + "x" + letter + ",";
          }
        }
        return FormTableWithRow(items);
      },
      [&](SampleEngine& sample) { return AskAll(*sample.engine, UnproductiveWords()); });
}

#define ONCE(name) BENCHMARK(name)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()
ONCE(BM_HyphenatedWords);
ONCE(BM_DerivationReferences);
ONCE(BM_FormTableReferences);
ONCE(BM_CompoundOfReferences);
ONCE(BM_LoadRowAlone);
ONCE(BM_LoadReferencedRow);
ONCE(BM_EmptyItemsLongWord);
ONCE(BM_UnproductiveRepeats);
ONCE(BM_UnproductiveDerivations);
ONCE(BM_AlternatingRepeats);
ONCE(BM_DistinctUnproductive);

}  // namespace

BENCHMARK_MAIN();
