// The load steps of the inflection tables: the ending table "form-tab.", the
// form exceptions of "form.exc" and "form2.exc" with their sorted copy
// "form.srt", and the endings after an apostrophe or hyphen, "yla-tab.".
// The tables themselves are form_table.h, form_exceptions.h and
// apostrophe_endings.h; the lookups the analysis makes in them are here.
#include <optional>
#include <string>
#include <vector>

#include "analyser/engine.h"
#include "analyser/stem_end.h"
#include "platform/data_lines.h"

namespace sanvik {

void Engine::load_form_exceptions() {
  const std::string sorted = resolve_data_file("form.srt");
  if (sorted.empty()) {
    log_message("Teen uue");
    build_form_exceptions();
    return;
  }
  form_exceptions.clear();
  for (const std::string& line : data_file_lines(sorted)) {
    if (form_exceptions.full()) break;
    yxtype row = parse_sorted_line(trim_data_line(line));
    // The library never writes a row without a lemma; such a line (an empty
    // one, say) can only come from an edit by hand, and taking it would end
    // every lookup at it.
    if (row.lemma.empty()) continue;
    form_exceptions.append(std::move(row));
  }
  // The lookups rely on sorted keys; a hand-edited file may have lost that.
  form_exceptions.sort_rows();
  log_capacity(FormExceptions::kCapacity, form_exceptions.filled());
}

void Engine::build_form_exceptions() {
  form_exceptions.clear();
  const std::string source = resolve_data_file("form.exc");
  if (source.empty()) return;
  // A source that is found but cannot be read gives an empty table, and no
  // sorted file is written from it: that file would stand in for the
  // sources at every later load. The same holds for "fcodes.ini", whose
  // codes convert those of "form2.exc".
  bool complete = !output_codes_read_failed;
  std::optional<std::vector<std::string>> lines = platform::ReadDataLines(source);
  if (!lines) complete = false;
  for (const std::string& raw : lines ? *lines : std::vector<std::string>()) {
    if (form_exceptions.full()) break;
    std::string_view line = trim_data_line(raw);
    if (empty_or_comment(line)) continue;
    form_exceptions.insert_sorted(parse_form_exc_line(line));
  }
  const std::string second = resolve_data_file("form2.exc");
  if (!second.empty()) {
    std::vector<FormCodeRow> codes;
    for (int row = 1; row <= OutputCodes::kRows; ++row) {
      codes.push_back({output_codes.at(row, 1), output_codes.at(row, 2), output_codes.at(row, 3)});
    }
    std::optional<std::vector<std::string>> second_lines = platform::ReadDataLines(second);
    if (!second_lines) complete = false;
    for (const std::string& raw : second_lines ? *second_lines : std::vector<std::string>()) {
      if (form_exceptions.full()) break;
      std::string_view line = trim_data_line(raw);
      if (empty_or_comment(line)) continue;
      form_exceptions.insert_sorted(parse_form2_exc_line(line, codes));
    }
  }
  log_capacity(FormExceptions::kCapacity, form_exceptions.filled());
  // Written whole or not at all, and only when every row will read back as
  // it is here; otherwise the next load builds the table from the sources
  // again and nothing else changes.
  if (!complete) return;
  if (std::optional<std::string> contents = form_exceptions.sorted_file_contents()) {
    write_file_atomically(sorted_file_beside(source), *contents);
  }
}

void Engine::load_form_table() {
  const std::string path = resolve_data_file("form-tab.");
  if (path.empty()) return;
  log_capacity(FormTable::kCapacity, form_table.read_lines(data_file_lines(path)));
  for (const std::string& target : form_table.resolve_references()) {
    log_message("vale viit formtabis: " + target);
  }
}

void Engine::load_apostrophe_endings() {
  apostrophe_endings.clear();
  const std::string path = resolve_data_file("yla-tab.");
  if (path.empty()) return;
  apostrophe_endings.read_lines(data_file_lines(path));
}

bool Engine::analyse_form_exception(sanvikblokk record) {
  // The rows are copied first: a line writer could not change the table,
  // but the lookup should not depend on that.
  std::vector<yxtype> rows;
  for (const yxtype* row : form_exceptions.find(record.word)) rows.push_back(*row);
  for (const yxtype& row : rows) {
    record.shown_stem = row.shown_stem;
    record.form_code = row.form_code;
    record.lemma = row.lemma;
    record.type_code = row.type_code;
    emit_analysis_line(record);
  }
  return !rows.empty();
}

bool Engine::form_excluded(const sanvikblokk& record) const {
  return form_exceptions.excluded(record.form_code, record.lemma, record.type_code);
}

bool Engine::match_stem_end_any(std::string_view stem, std::string_view condition) const {
  return sanvik::match_stem_end_any(stem, condition, char_classes);
}

}  // namespace sanvik
