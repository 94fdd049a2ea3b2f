// Number recognition. See numbers.h.
#include "analyser/numbers.h"

#include <string>

#include "analyser/class_pattern.h"

namespace sanvik {

std::string_view number_type_code(std::string_view word) {
  const std::string digits(kArabicDigitsToken);
  if (matches_class_pattern(word, kRomanDigitsToken)) return kOrdinalTypeCode;
  if (matches_class_pattern(word, kLettersToken)) return {};
  if (matches_class_pattern(word, digits) ||
      matches_class_pattern(word, digits + " - " + digits)) {
    return kNumberTypeCode;
  }
  if (matches_class_pattern(word, digits + " .")) return kOrdinalTypeCode;
  return {};
}

}  // namespace sanvik
