// The derivation tables: the derivation exceptions, read from "der.exc" and
// kept in the sorted file "der.srt" that later loads read instead, and the
// derivation rules of "der-tab.". Derivation analysis (derivation.cc) asks
// both for every lemma that inflection (inflection.cc) finds. The stem-end
// conditions of the rules are stem_end.h; the field cutting and marker
// removal are shared with the form exceptions (form_exceptions.h).
#ifndef ANALYSER_DERIVATION_TABLES_H_
#define ANALYSER_DERIVATION_TABLES_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analyser/sorted_rows.h"

namespace sanvik {

// One derivation exception: `key` is derived from `base_lemma`.
struct drtype {
  std::string base_type;   // type code of the base
  std::string base_lemma;  // empty: a free row, where every search stops
  std::string shown_base;  // the base as the derivation line shows it
  std::string key;         // the derived lemma the row analyses
  std::string label;       // the derivation label
  char flag = '\0';        // '*': exclusive for its key, excluding for its base

  bool operator==(const drtype&) const = default;
};

// The row of one "der.exc" line (trimmed by the caller; not a comment).
drtype parse_der_exc_line(std::string_view line);
// The row of one "der.srt" line (trimmed by the caller).
drtype parse_der_srt_line(std::string_view line);
// The "der.srt" line of a row, without its line end.
std::string der_srt_line(const drtype& row);
// Whether the row's "der.srt" line comes back from that file's reading
// rules (line ends, 0x1A, trimming, the comma fields) as exactly this row.
// A field that begins the line with 0x1A, holds a CR, LF or comma, or has
// bytes at the line's ends that trimming would take, cannot be stored.
bool reads_back_as_written(const drtype& row);

class DerivationExceptions : public SortedRows<drtype, 1000> {
 public:
  // The first row whose key is `lemma`, or null. Rows are taken in table
  // order up to the first free one.
  const drtype* find(std::string_view lemma) const;
  // `derivation_excluded`: whether the first row with this label, base type
  // and base lemma is flagged '*'.
  bool excluded(std::string_view label, std::string_view base_type,
                std::string_view base_lemma) const;

  // "der.srt" (sorted_file_contents of sorted_rows.h): nullopt when some
  // row would not read back as written.
  std::optional<std::string> sorted_file_contents() const;
};

// A rule's type list taken apart once, at load: the type items, each two
// digits and up to three characters of subtype, and the part-of-speech
// letter the base's type code must begin with.
struct DerivationTypeList {
  std::vector<std::string> type_items;
  char part_of_speech = '\0';  // '\0': the list yields no derivation
  // `type_items` without repeats, in order of first occurrence, when some
  // item repeats; empty otherwise (unproductive_items.h walks them).
  std::vector<std::string> items_without_repeats;
  const std::vector<std::string>& distinct_type_items() const {
    return items_without_repeats.empty() ? type_items : items_without_repeats;
  }
};

// `type_list` read in the shape NN[sss],...,%P. A list that breaks it (no
// '%', an item without the ',' after it, an unresolved '=' reference)
// yields nothing; an item that does not begin with two digits is left out;
// a list ending in '%' has no letter and yields nothing.
DerivationTypeList parse_derivation_type_list(std::string_view type_list);

// One derivation rule. The rules stand in file order; the vector's order
// is their `next` link.
struct derrectype {
  std::string suffix;     // the end of a derived lemma that the rule splits off
  std::string label;      // the derivation label
  std::string condition;  // stem-end condition on the base; empty fits all
  std::string tail;       // appended to the base to make the stem
  // `type_list` after the '=' references are resolved, and `items` that
  // list taken apart. A rule whose reference took another rule's list
  // shares it rather than holding a copy, so a long list that many rules
  // refer to is held and taken apart once.
  std::shared_ptr<const std::string> type_list = std::make_shared<const std::string>();
  std::shared_ptr<const DerivationTypeList> items = std::make_shared<const DerivationTypeList>();
};

class DerivationRules {
 public:
  // Reads the lines of "der-tab." into rules in file order and finishes
  // them. Lines are trimmed; empty lines and lines beginning with '#' or ';'
  // are skipped. The suffix, label and condition are each the text before
  // the next comma, taken off with it (with no comma left the field is
  // empty and the text stays); the type list is the rest. Finishing splits
  // the tail off the condition at its first '-' and resolves references.
  void read_lines(const std::vector<std::string>& lines);
  void clear();

  const std::vector<derrectype>& rules() const { return rules_; }
  // The numbers (from 0, in list order) of the rules with this suffix.
  const std::vector<int>& with_suffix(const std::string& suffix) const;

 private:
  // One ordered scan per rule whose list begins with '=': whenever the
  // current list is "=" + suffix + "," + label of the rule at the scan's
  // position, the list becomes a copy of that rule's list and the scan goes
  // on after it. Rules above have their finished lists; rules below still
  // hold theirs as written, and the rest of the same scan may resolve such
  // a list further. A reference that matches nothing stays as it is.
  // `written` holds the rules' lists as written; the answer is, for every
  // rule, the rule whose written list its finished list is.
  std::vector<int> resolve_references(const std::vector<std::string>& written) const;

  std::vector<derrectype> rules_;
  std::unordered_map<std::string, std::vector<int>> by_suffix_;
};

}  // namespace sanvik

#endif  // ANALYSER_DERIVATION_TABLES_H_
