// The compound boundary rules and the tail check: the short tails of
// "fonoer.ls" and the rule files "erandid.ls", "reeglid.ls" and "kompo.ls".
// See compound_rules.h.
#include "analyser/compound_rules.h"

#include <algorithm>

#include "analyser/apostrophe_endings.h"
#include "analyser/engine.h"

namespace sanvik {

namespace {

// The tails accepted when there is no "fonoer.ls", in this order.
constexpr std::array<std::string_view, 12> kBuiltInTails = {
    "ei", "ea", "au", "\xF5" "e", "ao", "oa", "eo", "\xE4i", "\xF5u", "\xF6\xF6", "mis", "kus"};

// The vowel shapes of three to five bytes that are no tail.
constexpr std::array<std::string_view, 5> kRejectedShapes = {"CCW", "CCCW", "CWC", "CCWC", "CCCWC"};

// A line of a rule file that ends the file.
constexpr std::string_view kEndOfRules = "*****";

// These four markers are skipped by both matchers and erased from the matched copies of the rules.
bool is_marker(char byte) { return byte == '+' || byte == '=' || byte == '?' || byte == '_'; }

// Whether one word byte matches one pattern byte that is no marker.
bool pattern_byte_matches(unsigned char pattern_byte, unsigned char word_byte,
                          const common::CharClassTable& classes) {
  // A class letter matches only the members of its class, never itself as a literal byte, unless
  // it is a member.
  if (classes.IsClassLetter(pattern_byte)) return classes.Contains(pattern_byte, word_byte);
  return pattern_byte == '.' || pattern_byte == word_byte;
}

bool skipped_rule_line(std::string_view line) {
  return empty_or_comment(line) || line[0] == '[';
}

// This is a prefix test, so "******" also ends the file, and lines shorter than five bytes never
// do.
bool ends_rules(std::string_view line) { return line.substr(0, kEndOfRules.size()) == kEndOfRules; }

// Both sides of `rule` match at the boundary before `position`.
bool rule_matches(const ls_reeglityyp& rule, std::string_view word, std::size_t position,
                  const common::CharClassTable& classes) {
  // `position` is the tail's first byte, so the left side starts at the first part's last byte.
  // For "abcd" with position 3, `left` is matched back from 'b' and `right` forward from 'c'.
  return match_pattern_backward(word, rule.left, position - 1, rule.anchored_start != 0, classes) &&
         match_pattern_forward(word, rule.right, position, rule.anchored_end != 0, classes);
}

}  // namespace

// ---- Short tails ------------------------------------------------------------

void ShortTails::clear() { entries_.fill(std::string()); }

int ShortTails::read_lines(const std::vector<std::string>& lines) {
  int filled = 0;
  for (const std::string& raw : lines) {
    if (filled == kCapacity) break;
    std::string_view line = trim_data_line(raw);
    if (empty_or_comment(line)) continue;
    entries_[filled++] = std::string(line);
  }
  return filled;
}

int ShortTails::fill_built_in() {
  int filled = 0;
  for (std::string_view tail : kBuiltInTails) entries_[filled++] = std::string(tail);
  return filled;
}

bool ShortTails::contains(std::string_view tail) const {
  for (const std::string& entry : entries_) {
    // Entries are filled from the first without gaps, so the first empty entry ends the search. An
    // empty tail therefore never counts as found.
    if (entry.empty()) return false;
    if (entry == tail) return true;
  }
  return false;
}

// ---- Rule lists -------------------------------------------------------------

void RuleList::add_rule(std::string_view line) {
  // After the 500th rule, further lines are dropped without notice.
  if (count() == kCapacity) return;
  ls_reeglityyp rule;
  // '$' is taken off before '^' is looked at, so "^ab_cd$" gets both anchors and keeps "ab_cd".
  if (!line.empty() && line.back() == '$') {
    line.remove_suffix(1);
    rule.anchored_end = 1;
  }
  if (!line.empty() && line.front() == '^') {
    line.remove_prefix(1);
    rule.anchored_start = 1;
  }
  if (kind_ == RuleKind::kForbidden || kind_ == RuleKind::kAllowed) {
    // Example: the forbidden line "ab_cd" gives left "ab" and right "cd". With no marker, the
    // whole line is `left` and `right` stays empty.
    const std::size_t marker = line.find(kind_ == RuleKind::kForbidden ? '_' : '=');
    rule.left = std::string(line.substr(0, marker));
    if (marker != std::string_view::npos) rule.right = std::string(line.substr(marker + 1));
  } else {
    // Example: "ab+cd" gives left "ab+cd" and right "abcd". Only '+' and '?' are dropped from
    // `right`.
    rule.left = std::string(line);
    rule.right = rule.left;
    std::erase_if(rule.right, [](char c) { return c == '+' || c == '?'; });
  }
  // `rules_` keep their markers, while the copies lose them all, because matching skips markers
  // anyway.
  ls_reeglityyp matched = rule;
  std::erase_if(matched.left, is_marker);
  std::erase_if(matched.right, is_marker);
  rules_.push_back(std::move(rule));
  matched_rules_.push_back(std::move(matched));
}

void RuleLists::clear() {
  for (RuleList* list : {&exception_rules, &plus_rules, &forbidden_rules, &allowed_rules, &query_rules}) {
    list->clear();
  }
}

void RuleLists::dispatch_rule_line(std::string_view line) {
  // The order decides: "a_b+c" goes to `plus_rules`, not `forbidden_rules`.
  if (line.find('+') != std::string_view::npos) {
    plus_rules.add_rule(line);
  } else if (line.find('_') != std::string_view::npos) {
    forbidden_rules.add_rule(line);
  } else if (line.find('=') != std::string_view::npos) {
    allowed_rules.add_rule(line);
  } else if (line.find('?') != std::string_view::npos) {
    query_rules.add_rule(line);
  }
}

void RuleLists::read_exception_lines(const std::vector<std::string>& lines) {
  for (const std::string& raw : lines) {
    std::string_view line = raw;
    // The line is cut before trimming, so a line that starts with a blank becomes empty and is
    // skipped, and text after the first blank is ignored.
    line = trim_data_line(line.substr(0, line.find(' ')));
    // The end marker is tested before the skip test, and `return` ends the whole file.
    if (ends_rules(line)) return;
    if (skipped_rule_line(line)) continue;
    exception_rules.add_rule(line);
  }
}

void RuleLists::read_rule_lines(const std::vector<std::string>& lines) {
  for (const std::string& raw : lines) {
    std::string_view line = trim_data_line(raw);
    if (ends_rules(line)) return;
    if (skipped_rule_line(line)) continue;
    dispatch_rule_line(line);
  }
}

// ---- Matchers and the two tests ---------------------------------------------

bool match_pattern_backward(std::string_view word, std::string_view pattern, std::size_t position,
                            bool anchored, const common::CharClassTable& classes) {
  // `next` is the 1-based position of the next word byte to use; 0 when the
  // walk has passed the first byte.
  std::size_t next = position;
  for (auto it = pattern.rbegin(); it != pattern.rend(); ++it) {
    if (is_marker(*it)) continue;
    // `next` of 0 means the pattern is longer than the text before `position`. `next` past the
    // word means `position` lies beyond the word's end.
    if (next == 0 || next > word.size()) return false;
    if (!pattern_byte_matches(static_cast<unsigned char>(*it), static_cast<unsigned char>(word[next - 1]),
                              classes)) {
      return false;
    }
    --next;
  }
  // Example: word "abcd", left "ab", position 2. 'b' matches word[1] and 'a' matches word[0], so
  // `next` reaches 0 and an anchored rule holds.
  return !anchored || next == 0;
}

bool match_pattern_forward(std::string_view word, std::string_view pattern, std::size_t position,
                           bool anchored, const common::CharClassTable& classes) {
  // `next` is the 1-based position of the next word byte to use; past the
  // word's end when the walk has used its last byte.
  std::size_t next = position;
  for (char pattern_byte : pattern) {
    if (is_marker(pattern_byte)) continue;
    if (next == 0 || next > word.size()) return false;
    if (!pattern_byte_matches(static_cast<unsigned char>(pattern_byte),
                              static_cast<unsigned char>(word[next - 1]), classes)) {
      return false;
    }
    ++next;
  }
  // Example: word "abcd", right "cd", position 3. `next` ends at 5, which is the size plus 1, so
  // an anchored rule holds.
  return !anchored || next == word.size() + 1;
}

bool tail_acceptable(std::string_view tail, const ShortTails& short_tails,
                     const common::CharClassTable& classes) {
  // Tails of one byte or less are rejected even when listed.
  if (tail.size() <= 1) return false;
  if (short_tails.contains(tail)) return true;
  // Two-byte tails pass only through the list, never through the shape test.
  if (tail.size() == 2) return false;
  std::string shape;
  for (char byte : tail) {
    // Examples: "maja" gives shape CWCW and is accepted, while "tre" gives CCW and is rejected.
    shape += classes.Contains(common::kVowelClass, static_cast<unsigned char>(byte)) ? 'W' : 'C';
  }
  if (shape.find('W') == std::string::npos) return false;
  // Only exact shapes are rejected, so CCCCW or CWCC is accepted.
  return std::find(kRejectedShapes.begin(), kRejectedShapes.end(), shape) == kRejectedShapes.end();
}

bool boundary_forbidden(std::string_view word, std::size_t position, const RuleLists& rules,
                        const common::CharClassTable& classes) {
  // Every allowed rule is tried before any forbidden rule, so one allowed match outweighs all
  // forbidden matches, whatever order the file gave them.
  for (const ls_reeglityyp& rule : rules.allowed_rules.matched_rules()) {
    if (rule_matches(rule, word, position, classes)) return false;
  }
  for (const ls_reeglityyp& rule : rules.forbidden_rules.matched_rules()) {
    if (rule_matches(rule, word, position, classes)) return true;
  }
  return false;
}

// ---- The engine's loaders and tests -----------------------------------------

void Engine::load_short_tails() {
  // The table is cleared first, so a shorter new list leaves no old entries behind it, and
  // `contains` stops at the first empty entry.
  short_tails.clear();
  const std::string path = resolve_data_file("fonoer.ls");
  const int filled = path.empty() ? short_tails.fill_built_in() : short_tails.read_lines(data_file_lines(path));
  log_capacity(ShortTails::kCapacity, filled);
}

void Engine::load_rule_files() {
  rule_lists.clear();
  // Each file is optional. "reeglid.ls" is read before "kompo.ls", and both fill the same lists,
  // so when a list reaches 500 rules, the later lines of "kompo.ls" are the ones lost.
  if (const std::string path = resolve_data_file("erandid.ls"); !path.empty()) {
    rule_lists.read_exception_lines(data_file_lines(path));
  }
  for (const char* name : {"reeglid.ls", "kompo.ls"}) {
    if (const std::string path = resolve_data_file(name); !path.empty()) {
      rule_lists.read_rule_lines(data_file_lines(path));
    }
  }
}

bool Engine::tail_acceptable(std::string_view word, std::size_t start, std::size_t count) const {
  // `start` is 1-based, and a start past the end gives an empty tail, which is rejected. Example:
  // "raamatukogu" with start 8 and count 4 gives "kogu".
  const std::string_view tail = word.substr(std::min(start - 1, word.size()), count);
  return sanvik::tail_acceptable(tail, short_tails, char_classes);
}

bool Engine::boundary_forbidden(std::string_view word, std::size_t position) const {
  return sanvik::boundary_forbidden(word, position, rule_lists, char_classes);
}

}  // namespace sanvik
