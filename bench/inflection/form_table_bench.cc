// Inflection of one word against an ending table whose row for the ending
// "0" (the split every word has) holds a type list of a given size in bytes:
// a short list of two items and a list of 1.28 MB. The cost of a word grows
// with the items it walks and with nothing else, so the time per type item
// ("per_item") stays the same for both sizes. No outside service is given,
// so each item stops at its empty lemma answer and the figure is the
// engine's own work.
//
//   cmake -S . -B /tmp/b -DTOOLSET_BENCH=ON && cmake --build /tmp/b --target form_table_bench
//   /tmp/b/bin/form_table_bench
#include <algorithm>
#include <string>

#include <benchmark/benchmark.h>

#include "analyser/engine.h"
#include "platform/testing/temp_dir.h"

namespace {

// Items "22" joined by commas, at least `bytes` long.
std::string TypeListOfSize(size_t bytes) {
  std::string list = "22";
  while (list.size() < bytes) list += ",22";
  return list;
}

void BM_InflectWithLongTypeList(benchmark::State& state) {
  platform::testing::TempDir dir;
  const std::string list = TypeListOfSize(static_cast<size_t>(state.range(0)));
  platform::testing::WriteBytes(dir / "form-tab", "0,sg_n,," + list + "\n");
  sanvik::EngineSetup setup;
  setup.data_folder_variable = dir.path();
  setup.current_folder = dir.path();
  sanvik::Engine engine(setup);
  const size_t items = static_cast<size_t>(std::count(list.begin(), list.end(), ',')) + 1;

  sanvik::sanvikblokk record;
  record.word = "kalad";
  for (auto _ : state) {
    engine.analyse_inflection(record);
    benchmark::DoNotOptimize(engine.output_buffer.data());
  }
  state.counters["items"] = static_cast<double>(items);
  state.counters["per_item"] = benchmark::Counter(
      static_cast<double>(items) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InflectWithLongTypeList)
    ->ArgName("type_list_bytes")
    ->Arg(5)
    ->Arg(128000)
    ->Arg(1280000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
