// A fixed-capacity table of rows kept sorted by their `key` while it is
// filled: the shape of the form exceptions (form_exceptions.h) and the
// derivation exceptions (derivation_tables.h), whose lookups and sorted
// files rely on it. The rows live on the heap; unfilled rows are `Row()`.
#ifndef ANALYSER_SORTED_ROWS_H_
#define ANALYSER_SORTED_ROWS_H_

#include <array>
#include <memory>
#include <utility>

namespace sanvik {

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

 protected:
  std::unique_ptr<std::array<Row, Capacity>> rows_;
  int filled_ = 0;
};

}  // namespace sanvik

#endif  // ANALYSER_SORTED_ROWS_H_
