// The two C exports of libquolder.so and the process-wide engine behind
// them. The engine starts when the host loads the library; a failed start
// is reported on standard error and leaves the library disabled, answering
// "#" to every call, since an ELF library cannot make the host's load fail.
// No C++ exception leaves the library: a call that fails (memory
// exhausted) answers "#", the answer of a word the library cannot mark.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "stress/engine.h"
#include "stress/outside_binding.h"
#include "stress/quolder.h"

namespace {

struct Library {
  quolder::QuolderEngine engine{quolder::LinkedOutsideLibraries()};
  bool enabled = false;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

constexpr char kNoAnswer[] = "#";

void ReportDisabled(const char* reason) {
  std::fprintf(stderr, "quolder: %s; the library is disabled and answers \"#\"\n", reason);
}

// `quolder_main`: runs while the host loads the library.
__attribute__((constructor)) void StartLibrary() {
  try {
    Library& library = TheLibrary();
    if (std::optional<std::string> error = library.engine.Start()) {
      ReportDisabled(error->c_str());
      return;
    }
    library.enabled = true;
  } catch (const std::exception& error) {
    ReportDisabled(error.what());
  } catch (...) {
    ReportDisabled("the start failed");
  }
}

// Computes the answer for the input in `buffer` and writes it back, never
// more than QUOLDER_ANSWER_CAPACITY bytes with the NUL.
void Answer(char* buffer, bool forms_only) {
  if (buffer == nullptr) return;
  try {
    std::string input(buffer, strnlen(buffer, QUOLDER_ANSWER_CAPACITY));
    Library& library = TheLibrary();
    std::string answer = library.enabled ? library.engine.process_word(input) : kNoAnswer;
    if (forms_only) {
      size_t space = answer.find(' ');
      if (space != std::string::npos && space > 0) answer.resize(space);
    }
    if (answer.size() > QUOLDER_ANSWER_CAPACITY - 1) answer.resize(QUOLDER_ANSWER_CAPACITY - 1);
    std::memcpy(buffer, answer.c_str(), answer.size() + 1);
  } catch (...) {
    // Nothing was written yet: the caller gets a whole answer or this one.
    std::memcpy(buffer, kNoAnswer, sizeof kNoAnswer);
  }
}

}  // namespace

extern "C" void stress_with_rule(char* buffer) { Answer(buffer, false); }

extern "C" void stress(char* buffer) { Answer(buffer, true); }
