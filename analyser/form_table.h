// The ending table, read from "form-tab.": which endings exist, with which
// form code, after which stem ends (stem_end.h), for which inflection types.
// Inflection (inflection.cc) tries every row whose ending fits a split of
// the word. The exception table is form_exceptions.h.
#ifndef ANALYSER_FORM_TABLE_H_
#define ANALYSER_FORM_TABLE_H_

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sanvik {

// The type items of one type list: the texts between its commas, so a list
// with k commas has k + 1 items (the empty list one empty item).
using TypeItems = std::vector<std::string>;

TypeItems split_type_list(std::string_view type_list);

// `items` without the repeats of an item, in order of first occurrence.
TypeItems items_without_repeats(const TypeItems& items);

// The same, shared: `items` itself when nothing repeats.
std::shared_ptr<const TypeItems> distinct_type_items(const std::shared_ptr<const TypeItems>& items);

struct formtyyp {
  std::string ending;               // "0": the stem is the whole word
  std::string form_code;
  std::string condition;            // stem-end condition; empty fits every stem
  std::string reference_form_code;  // used while references are resolved
  // The comma-separated type items. A row that refers to another shares
  // that row's text rather than holding a copy, so a long list that many
  // rows refer to is held once.
  std::shared_ptr<const std::string> type_list = std::make_shared<const std::string>();
  // `type_list` split once, when the table is read: inflection walks these
  // for every word whose split fits the row, and splitting a long list anew
  // each time would cost its length for every item. Shared like the text.
  std::shared_ptr<const TypeItems> type_items = std::make_shared<const TypeItems>();
  // `type_items` with every item after its first occurrence left out, in
  // order (the same list when none repeats). A compound's first part is
  // analysed only for its distinct analyses, and an item tried again gives
  // the same ones: a row of 10,000 equal items that 299 rows refer to is
  // then walked 300 times, not 3,000,000.
  std::shared_ptr<const TypeItems> distinct_type_items = type_items;
};

class FormTable {
 public:
  static constexpr int kCapacity = 300;

  // Reads the lines of "form-tab." into rows 1, 2, ... (at most 300) and
  // empties every row after the last one filled. Lines are used as read,
  // untrimmed; empty lines and lines beginning with ';' are skipped ('#'
  // starts no comment here); a line beginning with ',' is read with "0" in
  // front. The ending, form code and condition are each the text before the
  // next comma, taken off with it; with no comma left the field is empty and
  // the text stays for the next one. The type list is what remains, and is
  // split into its items. Answers the number of rows filled.
  int read_lines(const std::vector<std::string>& lines);

  // Replaces every reference type list ("=ending,form code", "=,form code"
  // for the ending "0") by the type list that the first row with that ending
  // and form code holds at that moment, rows 1 to 300 in order. Answers the
  // target ending of every reference that found no row, in order; such a row
  // keeps its reference text as its type list (and that text's items).
  std::vector<std::string> resolve_references();

  // Rows numbered from 1; readers stop at the first row with an empty ending.
  const formtyyp& row(int n) const { return rows_[n - 1]; }

 private:
  std::array<formtyyp, kCapacity> rows_;
};

}  // namespace sanvik

#endif  // ANALYSER_FORM_TABLE_H_
