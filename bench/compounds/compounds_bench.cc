// Compound analysis: analyys with compounds on, over a copy of the bundled
// sample data with the real Stems and kindscan stand-ins, none of the words
// answered from the result cache.
//
// BM_Analyys: real compound forms (sample first parts before sample word
// forms) mixed with other word forms, or the compound forms alone, with
// generated lists of a realistic size: 10,000 first parts (the sample's
// among them), 500 forbidden and 500 allowed boundary rules. Reports words
// per second and the share of the time spent inside the two stand-ins.
//
// BM_LongWord: words built to be worst cases against first-part lists built
// to be worst cases: the time of one call.
//
//   cmake -S . -B /tmp/b -DTOOLSET_BENCH=ON && cmake --build /tmp/b --target compounds_bench
//   /tmp/b/bin/compounds_bench
#include <algorithm>
#include <cstdint>
#include <cstring>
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

constexpr int kFirstParts = 10000;
constexpr int kRulesEach = 500;
constexpr std::size_t kLongestInput = 65534;  // with its NUL, the largest buffer a caller passes

// The sample's first parts (osised.ls) and generated ones up to 10,000,
// sorted so that each first byte's entries stand together.
std::vector<std::string> FirstParts(const std::string& data, WordMaker& maker) {
  std::set<std::string> parts;
  for (const std::string& line :
       platform::ReadDataLines(data + "/osised.ls").value_or(std::vector<std::string>())) {
    if (!line.empty() && line[0] != '#') parts.insert(line);
  }
  while (parts.size() < kFirstParts) parts.insert(maker.Next());
  return std::vector<std::string>(parts.begin(), parts.end());
}

// Boundary rules of the shapes real ones have: the end of a word-like text,
// the marker, the start of another, sometimes anchored.
std::vector<std::string> Rules(char marker, WordMaker& maker) {
  std::vector<std::string> rules;
  for (int i = 0; i < kRulesEach; ++i) {
    const std::string left = maker.Next();
    const std::string right = maker.Next();
    std::string rule;
    if (i % 7 == 0) rule += '^';
    rule.append(left, left.size() - 2);
    rule += marker;
    rule.append(right, 0, 2);
    if (i % 11 == 0) rule += '$';
    rules.push_back(rule);
  }
  return rules;
}

// Sample word forms, each after the sample's real first parts: compounds
// (maja+uks, kooli+maja, raamatu+kogu, raud+tee+jaam ...) and forms no list
// makes one of.
std::vector<std::string> CompoundForms() {
  const char* first_parts[] = {"maja", "kooli", "raamatu", "raudtee", "puu", "kala", "metsa",
                               "linna", "laua", "töö", "vana", "suur", "päeva", "aja"};
  const char* tails[] = {"uks", "kogu", "jaam", "kass", "kool", "tool", "raamat", "kala",
                         "maja", "kivi", "elu", "karu", "telefon", "lennuk", "ema"};
  const char* endings[] = {"", "s", "le", "st", "ga", "d"};
  std::vector<std::string> words;
  for (const char* first : first_parts) {
    for (const char* tail : tails) {
      for (const char* ending : endings) words.push_back(platform::W(std::string(first) + tail + ending));
    }
  }
  return words;
}

// Sample stems with every ending of the sample ending table.
std::vector<std::string> OtherForms(const std::string& data) {
  std::set<std::string> endings;
  for (const std::string& line :
       platform::ReadDataLines(data + "/form-tab").value_or(std::vector<std::string>())) {
    if (!line.empty() && line[0] != ';') endings.insert(line.substr(0, line.find(',')));
  }
  const char* stems[] = {"kala", "ema", "saba", "kivi", "karu", "tibu", "tooli", "telefoni",
                         "kassi", "õpiku", "hommiku", "lennuku", "tüdruku", "ela", "kirjuta",
                         "vaata", "oota", "kuula", "ehita", "vasta", "lähe", "mehe", "inimese"};
  std::vector<std::string> words;
  for (const char* stem : stems) {
    for (const std::string& ending : endings) words.push_back(platform::W(stem) + ending);
  }
  return words;
}

