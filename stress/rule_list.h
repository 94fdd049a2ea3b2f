// `rule_list`: the rules of "quolda.rul", in file order.
//
// A rule line has four TAB-separated fields (more are ignored): type,
// ending pattern, syllable count, mark template. A line that is empty after
// right-trimming or starts with '#', '/' or ';' is ignored; a line that
// fails a field test is dropped silently. An empty type field means the type
// of the nearest earlier line with a TAB and a non-empty type field, whether
// or not that line became a rule. The pattern shorthands are rewritten at
// load time: "!W" to "0", then "W1W1" to "1W", then "W1W2" to "2W" (see
// marks.h for what the tokens match).
#ifndef STRESS_RULE_LIST_H_
#define STRESS_RULE_LIST_H_

#include <string>
#include <string_view>
#include <vector>

#include "stress/treegel.h"

namespace quolder {

// The rules of the file's lines, in order (`load_rules` without the file).
std::vector<Treegel> ParseRules(const std::vector<std::string>& lines);

// The load-time rewrites of an ending pattern.
std::string RewritePattern(std::string_view pattern);

}  // namespace quolder

#endif  // STRESS_RULE_LIST_H_
