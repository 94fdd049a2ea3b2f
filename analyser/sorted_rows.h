// A fixed-capacity table of rows kept sorted by their `key` while it is
// filled: the shape of the form exceptions (form_exceptions.h) and the
// derivation exceptions (derivation_tables.h), whose lookups and sorted
// files rely on it. The rows live on the heap; unfilled rows are `Row()`.
//
// A sorted file stands in for its sources at every later load, so it is
// written only when each row will come back from it exactly as it is here.
#ifndef ANALYSER_SORTED_ROWS_H_
#define ANALYSER_SORTED_ROWS_H_

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analyser/apostrophe_endings.h"
#include "platform/data_lines.h"

namespace sanvik {

// Whether `row`, stored in a sorted file as `line` (its serialisation,
// without a line end) with CR LF after it, comes back as the same row at a
// later load: the line read by the data-file rules (data_lines.h: LF ends a
// line, CR is dropped, 0x1A at a line's start ends the file) must come back
// as exactly one line, and `parse` of that line trimmed (trim_data_line)
// must equal `row`. A field holding a comma, CR or LF, a line that would
// begin with 0x1A, or bytes at the line's ends that trimming takes off
// cannot be stored.
template <typename Row, typename Parse>
bool reads_back_as_written(const Row& row, const std::string& line, Parse parse) {
  const std::vector<std::string> back = platform::SplitDataLines(line + "\r\n");
  return back.size() == 1 && parse(trim_data_line(back[0])) == row;
}

// Where a sorted file lies: beside the source it was made from, the
// source's extension replaced by ".srt" ("form.exc" gives "form.srt",
// "der.exc" "der.srt").
inline std::string sorted_file_beside(const std::string& source_path) {
  const std::size_t slash = source_path.rfind('/');
  std::size_t dot = source_path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    dot = source_path.size();
  }
  return source_path.substr(0, dot) + ".srt";
}

template <typename Row, int Capacity>
class SortedRows {
 public:
  static constexpr int kCapacity = Capacity;

  SortedRows() : rows_(std::make_unique<std::array<Row, Capacity>>()) {}

  // Empties every row.
  void clear() {
    for (Row& row : *rows_) row = Row();
    filled_ = 0;
  }
  // Number of rows filled.
  int filled() const { return filled_; }
  bool full() const { return filled_ == kCapacity; }

  // Appends a row and moves it up before every row with a greater key, so
  // the table stays sorted and equal keys keep their reading order. Answers
  // false (nothing stored) when the table is full.
  bool insert_sorted(Row row) {
    if (full()) return false;
    std::array<Row, Capacity>& rows = *rows_;
    int n = filled_++;
    rows[n] = std::move(row);
    while (n > 0 && rows[n].key < rows[n - 1].key) {
      std::swap(rows[n], rows[n - 1]);
      --n;
    }
    return true;
  }
  // Appends a row as it comes (a sorted file). False when full.
  bool append(Row row) {
    if (full()) return false;
    (*rows_)[filled_++] = std::move(row);
    return true;
  }

  // Rows numbered from 1.
  const Row& row(int n) const { return (*rows_)[n - 1]; }

  // The sorted file's contents: `to_line` of every filled row, CR LF after
  // each. nullopt when some row would not read back as written (`parse` is
  // the file's line reader), or is free (`is_free`): a free row ends every
  // scan here but is never stored, so a later load would see past it.
  template <typename ToLine, typename Parse, typename IsFree>
  std::optional<std::string> sorted_file_contents(ToLine to_line, Parse parse,
                                                  IsFree is_free) const {
    std::string contents;
    for (int n = 1; n <= filled_; ++n) {
      if (is_free(row(n))) return std::nullopt;
      const std::string line = to_line(row(n));
      if (!reads_back_as_written(row(n), line, parse)) return std::nullopt;
      contents += line;
      contents += "\r\n";
    }
    return contents;
  }

 protected:
  std::unique_ptr<std::array<Row, Capacity>> rows_;
  int filled_ = 0;
};

}  // namespace sanvik

#endif  // ANALYSER_SORTED_ROWS_H_
