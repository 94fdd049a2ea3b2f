// analyys with derivation on and off over a copy of the bundled sample data
// with a generated "der-tab." of 500 rules and a generated "der.exc" of 1000
// rows, with the real Stems and kindscan stand-ins: distinct word forms, none
// answered from the result cache. And the load of a generated "der-tab." of
// 100,000 rules: with references as tables have them (mostly up the file, a
// few down), and as one chain of references down the whole file.
//
//   cmake -S . -B /tmp/b -DTOOLSET_BENCH=ON && cmake --build /tmp/b --target derivation_bench
//   /tmp/b/bin/derivation_bench
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "analyser/engine.h"
#include "bench/common/analyser_bench.h"
#include "platform/cp1257.h"
#include "platform/data_lines.h"
#include "platform/testing/temp_dir.h"

namespace {

// Letters that Estonian suffixes are made of, for generated suffixes.
constexpr char kSuffixLetters[] = "aeiuostlmndkjv";

std::string RandomText(std::mt19937& random, size_t shortest, size_t longest) {
  std::string text(shortest + random() % (longest - shortest + 1), 'a');
  for (char& c : text) c = kSuffixLetters[random() % (sizeof kSuffixLetters - 1)];
  return text;
}

// `count` rules: the sample's own rules first, then generated suffixes of
// 2 to 5 letters with the conditions and type lists rules have; about one
// in five refers to a rule further up, one in fifty to one further down.
std::string GeneratedRules(int count, unsigned seed) {
  std::mt19937 random(seed);
  const char* conditions[] = {"", "", "W", "C", "t-a", "a/e", "!a", "L-e"};
  const char* lists[] = {"27,%V", "27,28,%V", "33,27,%V", "17,%S", "22,02,%S", "17,22,%S", "01,%A"};
  std::vector<std::string> keys = {"ja,ja", "mine,mine", "us,us", "ke,ke"};
  std::string text =
      "ja,ja,,27,%V\nmine,mine,,33,27,%V\nus,us,t-a,27,%V\nke,ke,W,17,%S\nkene,kene,W,=ke,ke\n";
  for (int n = 5; n < count; ++n) {
    const std::string key = RandomText(random, 2, 5) + "," + RandomText(random, 1, 4);
    std::string list = lists[random() % std::size(lists)];
    if (random() % 5 == 0) list = "=" + keys[random() % keys.size()];
    if (random() % 50 == 0) list = "=" + RandomText(random, 2, 5) + "," + RandomText(random, 1, 4);
    text += key + "," + conditions[random() % std::size(conditions)] + "," + list + "\n";
    keys.push_back(key);
  }
  return text;
}

// `count` rules, each referring to the next one down; the last has a list.
std::string ChainedRules(int count) {
  std::string text;
  for (int n = 0; n < count; ++n) {
    text.append("s").append(std::to_string(n)).append(",l,,");
    if (n + 1 < count) {
      text.append("=s").append(std::to_string(n + 1)).append(",l\n");
    } else {
      text.append("27,%V\n");
    }
  }
  return text;
}

// 1000 rows: the sample's own, then derived words of generated bases.
std::string GeneratedExceptions(unsigned seed) {
  std::mt19937 random(seed);
  std::string text = platform::testing::ReadBytes(TOOLSET_SOURCE_DIR "/data/sample/der.exc");
  const char* rows[] = {"27_V,%s,%s[ja],ja,!", "17_S,%s,%s[ke],ke,!", "22_S,%s,%s[lik],lik,*",
                        "33_V,%s,%s[mine],mine,!"};
  for (int n = 3; n < sanvik::DerivationExceptions::kCapacity; ++n) {
    const std::string base = RandomText(random, 3, 7);
    char line[128];
    std::snprintf(line, sizeof line, rows[random() % std::size(rows)], base.c_str(), base.c_str());
    text += std::string(line) + "\n";
  }
  return text;
}

// Every word of the sample's kindscan table with and without some endings:
// lemmas, derived words, inflected forms and forms no table accepts.
std::vector<std::string> DistinctWords(const std::string& data) {
  const char* endings[] = {"", "le", "d", "st", "ga", "ks", "sse", "t", "id", "ne"};
  std::vector<std::string> words;
  for (const std::string& line :
       platform::ReadDataLines(data + "/kindscan.tab").value_or(std::vector<std::string>())) {
    if (line.empty() || line[0] == '#') continue;
    const std::string word = line.substr(0, line.find('\t'));
    for (const char* ending : endings) words.push_back(word + ending);
  }
  return words;
}

void BM_AnalyysWithDerivation(benchmark::State& state) {
  platform::testing::TempDir dir;
  const std::string data = analyser_bench::CopySampleData(dir);
  platform::testing::WriteBytes(data + "/der-tab", GeneratedRules(500, 1));
  platform::testing::WriteBytes(data + "/der.exc", GeneratedExceptions(2));
  analyser_bench::TimedServices services;
  sanvik::Engine engine(analyser_bench::SetupWith(data, dir, services));
  engine.sea_tuletusega(static_cast<std::int32_t>(state.range(0)));
  analyser_bench::AnalyseInTurn(state, engine, DistinctWords(data));
  state.counters["rules"] = static_cast<double>(engine.derivation_rules.rules().size());
  state.counters["exception_rows"] = engine.derivation_exceptions.filled();
}
BENCHMARK(BM_AnalyysWithDerivation)->ArgName("derivation")->Arg(0)->Arg(1);

void BM_LoadDerivationRules(benchmark::State& state) {
  constexpr int kRules = 100000;
  platform::testing::TempDir dir;
  const std::string data = analyser_bench::CopySampleData(dir);
  platform::testing::WriteBytes(data + "/der-tab",
                                state.range(0) == 0 ? GeneratedRules(kRules, 3) : ChainedRules(kRules));
  sanvik::EngineSetup setup;
  setup.data_folder_variable = data;
  setup.current_folder = dir.path();
  sanvik::Engine engine(setup);
  for (auto _ : state) {
    engine.load_derivation_rules();
    benchmark::DoNotOptimize(engine.derivation_rules.rules().data());
  }
  state.counters["rules"] = static_cast<double>(engine.derivation_rules.rules().size());
}
BENCHMARK(BM_LoadDerivationRules)
    ->ArgName("chained")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