// Answers every word of `words` in turn, never from the result cache; the
// iteration time is that of one word. Counts the answers that hold compound
// lines (after their header line) as "compound_answers", a share.
void AnswerInTurn(benchmark::State& state, sanvik::Engine& engine, const std::vector<std::string>& words) {
  std::vector<char> buffer(kLongestInput + 1);
  std::size_t next = 0;
  double compound_answers = 0;
  for (auto _ : state) {
    if (next == words.size()) next = 0;
    engine.clear_result_cache();
    const std::string& word = words[next++];
    std::copy(word.begin(), word.end(), buffer.begin());
    buffer[word.size()] = '\0';
    engine.analyys(buffer.data(), static_cast<std::int32_t>(buffer.size()));
    benchmark::DoNotOptimize(buffer.data());
    if (std::strstr(buffer.data(), "# ---------- ") != nullptr) ++compound_answers;
  }
  state.counters["compound_answers"] = compound_answers / static_cast<double>(state.iterations());
}

void BM_Analyys(benchmark::State& state) {
  platform::testing::TempDir dir;
  const std::string data = analyser_bench::CopySampleData(dir);
  WordMaker maker;
  WriteLines(data + "/osised.ls", FirstParts(data, maker));
  WriteLines(data + "/reeglid.ls", Rules('_', maker));
  WriteLines(data + "/kompo.ls", Rules('=', maker));

  TimedServices services;
  sanvik::Engine engine(analyser_bench::SetupWith(data, dir, services));
  engine.sea_sqnastikuga(static_cast<std::int32_t>(state.range(0)));
  std::vector<std::string> words = CompoundForms();
  if (state.range(1) == 0) {
    const std::vector<std::string> others = OtherForms(data);
    words.insert(words.end(), others.begin(), others.end());
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());

  services.spent = {};
  const Clock::time_point start = Clock::now();
  AnswerInTurn(state, engine, words);
  const Clock::duration total = Clock::now() - start;
  state.SetItemsProcessed(state.iterations());
  state.counters["words"] = static_cast<double>(words.size());
  state.counters["standin_share"] = std::chrono::duration<double>(services.spent).count() /
                                    std::chrono::duration<double>(total).count();
}
BENCHMARK(BM_Analyys)->ArgNames({"dictionary_check", "compounds_only"})->ArgsProduct({{0, 1}, {0, 1}});

// First-part lists built against the split search: the two entries of the
// exponential case; 10,000 entries a, aa, aaa, ... that all begin every run
// of a's and make each position cost its run; 10,000 entries over the
// letters a and h, every one of them up to 13 letters.
std::vector<std::string> WorstCaseList(int kind) {
  std::vector<std::string> list;
  if (kind == 0) return {"aa", "aaa", "ha", "hah"};
  if (kind == 1) {
    for (int length = 1; length <= kFirstParts; ++length) list.push_back(std::string(length, 'a'));
    return list;
  }
  for (int length = 1; list.size() < kFirstParts; ++length) {
    for (int bits = 0; bits < (1 << length) && list.size() < kFirstParts; ++bits) {
      std::string entry;
      for (int i = 0; i < length; ++i) entry += (bits >> i) & 1 ? 'h' : 'a';
      list.push_back(entry);
    }
  }
  // Grouped by first byte, in order of length within each group.
  std::stable_sort(list.begin(), list.end(), [](const std::string& x, const std::string& y) { return x[0] < y[0]; });
  return list;
}

// Words built against the search: a run of a's that every beginning splits;
// the same with "bbb" at its end, so that no split of the whole word exists;
// a long laugh.
std::string WorstCaseWord(int kind, std::size_t length) {
  switch (kind) {
    case 0:
      return std::string(length, 'a');
    case 1:
      return std::string(length - 3, 'a') + "bbb";
    default: {
      std::string laugh;
      while (laugh.size() + 2 <= length) laugh += "ha";
      return laugh;
    }
  }
}

// Arguments: the list, the word, its length, and whether the ending table
// gets a row with a type-41 item for every stem (so that every tail, however
// long, has a lemma candidate for the type service).
void BM_LongWord(benchmark::State& state) {
  platform::testing::TempDir dir;
  const std::string data = analyser_bench::CopySampleData(dir);
  WriteLines(data + "/osised.ls", WorstCaseList(static_cast<int>(state.range(0))));
  if (state.range(3) != 0) {
    std::string table = platform::testing::ReadBytes(data + "/form-tab");
    platform::testing::WriteBytes(data + "/form-tab", table + ",sg-nom--,,41\n");
  }
  TimedServices services;
  sanvik::Engine engine(analyser_bench::SetupWith(data, dir, services));
  const std::vector<std::string> words = {
      WorstCaseWord(static_cast<int>(state.range(1)), static_cast<std::size_t>(state.range(2)))};
  AnswerInTurn(state, engine, words);
}
BENCHMARK(BM_LongWord)
    ->ArgNames({"list", "word", "length", "type41"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}, {1000, static_cast<long>(kLongestInput)}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
