// Type strings: the inflection types that the outside type service answers
// for a word, as text, and the lemma candidates that the outside lemma
// service answers for a stem. This file takes both texts apart and rewrites
// type codes for output and for the lemma tree. outside_services.h is the
// interface to the two services; type_cache.h the cache in front of the
// type service.
//
// A type string is a sequence of type codes, each followed by a separator or
// by the end: '|' between alternative types, '~' between the two codes of
// one word, '?' as a further separator. A type code is two digits (the type
// number), one separator character that readers skip, and the part-of-speech
// letters. Lemma candidates are joined by '|'; a candidate may carry a remark
// in parentheses, which is dropped.
#ifndef ANALYSER_TYPE_STRINGS_H_
#define ANALYSER_TYPE_STRINGS_H_

#include <string>
#include <string_view>

namespace sanvik {

// Takes the next type code off the front of `rest` into `token`, with its
// number (characters 1 and 2) and `part_of_speech` (characters 4 on).
// Answers false and changes nothing when `rest` is empty, does not begin with
// a digit, or is shorter than 4 characters. The length test is on the whole
// rest, so in "12|34_S" the first token is "12".
bool next_type_token(std::string& rest, std::string& token, std::string& number,
                     std::string& part_of_speech);

// Takes the next candidate off the front of `rest` (the text before the
// first '|', or all of it), cut before its first '('. Empty candidates, from
// two '|' in a row, come back like any other.
void next_lemma_candidate(std::string& rest, std::string& candidate);

// The code as written into output lines: the first occurrence of each old
// text of the substitution table replaced by its new text ("80_S" becomes
// "11_S~09_S").
std::string substitute_type_code(std::string_view code);

// The key of the code in the lemma tree: `substitute_type_code`, cut before
// the first '?' or '~' at position 2 or later ("80_S" gives "11_S").
std::string normalise_type_code(std::string_view code);

}  // namespace sanvik

#endif  // ANALYSER_TYPE_STRINGS_H_
