// "yla-tab."; see apostrophe_endings.h.
#include "analyser/apostrophe_endings.h"

namespace sanvik {

// The cast to unsigned char keeps bytes 0x80 and above, such as Windows-1257 letters, from
// counting as control bytes, so only tab, CR, LF, space and the other bytes up to 0x20 are taken
// off.
std::string_view trim_data_line(std::string_view line) {
  while (!line.empty() && static_cast<unsigned char>(line.front()) <= 0x20) line.remove_prefix(1);
  while (!line.empty() && static_cast<unsigned char>(line.back()) <= 0x20) line.remove_suffix(1);
  return line;
}

void ApostropheEndings::clear() {
  // A reset row has an empty ending, and a lookup never asks for one, so cleared rows match
  // nothing.
  for (yk_line& row : rows_) row = yk_line();
}

void ApostropheEndings::read_lines(const std::vector<std::string>& lines) {
  int filled = 0;
  for (const std::string& raw : lines) {
    // Once 200 rows are filled, the remaining lines are not read at all.
    if (filled == kCapacity) break;
    std::string line(trim_data_line(raw));
    if (empty_or_comment(line)) continue;
    // ",xyz" becomes "0,xyz", giving ending "0" (no ending) and form code "xyz".
    if (line[0] == ',') line = "0" + line;
    yk_line& row = rows_[filled++];
    size_t comma = line.find(',');
    if (comma == std::string::npos) {
      row.ending.clear();
      row.form_code = line;
    } else {
      row.ending = line.substr(0, comma);
      row.form_code = line.substr(comma + 1);
    }
  }
}

}  // namespace sanvik
