// The phonemes brentally counts: the 60 phoneme codes of the sentence files
// with the names the reports print, and the vowel pairs counted as
// diphthongs. The codes are those brenfold writes (pipeline/brenfold),
// long phonemes included; index 59 is the pause.
#ifndef PIPELINE_BRENTALLY_PHONEME_TABLE_H_
#define PIPELINE_BRENTALLY_PHONEME_TABLE_H_

#include <array>
#include <string>
#include <string_view>

namespace pipeline {

inline constexpr int kPhonemeCount = 60;
inline constexpr int kPauseIndex = 59;

// The codes in index order (`pt`). Every count and every report list
// follows this order.
inline constexpr std::string_view kPhonemeCodes =
    "aAbdDeEfFghHiIjJkKl1L2mMnBNGoOpPrRsWSZt6T7uUvVqQxXcCyY4859w#";
static_assert(kPhonemeCodes.size() == kPhonemeCount);

// The printable name of phoneme `index` (`pht`), Windows-1257: "a:", "õ",
// "ng", "pau" and so on.
std::string_view PhonemeName(int index);

// The index of `code` among the first `limit` codes (59 for a current
// phoneme, which is never the pause; 60 for a previous one), or -1.
int PhonemeIndex(char code, int limit);

// Diphthong tables: the first vowel is one of the nine short vowels
// "iexcyqaou" (rows 1-9), the second one of those or their long codes
// "IEXCYQAOU" (columns 1-18). Both return 0 for any other byte.
inline constexpr int kDiphthongRows = 10;
inline constexpr int kDiphthongColumns = 19;
int DiphthongRow(char code);
int DiphthongColumn(char code);

struct ReportedDiphthong {
  int row;
  int column;
};
// The 54 diphthongs the reports list, in report order (by first vowel, then
// by column).
inline constexpr int kReportedDiphthongCount = 54;
const std::array<ReportedDiphthong, kReportedDiphthongCount>& ReportedDiphthongs();

// A diphthong's name: the letter of each vowel, ':' after a long second
// vowel ("ai", "õu:"), Windows-1257.
std::string DiphthongName(int row, int column);

}  // namespace pipeline

#endif  // PIPELINE_BRENTALLY_PHONEME_TABLE_H_
