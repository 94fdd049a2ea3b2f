// The six exports of libsanvik.so and the process-wide engine behind them.
//
// The engine is built when the host loads the library (the library start:
// every data file is read then) and destroyed when the host unloads it. A
// start that fails (memory exhausted) cannot make the host's load fail: the
// reason goes to standard error, and the library stays loaded with no
// engine, answering the empty text to every word and ignoring the setters.
//
// No C++ exception leaves the library. The engine turns an analysis step
// that fails into a shorter answer itself; what fails outside those steps
// (memory exhausted while the input is copied, the result cached or the
// answer built) is caught here: the call answers the empty text, as the
// library does when it cannot answer at all, the per-call flags are reset
// as after a failed step, a cache the failure may have left half written is
// emptied, and `busy` is cleared, so the next call is answered normally.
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
  } catch (...) {
    std::fprintf(stderr, "sanvik: the library could not start\n");
    engine = nullptr;
  }
}

__attribute__((destructor)) void sanvik_exit() {
  delete engine;
  engine = nullptr;
}

// What a failed call of `analyys` leaves behind: the empty answer, in the
// caller's buffer and for "?", and an engine ready for the next call. The
// result cache is emptied, since the failure may have come while an entry
// was half stored: its word with another word's answer. None of this
// allocates.
void answer_failed_analysis(char* buffer, int32_t size) {
  engine->output_buffer.clear();
  engine->reset_call_flags();
  engine->clear_result_cache();
  engine->busy = 0;
  sanvik::Engine::copy_to_caller("", buffer, size);
}

// What a failed call of `tyybituvastus` leaves behind: the empty answer and
// an empty type cache (a slot changes only once both its texts are made,
// type_cache.cc, so this only makes sure no slot the failure came near
// stays). `busy` and `output_buffer` are not its own.
void answer_failed_type_request(char* buffer, int32_t size) {
  engine->type_cache = sanvik::TypeCache();
  sanvik::Engine::copy_to_caller("", buffer, size);
}

// A setter only stores a value and empties the result cache; it is guarded
// all the same, so that no export throws whatever the engine's members do.
void apply_setting(void (sanvik::Engine::*setter)(std::int32_t), std::int32_t value) {
  if (engine == nullptr) return;
  try {
    (engine->*setter)(value);
  } catch (...) {
  }
}

}  // namespace

extern "C" {

void analyys(char* buffer, int32_t size) {
  if (engine == nullptr) {
    sanvik::Engine::copy_to_caller("", buffer, size);
    return;
  }
  try {
    engine->analyys(buffer, size);
  } catch (...) {
    answer_failed_analysis(buffer, size);
  }
}

void tyybituvastus(char* buffer, int32_t size) {
  if (engine == nullptr) {
    sanvik::Engine::copy_to_caller("", buffer, size);
    return;
  }
  try {
    engine->tyybituvastus(buffer, size);
  } catch (...) {
    answer_failed_type_request(buffer, size);
  }
}

void sea_vxljundvorm(int32_t n) { apply_setting(&sanvik::Engine::sea_vxljundvorm, n); }

void sea_sqnastikuga(int32_t flag) { apply_setting(&sanvik::Engine::sea_sqnastikuga, flag); }

void sea_tuletusega(int32_t flag) { apply_setting(&sanvik::Engine::sea_tuletusega, flag); }

void sea_liitsqna(int32_t flag) { apply_setting(&sanvik::Engine::sea_liitsqna, flag); }

}  // extern "C"
