// "form-tab."; see form_table.h.
#include "analyser/form_table.h"

#include <string_view>
#include <unordered_set>
#include <utility>

namespace sanvik {
namespace {

// The text before the first comma of `rest`, taken off with its comma; the
// empty text, leaving `rest` alone, when there is no comma.
std::string take_comma_field(std::string& rest) {
  // "ab,c" gives "ab" and leaves "c"; "abc" gives "" and leaves "abc" for the type list.
  size_t comma = rest.find(',');
  if (comma == std::string::npos) return std::string();
  std::string field = rest.substr(0, comma);
  rest.erase(0, comma + 1);
  return field;
}

}  // namespace

TypeItems split_type_list(std::string_view type_list) {
  TypeItems items;
  for (;;) {
    const size_t comma = type_list.find(',');
    // With no comma, substr takes the rest, so the last item is added before returning: "1,,2"
    // gives "1", "", "2", and "" gives one empty item.
    items.emplace_back(type_list.substr(0, comma));
    if (comma == std::string_view::npos) return items;
    type_list.remove_prefix(comma + 1);
  }
}

TypeItems items_without_repeats(const TypeItems& items) {
  // The set holds views of the strings in `items`, which outlive it, so repeats are found without
  // copying text.
  std::unordered_set<std::string_view> seen;
  TypeItems distinct;
  for (const std::string& item : items) {
    if (seen.insert(item).second) distinct.push_back(item);
  }
  return distinct;
}

std::shared_ptr<const TypeItems> distinct_type_items(const std::shared_ptr<const TypeItems>& items) {
  TypeItems distinct = items_without_repeats(*items);
  // Equal sizes mean no item repeats, so the same shared list is returned and no second copy is
  // held.
  if (distinct.size() == items->size()) return items;
  return std::make_shared<const TypeItems>(std::move(distinct));
}

int FormTable::read_lines(const std::vector<std::string>& lines) {
  int filled = 0;
  for (const std::string& raw : lines) {
    if (filled == kCapacity) break;
    if (raw.empty() || raw[0] == ';') continue;
    std::string rest = raw;
    // A leading comma means an empty ending; it is stored as "0", the ending given to a word whose
    // stem is the whole word.
    if (rest[0] == ',') rest = "0" + rest;
    formtyyp& row = rows_[filled++];
    row.ending = take_comma_field(rest);
    row.form_code = take_comma_field(rest);
    row.condition = take_comma_field(rest);
    // Until references are resolved, each row's reference code is its own form code.
    row.reference_form_code = row.form_code;
    row.type_items = std::make_shared<const TypeItems>(split_type_list(rest));
    row.distinct_type_items = distinct_type_items(row.type_items);
    row.type_list = std::make_shared<const std::string>(std::move(rest));
  }
  // Only the endings of the later rows are cleared; that is enough, since readers stop at the
  // first empty ending.
  for (int n = filled; n < kCapacity; ++n) rows_[n].ending.clear();
  return filled;
}

std::vector<std::string> FormTable::resolve_references() {
  std::vector<std::string> unresolved;
  for (formtyyp& row : rows_) {
    if (row.type_list->empty() || (*row.type_list)[0] != '=') continue;
    std::string text = row.type_list->substr(1);
    if (!text.empty() && text[0] == ',') text = "0" + text;
    std::string target_ending = text;
    size_t comma = text.find(',');
    if (comma != std::string::npos) {
      target_ending = text.substr(0, comma);
      row.reference_form_code = text.substr(comma + 1);
    } else {
      row.reference_form_code = text;
    }
    const formtyyp* target = nullptr;
    // Rows earlier in this pass are already resolved, so a reference to an earlier reference row
    // gets that row's final list, while a later one still holds its "=" text.
    for (const formtyyp& candidate : rows_) {
      if (candidate.ending == target_ending && candidate.form_code == row.reference_form_code) {
        target = &candidate;
        break;
      }
    }
    if (target != nullptr) {
      row.type_list = target->type_list;
      row.type_items = target->type_items;
      row.distinct_type_items = target->distinct_type_items;
    } else {
      // The row keeps its "=" list and the items split from it; inflect_with_type skips such items
      // because they do not begin with two digits.
      unresolved.push_back(target_ending);
    }
  }
  return unresolved;
}

}  // namespace sanvik
