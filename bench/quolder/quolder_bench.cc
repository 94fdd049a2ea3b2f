// stress_with_rule and stress calls per second through libquolder.so. The
// library reads its files from the working directory while it loads, so
// the benchmark moves into data/sample/ first and loads it there.
//
// The worst calls: a rule line of 60 KB (thousands of alternatives, or
// thousands of '&'-joined marks) and an input that fills the caller's
// buffer with type parts, "kala 17|17|...|17". Each is answered by a copy
// of the library loaded in a folder holding that rule file, and reports the
// peak resident memory of the whole benchmark process after its calls
// (getrusage), an upper bound for the memory of one call. Targets: under
// 50 ms and 50 MB a call.
//
//   cmake -S . -B /tmp/build-bench -DTOOLSET_BENCH=ON -DTOOLSET_TESTS=OFF
//   cmake --build /tmp/build-bench --target quolder_bench
//   /tmp/build-bench/bin/quolder_bench
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

// `piece` `count` times, with `separator` between.
std::string Repeated(const std::string& piece, size_t count, const std::string& separator) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += (i > 0 ? separator : "") + piece;
  return text;
}

// stress_with_rule of a copy of the library that loads `rule_line` as its
// only rule: a second library image with data of its own, since a library
// reads its files once, while it loads.
StressFunction LoadWithRule(const std::string& rule_line) {
  char pattern[] = "/tmp/quolder-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return nullptr;
  const std::string folder = pattern;
  std::filesystem::copy_file(QUOLDER_LIBRARY, folder + "/libquolder.so");
  std::filesystem::copy_file(SAMPLE_DIR "/chars.ini", folder + "/chars.ini");
  if (FILE* rules = std::fopen((folder + "/quolda.rul").c_str(), "wb")) {
    std::fwrite(rule_line.data(), 1, rule_line.size(), rules);
    std::fclose(rules);
  }
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  void* handle = dlopen((folder + "/libquolder.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);
  if (handle == nullptr) return nullptr;
  return reinterpret_cast<StressFunction>(dlsym(handle, "stress_with_rule"));
}

// "kala 17|17|...|17", as long as the caller's buffer allows.
std::string FullTypePartsInput() {
  std::string input = "kala 17";
  while (input.size() + 3 < QUOLDER_ANSWER_CAPACITY) input += "|17";
  return input;
}

void RunWorstCall(benchmark::State& state, const std::string& template_text) {
  StressFunction function = LoadWithRule("17\t.a\t2\t" + template_text + "\n");
  if (function == nullptr) {
    state.SkipWithError("cannot load a copy of the library");
    return;
  }
  const std::string input = FullTypePartsInput();
  std::vector<char> buffer(QUOLDER_ANSWER_CAPACITY);
  for (auto _ : state) {
    std::memcpy(buffer.data(), input.c_str(), input.size() + 1);
    function(buffer.data());
    benchmark::DoNotOptimize(buffer.data());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["rule_KB"] = static_cast<double>(template_text.size()) / 1024.0;
}

// 60 KB of alternatives: every one but the last gives the same form.
void BM_WorstRuleLineOfAlternatives(benchmark::State& state) {
  RunWorstCall(state, Repeated("1", 30720, "/") + "/2");
}

// 60 KB of marks in one alternative.
void BM_WorstRuleLineOfMarks(benchmark::State& state) {
  RunWorstCall(state, Repeated("1", 30720, "&"));
}

// 320 KB of marks in one alternative.
void BM_WorstRuleLineOfMarks320K(benchmark::State& state) {
  RunWorstCall(state, Repeated("1", 163840, "&"));
}

BENCHMARK(BM_WorstRuleLineOfAlternatives)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstRuleLineOfMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstRuleLineOfMarks320K)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
