// The form exceptions: irregular word forms with their analyses, and the
// regular analyses they exclude. The rows come from "form.exc" (source rows)
// and "form2.exc" (rows written as analysis lines), kept sorted by word form
// while they are read, and are stored in the sorted file "form.srt", which
// later loads read instead (written only from sources read whole, and only
// when every row reads back from it unchanged). Inflection (inflection.cc)
// looks a word up here before it tries the ending table (form_table.h).
#ifndef ANALYSER_FORM_EXCEPTIONS_H_
#define ANALYSER_FORM_EXCEPTIONS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyser/sorted_rows.h"

namespace sanvik {

struct yxtype {
  std::string type_code;
  std::string lemma;       // empty: the row ends every forward scan
  std::string shown_stem;
  std::string key;         // the word form the row analyses
  std::string form_code;
  char flag = '\0';        // '*' makes an exclusion row

  bool operator==(const yxtype&) const = default;
};

// The three codes of one "fcodes.ini" row that turn the codes of a
// "form2.exc" line back into internal codes.
struct FormCodeRow {
  std::string_view internal;
  std::string_view form2;
  std::string_view form3;
};

// The text before the first `separator` of `rest`, taken off with it; the
// empty text, leaving `rest` alone, when there is none. The data files cut
// their fields this way, so a missing comma leaves the text for the next
// field.
std::string take_field(std::string& rest, char separator);

// Deletes the characters ' + . ? ` and @ from `field`, scanning from its
// last character to its first, at most three of them.
void strip_markers(std::string& field);

// The row of one "form.exc" line (trimmed by the caller; not a comment).
yxtype parse_form_exc_line(std::string_view line);
// The row of one "form2.exc" line, its form code turned back into the
// internal code through `codes` (the 99 rows of "fcodes.ini", in order).
yxtype parse_form2_exc_line(std::string_view line, const std::vector<FormCodeRow>& codes);
// The row of one line of the sorted file (trimmed by the caller).
yxtype parse_sorted_line(std::string_view line);
// The line of the sorted file for one row, without its line end.
std::string sorted_line(const yxtype& row);

class FormExceptions : public SortedRows<yxtype, 3000> {
 public:
  // Sorts the filled rows by key, equal keys keeping their order. Used on a
  // sorted file that was edited out of order, so the lookups stay sound.
  void sort_rows();

  // The rows whose key is `word`, in table order (the lookup of
  // `analyse_form_exception`): a halving search towards the first key not
  // smaller than `word`, with steps from 1500 down to 5, then a row-by-row
  // scan. Scans stop at a row with an empty lemma.
  std::vector<const yxtype*> find(std::string_view word) const;

  // `form_excluded`: whether the first row with this form code, lemma and
  // type code is an exclusion row ('*'). Rows are taken in table order up to
  // the first one with an empty lemma.
  bool excluded(std::string_view form_code, std::string_view lemma,
                std::string_view type_code) const;

  // "form.srt" (sorted_file_contents of sorted_rows.h): nullopt when a row
  // cannot be stored so that a later load reads it back as it is here, or
  // has no lemma. Such a table is kept in memory only, and the next load
  // builds it from the sources again.
  std::optional<std::string> sorted_file_contents() const;
};

// Writes `contents` to `path` so that the file is either complete or absent:
// into a temporary file beside it, then renamed over `path`. On any failure
// the temporary file is removed and `path` is left as it was; answers false.
bool write_file_atomically(const std::string& path, std::string_view contents);

}  // namespace sanvik

#endif  // ANALYSER_FORM_EXCEPTIONS_H_
