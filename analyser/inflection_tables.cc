// The inflection tables: the ending table "form-tab.", the form exceptions
// of "form.exc" and "form2.exc" with their sorted copy "form.srt", and the
// endings after an apostrophe or hyphen, "yla-tab.".
#include "analyser/engine.h"

namespace sanvik {

namespace {
constexpr int kFormExceptionRows = 3000;
constexpr int kFormTableRows = 300;
}  // namespace

// The loaders below look their files up in their order and log what they
// log; the tables are not read yet and stay empty.
void Engine::load_form_exceptions() {
  if (!resolve_data_file("form.srt").empty()) {
    log_capacity(kFormExceptionRows, 0);
    return;
  }
  log_message("Teen uue");
  if (resolve_data_file("form.exc").empty()) return;
  resolve_data_file("form2.exc");
  log_capacity(kFormExceptionRows, 0);
}

void Engine::load_form_table() {
  if (resolve_data_file("form-tab.").empty()) return;
  log_capacity(kFormTableRows, 0);
}

void Engine::load_apostrophe_endings() { resolve_data_file("yla-tab."); }

}  // namespace sanvik
