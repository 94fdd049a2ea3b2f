// Type strings and lemma candidates taken apart. See type_strings.h.
#include "analyser/type_strings.h"

namespace sanvik {

namespace {

struct TypeSubstitution {
  std::string_view new_text;
  std::string_view old_text;
};

// Applied in table order, first occurrence only.
constexpr TypeSubstitution kTypeSubstitutions[] = {{"11_S~09_S", "80_S"}};

}  // namespace

bool next_type_token(std::string& rest, std::string& token, std::string& number,
                     std::string& part_of_speech) {
  // Emptiness is tested before rest[0] is read; "5_S" starts with a digit but is refused by its
  // length.
  if (rest.empty() || rest[0] < '0' || rest[0] > '9' || rest.size() < 4) return false;
  const size_t separator = rest.find_first_of("?|~");
  if (separator == std::string::npos) {
    token = rest;
    rest.clear();
  } else {
    token = rest.substr(0, separator);
    rest.erase(0, separator + 1);
  }
  // From "12|34_S" the token is "12" and "34_S" stays in rest, so the number is "12" and the part
  // of speech is empty, the token being only 2 characters.
  number = token.substr(0, 2);
  part_of_speech = token.size() > 3 ? token.substr(3) : std::string();
  return true;
}

void next_lemma_candidate(std::string& rest, std::string& candidate) {
  const size_t bar = rest.find('|');
  if (bar == std::string::npos) {
    candidate = rest;
    rest.clear();
  } else {
    candidate = rest.substr(0, bar);
    rest.erase(0, bar + 1);
  }
  // "maja(vt)" gives "maja"; a candidate that begins with '(' becomes empty.
  const size_t remark = candidate.find('(');
  if (remark != std::string::npos) candidate.erase(remark);
}

std::string substitute_type_code(std::string_view code) {
  std::string result(code);
  for (const TypeSubstitution& substitution : kTypeSubstitutions) {
    // Each row replaces only its first occurrence, so a new text that holds the old text cannot
    // loop.
    const size_t at = result.find(substitution.old_text);
    if (at != std::string::npos) {
      result.replace(at, substitution.old_text.size(), substitution.new_text);
    }
  }
  return result;
}

std::string normalise_type_code(std::string_view code) {
  std::string result = substitute_type_code(code);
  // The search starts at position 1, so a leading '?' or '~' stays: "80_S" becomes "11_S~09_S",
  // which is cut at 4 to "11_S".
  const size_t cut = result.find_first_of("?~", 1);
  if (cut != std::string::npos) result.erase(cut);
  return result;
}

}  // namespace sanvik
