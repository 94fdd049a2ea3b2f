// Reading and applying the Stems rule table; see stems_rules.h.
#include "outside/stems/stems_rules.h"

#include <cstring>

namespace stems {
namespace {

// CR counts as a blank, so the CR of a CR LF line ends the last field instead of joining it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    // Runs of blanks never yield empty fields.
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

std::string ZeroMeansEmpty(std::string_view text) {
  // Only the whole text "0" means empty; "10" stays as written.
  return text == "0" ? std::string() : std::string(text);
}

bool ParseLine(std::string_view line, Rule& rule) {
  std::vector<std::string_view> fields = Fields(line);
  // Exactly three fields: a line such as "02 0" is rejected.
  if (fields.size() != 3) return false;
  std::string_view type = fields[0];
  // Two digits plus a subtype of 0 to 3 characters: "22b" gives type 22 and subtype "b", and "01"
  // gives type 1.
  if (type.size() < 2 || type.size() > 5) return false;
  if (type[0] < '0' || type[0] > '9' || type[1] < '0' || type[1] > '9') return false;
  rule.type_number = (type[0] - '0') * 10 + (type[1] - '0');
  rule.subtype = std::string(type.substr(2));
  rule.stem_end = ZeroMeansEmpty(fields[1]);
  std::string_view ends = fields[2];
  while (true) {
    size_t bar = ends.find('|');
    std::string_view item = ends.substr(0, bar);
    LemmaEnd lemma_end;
    // The remark runs from the first '(' to the end of the item, parentheses included: "e(harv)"
    // gives end "e" and remark "(harv)".
    size_t paren = item.find('(');
    lemma_end.end = ZeroMeansEmpty(item.substr(0, paren));
    if (paren != std::string_view::npos) lemma_end.remark = std::string(item.substr(paren));
    rule.lemma_ends.push_back(std::move(lemma_end));
    if (bar == std::string_view::npos) break;
    ends.remove_prefix(bar + 1);
  }
  return true;
}

}  // namespace

std::vector<Rule> ParseRules(std::string_view contents) {
  std::vector<Rule> rules;
  while (!contents.empty()) {
    size_t lf = contents.find('\n');
    std::string_view line = contents.substr(0, lf);
    contents.remove_prefix(lf == std::string_view::npos ? contents.size() : lf + 1);
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    // Leading blanks are skipped first, so an indented '#' line or a line of only blanks and CR is
    // passed over too; lines ParseLine refuses are dropped silently.
    if (first == line.size() || line[first] == '#') continue;
    Rule rule;
    if (ParseLine(line, rule)) rules.push_back(std::move(rule));
  }
  return rules;
}

std::vector<std::string> Candidates(const std::vector<Rule>& rules, std::string_view stem,
                                    int type_number, std::string_view subtype) {
  std::vector<std::string> candidates;
  for (const Rule& rule : rules) {
    if (rule.type_number != type_number || rule.subtype != subtype) continue;
    // The stem must keep at least one character of its own: with stem end "a", "ela" keeps "el"
    // but "a" gives nothing.
    if (stem.size() <= rule.stem_end.size()) continue;
    if (stem.substr(stem.size() - rule.stem_end.size()) != rule.stem_end) continue;
    std::string_view kept = stem.substr(0, stem.size() - rule.stem_end.size());
    for (const LemmaEnd& lemma_end : rule.lemma_ends) {
      candidates.push_back(std::string(kept) + lemma_end.end + lemma_end.remark);
    }
  }
  return candidates;
}

int WriteCandidates(const std::vector<std::string>& candidates, char* out, int capacity) {
  if (out == nullptr || capacity <= 0) return 0;
  size_t room = static_cast<size_t>(capacity) - 1;  // bytes before the NUL
  size_t used = 0;
  int written = 0;
  for (const std::string& candidate : candidates) {
    size_t need = candidate.size() + (written > 0 ? 1 : 0);
    // A candidate that does not fit is skipped rather than ending the loop, so a later shorter one
    // may still fit: at capacity 8 (room 7) "kala" uses 4, "kale(harv)" needs 11 and is skipped,
    // and "|ka" brings it to 7.
    if (used + need > room) continue;
    if (written > 0) out[used++] = '|';
    std::memcpy(out + used, candidate.data(), candidate.size());
    used += candidate.size();
    ++written;
  }
  out[used] = '\0';
  return written;
}

}  // namespace stems
