// Stem-end conditions: which stems a row of the ending table (form_table.h)
// or a derivation rule accepts. A condition is a list of patterns separated
// by '/'; a pattern is read from its last character backwards against the
// stem's end. A class letter of "chars.ini" (common/char_classes.h) matches
// a member of its class, and otherwise itself; every other character matches
// itself; a '!' before a character negates it.
#ifndef ANALYSER_STEM_END_H_
#define ANALYSER_STEM_END_H_

#include <string_view>

#include "common/char_classes.h"

namespace sanvik {

// Whether the end of `stem` fits `pattern`. A negated element beyond the
// start of the stem fits; an ordinary one does not. A '!' that is the
// pattern's first character is an ordinary character.
bool match_stem_end(std::string_view stem, std::string_view pattern,
                    const common::CharClassTable& classes);

// Whether `stem` fits `condition`: an empty condition fits every stem; an
// empty stem fits no other condition; else any one pattern fitting is
// enough, and an empty pattern (a leading '/' or two in a row) fits every
// stem. A '/' at the very end adds no pattern.
bool match_stem_end_any(std::string_view stem, std::string_view condition,
                        const common::CharClassTable& classes);

}  // namespace sanvik

#endif  // ANALYSER_STEM_END_H_
