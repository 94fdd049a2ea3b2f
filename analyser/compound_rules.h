// The two cheap tests a compound split must pass before any costly analysis
// (compounds.cc): the tail must look like a possible word part
// (`tail_acceptable`), and the boundary between first part and tail must not
// be forbidden by the boundary rules (`boundary_forbidden`).
//
// Their tables come from four files, read once while the library loads:
//
//   "fonoer.ls"   `short_tails`    tails of two (or any) bytes accepted as they are
//   "erandid.ls"  `exception_rules`
//   "reeglid.ls", then "kompo.ls": each line to the list of the first marker
//                 it holds, in the order '+', '_', '=', '?':
//                 `plus_rules`, `forbidden_rules`, `allowed_rules`, `query_rules`
//
// Only `allowed_rules` and `forbidden_rules` decide anything; the other three
// lists are filled and never read. The class letters of the patterns and the
// vowel class W come from "chars.ini" (common/char_classes.h).
#ifndef ANALYSER_COMPOUND_RULES_H_
#define ANALYSER_COMPOUND_RULES_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/char_classes.h"

namespace sanvik {

// `short_tails`: 100 entries numbered from 1; entries after the last filled
// one are empty.
class ShortTails {
 public:
  static constexpr int kCapacity = 100;

  // Empties every entry.
  void clear();
  // Fills entries 1, 2, ... from the lines of "fonoer.ls": each line
  // trimmed; empty lines and lines beginning with '#' or ';' skipped; lines
  // after the hundredth kept one dropped. Answers the number filled.
  int read_lines(const std::vector<std::string>& lines);
  // Fills the twelve tails used when there is no "fonoer.ls"; answers 12.
  int fill_built_in();

  // Entry n, 1 to 100.
  const std::string& entry(int n) const { return entries_[n - 1]; }
  // Whether `tail` equals a filled entry, byte for byte (entries up to the
  // first empty one).
  bool contains(std::string_view tail) const;

 private:
  std::array<std::string, kCapacity> entries_;
};

// `ls_reeglityyp`: one boundary rule. `left` is matched against the end of
// the first part, `right` against the start of the tail.
struct ls_reeglityyp {
  std::string left;
  std::string right;
  std::uint8_t anchored_start = 0;  // '^': left must cover the whole first part
  std::uint8_t anchored_end = 0;    // '$': right must cover the whole tail
};

// How `add_rule` cuts a line: at the first '_' (forbidden rules), at the
// first '=' (allowed rules), or not at all (the other three lists).
enum class RuleKind { kException, kPlus, kForbidden, kAllowed, kQuery };

// One rule list: at most 500 rules, numbered from 1 in the order added.
class RuleList {
 public:
  static constexpr int kCapacity = 500;

  explicit RuleList(RuleKind kind) : kind_(kind) {}

  void clear() {
    rules_.clear();
    matched_rules_.clear();
  }
  int count() const { return static_cast<int>(rules_.size()); }
  std::span<const ls_reeglityyp> rules() const { return rules_; }
  // The same rules as `boundary_forbidden` matches them: both sides without
  // their markers. A marker stands for no word byte, so every match answers
  // the same, and it costs no more than the word's length however many
  // markers a rule line holds.
  std::span<const ls_reeglityyp> matched_rules() const { return matched_rules_; }

  // `add_rule`: a final '$' is taken off and sets `anchored_end`, then a
  // leading '^' sets `anchored_start`; the rest is cut as the list's kind
  // says. Further markers stay in `right`. Ignored once the list is full.
  void add_rule(std::string_view line);

 private:
  RuleKind kind_;
  std::vector<ls_reeglityyp> rules_;
  std::vector<ls_reeglityyp> matched_rules_;
};

// `rule_lists`: the five lists of the rule files.
struct RuleLists {
  RuleList exception_rules{RuleKind::kException};
  RuleList plus_rules{RuleKind::kPlus};
  RuleList forbidden_rules{RuleKind::kForbidden};
  RuleList allowed_rules{RuleKind::kAllowed};
  RuleList query_rules{RuleKind::kQuery};

  // Sets all five counts to 0.
  void clear();
  // `dispatch_rule_line`: one line of "reeglid.ls" or "kompo.ls" to the list
  // of the first marker it holds, tested in the order '+', '_', '=', '?'; a
  // line with none of them is ignored.
  void dispatch_rule_line(std::string_view line);
  // The lines of "erandid.ls": each cut before its first blank and trimmed;
  // a line beginning with "*****" ends the file; empty lines and lines
  // beginning with '#', ';' or '[' skipped; the rest to `exception_rules`.
  void read_exception_lines(const std::vector<std::string>& lines);
  // The lines of "reeglid.ls" or "kompo.ls": each trimmed; "*****" ends the
  // file; empty, '#', ';' and '[' lines skipped; the rest dispatched.
  void read_rule_lines(const std::vector<std::string>& lines);
};

// The two pattern matchers. A pattern byte that is a marker ('+', '=', '?',
// '_') stands for no word byte; a class letter matches members of its class
// only (an empty class matches nothing); '.' matches any byte; any other
// byte matches itself. Positions are 1-based.
//
// `match_pattern_backward`: the pattern's last byte against the word byte at
// `position`, then leftwards. Anchored: the pattern must have used every
// byte from `position` back to the first.
bool match_pattern_backward(std::string_view word, std::string_view pattern, std::size_t position,
                            bool anchored, const common::CharClassTable& classes);
// `match_pattern_forward`: the pattern's first byte against the word byte at
// `position`, then rightwards. Anchored: the pattern must have used every
// byte from `position` to the word's last.
bool match_pattern_forward(std::string_view word, std::string_view pattern, std::size_t position,
                           bool anchored, const common::CharClassTable& classes);

// `tail_acceptable` on the tail itself: no for one byte or less; yes for a
// filled entry of `short_tails`; no for any other two bytes; otherwise no
// when the tail holds no member of class W or its vowel shape (W for a
// member of W, C for any other byte) is exactly CCW, CCCW, CWC, CCWC or
// CCCWC, and yes for every other shape.
bool tail_acceptable(std::string_view tail, const ShortTails& short_tails,
                     const common::CharClassTable& classes);

// `boundary_forbidden`: whether a boundary just before the byte at
// `position` (1-based: the tail's first byte) is forbidden. The first
// allowed rule whose two sides both match allows it at once; else the first
// forbidden rule whose two sides both match forbids it; else it is allowed.
bool boundary_forbidden(std::string_view word, std::size_t position, const RuleLists& rules,
                        const common::CharClassTable& classes);

}  // namespace sanvik

#endif  // ANALYSER_COMPOUND_RULES_H_
