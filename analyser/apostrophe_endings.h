// The endings that may follow an apostrophe or a hyphen, read from
// "yla-tab.": one row per line, the ending before the first comma and the
// form code after it. The apostrophe and hyphen paths look them up; the
// other two inflection tables are in form_table.h and form_exceptions.h.
#ifndef ANALYSER_APOSTROPHE_ENDINGS_H_
#define ANALYSER_APOSTROPHE_ENDINGS_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sanvik {

struct yk_line {
  std::string ending;     // "0" means no ending; empty in unfilled rows
  std::string form_code;
};

class ApostropheEndings {
 public:
  static constexpr int kCapacity = 200;

  // Empties every row.
  void clear();
  // Fills rows 1, 2, ... from the lines of "yla-tab.": each line trimmed;
  // empty lines and lines beginning with '#' or ';' skipped; a line that
  // begins with ',' read with "0" in front; the ending is the text before
  // the first comma, the form code the rest after it (a line without a comma
  // gives an empty ending, which no lookup finds). Rows past 200 are dropped.
  void read_lines(const std::vector<std::string>& lines);

  // Rows numbered from 1.
  const yk_line& row(int n) const { return rows_[n - 1]; }
  const std::array<yk_line, kCapacity>& rows() const { return rows_; }

 private:
  std::array<yk_line, kCapacity> rows_;
};

// Bytes 0x00 to 0x20 taken off both ends (the trimming of the data files).
std::string_view trim_data_line(std::string_view line);

// Whether a data-file line is passed over: empty, or a comment ('#' or ';'
// first).
inline bool empty_or_comment(std::string_view line) {
  return line.empty() || line[0] == '#' || line[0] == ';';
}

}  // namespace sanvik

#endif  // ANALYSER_APOSTROPHE_ENDINGS_H_
