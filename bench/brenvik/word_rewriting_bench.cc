// Words per second through brenvik's word rewriting: the marked forms of the
// bundled pronunciation table and a few longer compounds, each rewritten
// into its word part lines, as write_word_list does for every word item.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "pipeline/brenvik/word_list.h"

namespace {

const std::vector<std::string>& Words() {
  static const std::vector<std::string> words = {
      "t:allinn", ":on", ":eesti", "p:ea+l:inn", "vana+linnas", "p:alju", "kitsaid",
      "t\xE4" "navaid", "vanu", "maju", "ja", "kirikuid", "suvel", "k:\xE4" "ivad", "s:eal",
      "tur?istid", "talvel", "l:inn", "vaiksem", "kas", "sa", "tuled", "h:omme", "k:ooli",
      "\xFCli+k:ooli", "j:uures", "s:uur", "p:ark", "te?aater", "t\xFC" "druk", "s:\xF5i",
      "\xF0okol:aadi", "k:as's", "magab", "ilus", ":ilm", "perekond", "ametl:ik",
      "kalasadamaga", "raudtee+j:aama+hoone", "\xFCli\xF5pilas+esindus", "ide:aal",
  };
  return words;
}

void BM_RewriteWord(benchmark::State& state) {
  const std::vector<std::string>& words = Words();
  std::string out;
  size_t i = 0;
  for (auto _ : state) {
    out.clear();
    brenvik::rewrite_word(words[i], out);
    benchmark::DoNotOptimize(out.data());
    if (++i == words.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("items = words");
}
BENCHMARK(BM_RewriteWord);

}  // namespace

BENCHMARK_MAIN();
