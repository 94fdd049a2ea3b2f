// "fcodes.ini" and the conversion of form codes for output forms 2 to 4.
//
// Each row of the file reads, separated by commas: the form-2 code, the
// form-3 code, the internal code and the form-4 text (which may hold further
// commas). Rows fill `output_codes` from row 1; the last row always keeps its
// preset "--------", so a code of "--------" with no row of its own is found
// in the first row the file did not fill.
#include <string>

#include "analyser/engine.h"
#include "platform/data_lines.h"

namespace sanvik {

namespace {

// Bytes 0x00 to 0x20 removed at both ends.
std::string_view Trim(std::string_view line) {
  while (!line.empty() && static_cast<unsigned char>(line.front()) <= 0x20) line.remove_prefix(1);
  while (!line.empty() && static_cast<unsigned char>(line.back()) <= 0x20) line.remove_suffix(1);
  return line;
}

// Takes the text before the first ',' off the front of `rest`, with that
// comma. With no comma left the field is empty and `rest` stays as it is.
std::string TakeField(std::string_view& rest) {
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos) return std::string();
  std::string field(rest.substr(0, comma));
  rest.remove_prefix(comma + 1);
  return field;
}

}  // namespace

void Engine::load_output_codes() {
  for (auto& row : output_codes.cells) {
    for (std::string& cell : row) cell = OutputCodes::kPreset;
  }
  output_codes_read_failed = false;
  const std::string path = resolve_data_file("fcodes.ini");
  if (path.empty()) return;
  fcodes_loaded = 1;
  // A file found but unreadable counts as empty, and the failure is kept.
  const auto lines = platform::ReadDataLines(path);
  if (!lines) {
    output_codes_read_failed = true;
    return;
  }
  int filled = 0;
  for (const std::string& raw : *lines) {
    if (filled == OutputCodes::kFileRows) break;
    std::string_view rest = Trim(raw);
    if (rest.empty() || rest.front() == ';' || rest.front() == '@') continue;
    ++filled;
    output_codes.at(filled, 2) = TakeField(rest);
    output_codes.at(filled, 3) = TakeField(rest);
    output_codes.at(filled, 1) = TakeField(rest);
    output_codes.at(filled, 4) = std::string(rest);
  }
}

std::string Engine::convert_code_for_form(std::string_view code, int form) const {
  std::string_view key = code;
  std::string_view suffix;
  if (!key.empty() && key.back() == '^') {
    key.remove_suffix(1);
    if (form != 4) suffix = "^";
  }
  for (int row = 1; row <= OutputCodes::kRows; ++row) {
    if (output_codes.at(row, 1) == key) return output_codes.at(row, form) + std::string(suffix);
  }
  return std::string(code);
}

void Engine::convert_line_codes(std::string& line) const {
  if (output_form != 2 && output_form != 3) return;
  constexpr std::string_view kCodeOpening = "  (";
  std::string result;
  std::string_view rest = line;
  for (;;) {
    const std::size_t opening = rest.find(kCodeOpening);
    if (opening == std::string_view::npos) break;
    result.append(rest.substr(0, opening + kCodeOpening.size()));
    rest.remove_prefix(opening + kCodeOpening.size());
    std::size_t end = rest.find(' ');
    if (end == std::string_view::npos) end = rest.size();
    // A '^' right before the space is the clitic mark: it stays in the line.
    std::size_t code_length = end;
    if (code_length > 0 && rest[code_length - 1] == '^') --code_length;
    result.append(convert_code_for_form(rest.substr(0, code_length), output_form));
    rest.remove_prefix(code_length);
  }
  result.append(rest);
  line = std::move(result);
}

}  // namespace sanvik
