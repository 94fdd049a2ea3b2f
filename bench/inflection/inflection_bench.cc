// analyys on distinct word forms, none of them answered from the result
// cache, over a copy of the bundled sample data with the real Stems and
// kindscan stand-ins. Reports words per second and the share of the time
// spent inside the two stand-ins. The copy's word lists are replaced by
// generated ones of a realistic size (10,000 first parts, 5,000
// indeclinables and whole compounds), which every word is looked up in;
// BM_LoadWordLists times reading them.
//
//   cmake -S . -B /tmp/b -DTOOLSET_BENCH=ON && cmake --build /tmp/b --target inflection_bench
//   /tmp/b/bin/inflection_bench
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "analyser/engine.h"
#include "bench/common/analyser_bench.h"
#include "platform/cp1257.h"
#include "platform/data_lines.h"
#include "platform/testing/temp_dir.h"

namespace {

using analyser_bench::Clock;
using analyser_bench::TimedServices;
using analyser_bench::WordMaker;
using analyser_bench::WriteLines;

// Every ending of the sample ending table after every sample stem: real
// forms and forms no table accepts, all distinct.
std::vector<std::string> DistinctWordForms(const std::string& data) {
  std::set<std::string> endings;
  const std::vector<std::string> lines =
      platform::ReadDataLines(data + "/form-tab").value_or(std::vector<std::string>());
  for (const std::string& line : lines) {
    if (line.empty() || line[0] == ';') continue;
    endings.insert(line.substr(0, line.find(',')));
  }
  const char* stems[] = {"kala", "maja", "ema", "saba", "kivi", "elu", "karu", "tibu",
                         "kooli", "tooli", "telefoni", "kassi", "raamatu", "õpiku",
                         "hommiku", "lennuku", "tüdruku", "ela", "kirjuta", "vaata",
                         "oota", "kuula", "ehita", "vasta", "lähe", "mehe", "inimese"};
  std::set<std::string> words;
  for (const char* stem : stems) {
    for (const std::string& ending : endings) words.insert(platform::W(stem) + ending);
  }
  return std::vector<std::string>(words.begin(), words.end());
}

// Generated "osised.ls", "tervik.ls", "indekl.ls", "osad.ls" and
// "yh_verb.ls" in `data`, in place of the sample's.
void WriteWordLists(const std::string& data) {
  WordMaker maker;
  std::vector<std::string> first_parts;
  for (int i = 0; i < 10000; ++i) first_parts.push_back(maker.Next());
  std::sort(first_parts.begin(), first_parts.end());  // each first byte's entries together
  WriteLines(data + "/osised.ls", first_parts);

  std::vector<std::string> compounds, indeclinables, restrictions, verbs;
  for (int i = 0; i < 5000; ++i) {
    compounds.push_back(first_parts[i * 2] + "+" + maker.Next() + " 22_S");
    indeclinables.push_back(maker.Next() + (i % 10 == 0 ? " 00_D >" : " 00_D"));
  }
  for (int i = 0; i < 1000; ++i) {
    restrictions.push_back(first_parts[i * 10] + " S,A");
    const std::string tail = maker.Next();
    restrictions.push_back("+" + tail + " 22_S S,A sg-gen--,sg-nom--,pl-gen--");
    verbs.push_back(maker.Next() + "_" + maker.Next() + "ma");
  }
  WriteLines(data + "/tervik.ls", compounds);
  WriteLines(data + "/indekl.ls", indeclinables);
  WriteLines(data + "/osad.ls", restrictions);
  WriteLines(data + "/yh_verb.ls", verbs);
}

// A copy of the sample data with the generated word lists.
std::string SampleDataWithWordLists(const platform::testing::TempDir& dir) {
  const std::string data = analyser_bench::CopySampleData(dir);
  WriteWordLists(data);
  return data;
}

void BM_Analyys(benchmark::State& state) {
  platform::testing::TempDir dir;
  const std::string data = SampleDataWithWordLists(dir);

  TimedServices services;
  sanvik::Engine engine(analyser_bench::SetupWith(data, dir, services));
  engine.sea_sqnastikuga(static_cast<std::int32_t>(state.range(0)));
  const std::vector<std::string> words = DistinctWordForms(data);

  services.spent = {};
  Clock::time_point start = Clock::now();
  analyser_bench::AnalyseInTurn(state, engine, words);
  Clock::duration total = Clock::now() - start;
  state.counters["words"] = benchmark::Counter(static_cast<double>(words.size()), benchmark::Counter::kAvgThreads);
  state.counters["standin_share"] =
      std::chrono::duration<double>(services.spent).count() /
      std::chrono::duration<double>(total).count();
}
BENCHMARK(BM_Analyys)->ArgName("dictionary_check")->Arg(0)->Arg(1);

// The two load steps of the word lists, on an engine already loaded.
void BM_LoadWordLists(benchmark::State& state) {
  platform::testing::TempDir dir;
  sanvik::EngineSetup setup;
  setup.data_folder_variable = SampleDataWithWordLists(dir);
  setup.current_folder = dir.path();
  sanvik::Engine engine(setup);
  for (auto _ : state) {
    engine.output_buffer.clear();
    engine.load_first_parts();
    engine.load_part_lists();
  }
  state.counters["indeclinables"] = static_cast<double>(engine.indeclinables.size());
  state.counters["fixed_compounds"] = static_cast<double>(engine.fixed_compounds.size());
}
BENCHMARK(BM_LoadWordLists)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
