// Word normalisation: how sanvik cleans a word before analysing it. Caron
// letters of the neighbouring code pages (Windows-1250 and -1252) become
// their Windows-1257 bytes, accents used as apostrophes become ''', every
// byte other than a letter, an apostrophe or a hyphen is removed, and the
// word is lower-cased by the Windows-1257 letter pairs.
#ifndef ANALYSER_NORMALISE_H_
#define ANALYSER_NORMALISE_H_

#include <string>

namespace sanvik {

// `normalise_word`: changes `word` in place. The word may become empty (a
// word of digits and signs does).
void normalise_word(std::string& word);

}  // namespace sanvik

#endif  // ANALYSER_NORMALISE_H_
