// The derivation tables (derivation_tables.h) and their load steps: "der.srt"
// when it is there, else "der.exc" (and "der.srt" written from it), then
// "der-tab.".
#include "analyser/derivation_tables.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analyser/engine.h"
#include "analyser/form_exceptions.h"
#include "analyser/form_table.h"
#include "platform/data_lines.h"

namespace sanvik {

namespace {

// A rule's condition holds its tail after the first '-'.
constexpr char kTailMark = '-';

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

drtype parse_der_exc_line(std::string_view line) {
  drtype row;
  std::string rest(line);
  row.flag = line.empty() ? '\0' : line.back();
  row.base_type = take_field(rest, ',');
  row.base_lemma = take_field(rest, ',');
  strip_markers(row.base_lemma);
  // Byte order, not the numeric range 27 to 40 of the analysis: every type
  // text from "27" up gets "ma".
  if (row.base_type >= "27") row.base_lemma += "ma";
  std::string shown = take_field(rest, ',');
  strip_markers(shown);
  row.shown_base = shown.substr(0, shown.find('['));
  for (char c : shown) {
    if (c != '\'' && c != '[' && c != ']') row.key.push_back(c);
  }
  row.label = take_field(rest, ',');
  return row;
}

drtype parse_der_srt_line(std::string_view line) {
  drtype row;
  std::string rest(line);
  row.base_type = take_field(rest, ',');
  row.base_lemma = take_field(rest, ',');
  row.shown_base = take_field(rest, ',');
  row.key = take_field(rest, ',');
  const bool fifth = rest.find(',') != std::string::npos;
  row.label = take_field(rest, ',');
  row.flag = fifth && !rest.empty() ? rest[0] : '\0';
  return row;
}

std::string der_srt_line(const drtype& row) {
  std::string line = row.base_type + "," + row.base_lemma + "," + row.shown_base + "," +
                     row.key + "," + row.label + ",";
  if (row.flag != '\0') line.push_back(row.flag);
  return line;
}

bool reads_back_as_written(const drtype& row) {
  return reads_back_as_written(row, der_srt_line(row), parse_der_srt_line);
}

const drtype* DerivationExceptions::find(std::string_view lemma) const {
  for (const drtype& row : *rows_) {
    if (row.base_lemma.empty()) break;
    if (row.key == lemma) return &row;
  }
  return nullptr;
}

bool DerivationExceptions::excluded(std::string_view label, std::string_view base_type,
                                    std::string_view base_lemma) const {
  for (const drtype& row : *rows_) {
    if (row.base_lemma.empty()) break;
    if (row.label == label && row.base_type == base_type && row.base_lemma == base_lemma) {
      return row.flag == '*';
    }
  }
  return false;
}

std::optional<std::string> DerivationExceptions::sorted_file_contents() const {
  return SortedRows::sorted_file_contents(der_srt_line, parse_der_srt_line,
                                          [](const drtype& row) { return row.base_lemma.empty(); });
}

DerivationTypeList parse_derivation_type_list(std::string_view type_list) {
  DerivationTypeList parsed;
  const size_t percent = type_list.find('%');
  if (percent == std::string_view::npos || type_list[0] == '=') return parsed;
  const std::string_view items = type_list.substr(0, percent);
  if (!items.empty() && items.back() != ',') return parsed;
  if (percent + 1 == type_list.size()) return parsed;
  // Every item ends with its ','; the items are cut in one pass, without
  // taking each off the front of the rest, which would cost a long list's
  // length for every item.
  for (size_t start = 0; start < items.size();) {
    const size_t comma = items.find(',', start);
    const std::string_view item = items.substr(start, comma - start);
    if (item.size() >= 2 && is_digit(item[0]) && is_digit(item[1])) {
      parsed.type_items.emplace_back(item);
    }
    start = comma + 1;
  }
  parsed.part_of_speech = type_list[percent + 1];
  std::vector<std::string> distinct = items_without_repeats(parsed.type_items);
  if (distinct.size() < parsed.type_items.size()) parsed.items_without_repeats = std::move(distinct);
  return parsed;
}

void DerivationRules::clear() {
  rules_.clear();
  by_suffix_.clear();
}

void DerivationRules::read_lines(const std::vector<std::string>& lines) {
  clear();
  std::vector<std::string> written;  // the rules' type lists as written
  for (const std::string& raw : lines) {
    const std::string_view line = trim_data_line(raw);
    if (empty_or_comment(line)) continue;
    derrectype rule;
    std::string rest(line);
    rule.suffix = take_field(rest, ',');
    rule.label = take_field(rest, ',');
    rule.condition = take_field(rest, ',');
    written.push_back(std::move(rest));
    rules_.push_back(std::move(rule));
  }
  // The tail is kept whole, however long: a base and tail too long for the
  // lemma service's stem buffer are skipped when the rule is applied.
  for (derrectype& rule : rules_) {
    const size_t mark = rule.condition.find(kTailMark);
    if (mark == std::string::npos) continue;
    rule.tail = rule.condition.substr(mark + 1);
    rule.condition.erase(mark);
  }
  const std::vector<int> taken_from = resolve_references(written);
  std::vector<int> first_user(rules_.size(), -1);  // the first rule holding that list
  for (int n = 0; n < static_cast<int>(rules_.size()); ++n) {
    const int from = taken_from[n];
    if (first_user[from] < 0) {
      first_user[from] = n;
      rules_[n].items =
          std::make_shared<const DerivationTypeList>(parse_derivation_type_list(written[from]));
      rules_[n].type_list = std::make_shared<const std::string>(std::move(written[from]));
    } else {
      rules_[n].items = rules_[first_user[from]].items;
      rules_[n].type_list = rules_[first_user[from]].type_list;
    }
    by_suffix_[rules_[n].suffix].push_back(n);
  }
}

const std::vector<int>& DerivationRules::with_suffix(const std::string& suffix) const {
  static const std::vector<int> none;
  auto found = by_suffix_.find(suffix);
  return found == by_suffix_.end() ? none : found->second;
}

std::vector<int> DerivationRules::resolve_references(const std::vector<std::string>& written) const {
  const int count = static_cast<int>(rules_.size());
  // Each step of a scan is a look-up of the next rule after the scan's
  // position with the current list as its reference text.
  std::unordered_map<std::string, std::vector<int>> by_reference;
  for (int n = 0; n < count; ++n) {
    by_reference["=" + rules_[n].suffix + "," + rules_[n].label].push_back(n);
  }
  auto next_match = [&by_reference](const std::string& list, int position) {
    if (list.empty() || list[0] != '=') return -1;
    auto found = by_reference.find(list);
    if (found == by_reference.end()) return -1;
    auto after = std::upper_bound(found->second.begin(), found->second.end(), position);
    return after == found->second.end() ? -1 : *after;
  };
  // Once a scan reaches a rule below the one being finished, it takes that
  // rule's list as written, and every rule after it is still as written
  // too: where the scan ends depends on that rule alone. `ends_with[n]` is
  // the rule whose written list such a scan ends with; taking it at once
  // keeps a long chain of references down the file from costing its length
  // again for every rule in it.
  std::vector<int> ends_with(count);
  for (int n = count - 1; n >= 0; --n) {
    const int next = next_match(written[n], n);
    ends_with[n] = next < 0 ? n : ends_with[next];
  }
  // Above the rule being finished every rule holds its finished list, so
  // once a scan has taken the list of a rule k above, where it goes next
  // depends on k alone: to `after_copy[k]`, the first rule after k whose
  // reference is k's finished list. Those steps form chains down the file;
  // `chain_parent` joins a rule to its next step once that step lies above
  // the rule being finished, and its root is then the last rule above from
  // which the scan copies. So a chain through many rules above (rules that
  // all share one unresolved reference, say) is walked once, not again for
  // every rule below it.
  std::vector<int> after_copy(count, -1);
  std::vector<int> chain_parent(count);
  std::vector<std::vector<int>> waiting_for(count);
  for (int n = 0; n < count; ++n) chain_parent[n] = n;
  auto chain_root = [&chain_parent](int k) {
    int root = k;
    while (chain_parent[root] != root) root = chain_parent[root];
    while (chain_parent[k] != root) k = std::exchange(chain_parent[k], root);
    return root;
  };
  std::vector<int> taken_from(count);
  for (int n = 0; n < count; ++n) {
    // The rule's own list is the scan's current list; a match on the rule
    // itself leaves it as it is.
    int taken = n;
    int position = next_match(written[taken], -1);
    if (position >= 0 && position < n) {
      const int last_above = chain_root(position);
      taken = taken_from[last_above];
      position = after_copy[last_above];  // n, a rule below, or none
    }
    if (position == n) position = next_match(written[taken], n);
    if (position > n) taken = ends_with[position];
    taken_from[n] = taken;

    after_copy[n] = next_match(written[taken], n);
    if (after_copy[n] >= 0) waiting_for[after_copy[n]].push_back(n);
    for (int k : waiting_for[n]) chain_parent[k] = n;
    std::vector<int>().swap(waiting_for[n]);
  }
  return taken_from;
}

void Engine::load_derivation_exceptions() {
  const std::string sorted = resolve_data_file("der.srt");
  if (sorted.empty()) {
    log_message("Teen uue");
    build_derivation_exceptions();
    return;
  }
  derivation_exceptions.clear();
  for (const std::string& raw : data_file_lines(sorted)) {
    if (derivation_exceptions.full()) break;
    const std::string_view line = trim_data_line(raw);
    if (line.empty()) continue;
    drtype row = parse_der_srt_line(line);
    // The library writes no row without a base lemma; such a line can only
    // come from an edit by hand, and as a free row it would end every
    // search of the table there.
    if (row.base_lemma.empty()) continue;
    derivation_exceptions.append(std::move(row));
  }
  log_capacity(DerivationExceptions::kCapacity, derivation_exceptions.filled());
}

void Engine::build_derivation_exceptions() {
  derivation_exceptions.clear();
  const std::string source = resolve_data_file("der.exc");
  if (source.empty()) return;
  // A source that is found but cannot be read gives an empty table and no
  // "der.srt": that file stands in for "der.exc" at every later load.
  const std::optional<std::vector<std::string>> lines = platform::ReadDataLines(source);
  for (const std::string& raw : lines ? *lines : std::vector<std::string>()) {
    if (derivation_exceptions.full()) break;
    const std::string_view line = trim_data_line(raw);
    if (empty_or_comment(line)) continue;
    drtype row = parse_der_exc_line(line);
    // A row without a base lemma would be a free row in the middle of the
    // table and hide every row sorted after it.
    if (row.base_lemma.empty()) continue;
    derivation_exceptions.insert_sorted(std::move(row));
  }
  log_capacity(DerivationExceptions::kCapacity, derivation_exceptions.filled());
  // "der.srt" is written whole or not at all, and only when it will read
  // back as the rows in memory; otherwise the next load builds them again.
  if (!lines) return;
  if (std::optional<std::string> contents = derivation_exceptions.sorted_file_contents()) {
    write_file_atomically(sorted_file_beside(source), *contents);
  }
}

void Engine::load_derivation_rules() {
  derivation_rules.clear();
  const std::string path = resolve_data_file("der-tab.");
  if (path.empty()) return;
  derivation_rules.read_lines(data_file_lines(path));
}

}  // namespace sanvik
