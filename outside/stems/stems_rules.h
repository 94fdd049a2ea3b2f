// The rule table behind the Stems stand-in (stems.h): which stem ends give
// which lemma ends, per inflection type and subtype.
//
// File format (Windows-1257 text, LF or CR LF line ends):
//   # comment
//   TYPE  STEM-END  LEMMA-ENDS
// Fields are separated by blanks or TABs. TYPE is the two-digit type number
// followed by the subtype (0 to 3 characters), e.g. "22" or "22b". A rule
// applies to a stem when the type number and subtype are exactly those asked
// for and the stem ends with STEM-END while keeping at least one character of
// its own. LEMMA-ENDS lists the ends that replace STEM-END, joined by '|';
// each may carry a remark in parentheses, which is copied into the answer.
// "0" stands for an empty STEM-END or lemma end. Every applicable rule adds
// its candidates, in file order. Lines that are not of this form are skipped.
#ifndef OUTSIDE_STEMS_STEMS_RULES_H_
#define OUTSIDE_STEMS_STEMS_RULES_H_

#include <string>
#include <string_view>
#include <vector>

namespace stems {

struct LemmaEnd {
  std::string end;     // text appended to the shortened stem
  std::string remark;  // "(...)" as written, or empty
};

struct Rule {
  int type_number = 0;
  std::string subtype;
  std::string stem_end;
  std::vector<LemmaEnd> lemma_ends;
};

// Parses a whole table file.
std::vector<Rule> ParseRules(std::string_view contents);

// The candidates of `stem` under (type_number, subtype): each candidate with
// its remark, in rule order.
std::vector<std::string> Candidates(const std::vector<Rule>& rules, std::string_view stem,
                                    int type_number, std::string_view subtype);

// Joins candidates with '|' into `out` of `capacity` bytes (NUL included),
// leaving out every candidate that does not fit whole. Answers how many were
// written. Writes nothing when capacity is 0 or less.
int WriteCandidates(const std::vector<std::string>& candidates, char* out, int capacity);

}  // namespace stems

#endif  // OUTSIDE_STEMS_STEMS_RULES_H_
