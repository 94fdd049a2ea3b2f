// The library start and the work behind the six exports. See engine.h.
#include "analyser/engine.h"

#include <cstdlib>
#include <cstring>
#include <exception>

namespace sanvik {

namespace {

// The answer of `analyys` while another call is running.
constexpr std::string_view kBusyAnswer = "#:(";
// The input that asks for the last answer (or the start-up log) again.
constexpr std::string_view kRepeatInput = "?";
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

EngineSetup EngineSetup::FromEnvironment() {
  EngineSetup setup;
  if (const char* value = std::getenv("EST_MORPHO_DATA")) setup.data_folder_variable = value;
  return setup;
}

Engine::Engine(const EngineSetup& setup)
    : outside_services(services_or_none(setup.outside_services)),
      current_folder_(setup.current_folder),
      data_folder_variable_(setup.data_folder_variable) {
  busy = 1;
  fcodes_loaded = 0;
  load_all_data();
  output_form = 1;
  form4_selected = 0;
  dictionary_check = 0;
  derivation_enabled = 1;
  compounds_enabled = 1;
  busy = 0;
}

void Engine::copy_to_caller(std::string_view text, char* buffer, std::int32_t size) {
  const std::size_t capacity = static_cast<std::uint32_t>(size) & 0xFFFFu;
  if (capacity == 0) return;
  const std::size_t length = text.size() < capacity - 1 ? text.size() : capacity - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

void Engine::analyys(char* buffer, std::int32_t size) {
  if (busy) {
    // Written by the buffer contract like every other answer, so not even
    // this short answer reaches past the size the caller gave.
    copy_to_caller(kBusyAnswer, buffer, size);
    return;
  }
  busy = 1;
  const std::string word(buffer);
  if (word == kRepeatInput) {
    copy_to_caller(output_buffer, buffer, size);
    busy = 0;
    return;
  }
  output_buffer.clear();
  if (int entry = result_cache.find_cached_result(word); entry != 0) {
    output_buffer = result_cache.cached_result(entry);
  } else {
    open_answer();
    bool complete = true;
    try {
      analyse_uncached(word);
    } catch (const std::exception&) {
      // A table entry no analysis step can use ended the analysis early.
      // The caller gets what was found so far (or the not-found line); the
      // answer is not cached, and the per-call flags are reset.
      reset_call_flags();
      complete = false;
    }
    if (output_buffer.empty()) {
      if (form4_selected) {
        output_buffer = "    " + word + "+0 //_Y_ ?, //" + std::string(kLineEnd);
      } else {
        output_buffer = "### " + word + std::string(kLineEnd);
      }
    }
    // Only what a caller can receive is kept, for "?" and in the cache.
    if (output_buffer.size() > answer_capacity) {
      output_buffer.resize(answer_capacity);
      output_buffer.shrink_to_fit();
    }
    if (complete) result_cache.store_result(word, output_buffer);
  }
  copy_to_caller(output_buffer, buffer, size);
  busy = 0;
}

void Engine::analyse_uncached(const std::string& word) {
  compound_prefix.clear();
  if (analyse_number(word)) return;
  std::string normalised = word;
  normalise_word(normalised);
  current_word = normalised;
  analyse_word(normalised);
  if (output_buffer.empty() && (dictionary_check || form4_selected)) {
    guess_pass = 1;
    analyse_word(normalised);
    guess_pass = 0;
  }
}

void Engine::tyybituvastus(char* buffer, std::int32_t size) {
  const std::string word(buffer);
  copy_to_caller(find_types_cached(word), buffer, size);
}

void Engine::sea_vxljundvorm(std::int32_t n) {
  if (!fcodes_loaded) return;
  const std::uint16_t form = static_cast<std::uint16_t>(static_cast<std::uint32_t>(n) + 1u);
  if (form >= 1 && form <= 4) output_form = form;
  form4_selected = output_form == 4 ? 1 : 0;
  clear_result_cache();
}

// The flag setters store the low byte as it comes: 0 is off, and every other
// value counts as on wherever a flag is tested.
void Engine::sea_sqnastikuga(std::int32_t flag) {
  dictionary_check = static_cast<std::uint8_t>(flag);
  clear_result_cache();
}

void Engine::sea_tuletusega(std::int32_t flag) {
  derivation_enabled = static_cast<std::uint8_t>(flag);
  clear_result_cache();
}

void Engine::sea_liitsqna(std::int32_t flag) {
  compounds_enabled = static_cast<std::uint8_t>(flag);
  clear_result_cache();
}

}  // namespace sanvik
