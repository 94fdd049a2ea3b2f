// `Treegel`: one rule of "quolda.rul" or one entry of "quolda.era".
// rule_list.h reads the rules, exception_list.h the entries.
#ifndef STRESS_TREEGEL_H_
#define STRESS_TREEGEL_H_

#include <cstdint>
#include <string>

namespace quolder {

struct Treegel {
  // Rule: the whole line as read, right-trimmed, before any rewrite of the
  // pattern. Exception: the marked form.
  std::string sisend;
  // The type code the rule or entry is for (in the letter-free form, "17").
  std::string tp;
  // Rule: the ending pattern after the load-time rewrites. Exception: empty.
  std::string rg;
  // Rule: the syllable count 0..9. Exception: 0.
  int32_t ss = 0;
  // Rule: the count means `ss` syllables or more.
  bool spluss = false;
  // Rule: the mark template ('/' between alternatives, '&' between marks).
  std::string mall;
};

}  // namespace quolder

#endif  // STRESS_TREEGEL_H_
