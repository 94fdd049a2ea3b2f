// The six exports of libsanvik.so and the process-wide engine behind them.
//
// The engine is built when the host loads the library (the library start:
// every data file is read then) and destroyed when the host unloads it. A
// start that fails (memory exhausted) cannot make the host's load fail: the
// reason goes to standard error, and the library stays loaded with no
// engine, answering the empty text to every word and ignoring the setters.
#include <cstdio>
#include <exception>

#include "analyser/engine.h"
#include "analyser/outside_binding.h"
#include "analyser/sanvik.h"

namespace {

sanvik::Engine* engine = nullptr;

// FindTypes of kindscan and CreateLemma of Stems, as the engine calls them.
// Made on first use, so it exists before the library start uses it whatever
// order the start-up hooks run in.
sanvik::OutsideServices* outside_libraries() {
  static sanvik::OutsideLibraries libraries;
  return &libraries;
}

__attribute__((constructor)) void sanvik_main() {
  try {
    sanvik::EngineSetup setup = sanvik::EngineSetup::FromEnvironment();
    setup.outside_services = outside_libraries();
    engine = new sanvik::Engine(setup);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sanvik: the library could not start: %s\n", error.what());
    engine = nullptr;
  }
}

__attribute__((destructor)) void sanvik_exit() {
  delete engine;
  engine = nullptr;
}

}  // namespace

extern "C" {

void analyys(char* buffer, int32_t size) {
  if (engine == nullptr) {
    sanvik::Engine::copy_to_caller("", buffer, size);
    return;
  }
  engine->analyys(buffer, size);
}

void tyybituvastus(char* buffer, int32_t size) {
  if (engine == nullptr) {
    sanvik::Engine::copy_to_caller("", buffer, size);
    return;
  }
  engine->tyybituvastus(buffer, size);
}

void sea_vxljundvorm(int32_t n) {
  if (engine != nullptr) engine->sea_vxljundvorm(n);
}

void sea_sqnastikuga(int32_t flag) {
  if (engine != nullptr) engine->sea_sqnastikuga(flag);
}

void sea_tuletusega(int32_t flag) {
  if (engine != nullptr) engine->sea_tuletusega(flag);
}

void sea_liitsqna(int32_t flag) {
  if (engine != nullptr) engine->sea_liitsqna(flag);
}

}  // extern "C"
