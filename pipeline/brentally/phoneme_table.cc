// The phoneme and diphthong tables of brentally. See phoneme_table.h.
#include "pipeline/brentally/phoneme_table.h"

namespace pipeline {

namespace {

// Windows-1257 bytes: \365 õ, \344 ä, \366 ö, \374 ü, \360 š.
constexpr std::string_view kPhonemeNames[kPhonemeCount] = {
    "a",  "a:",  "b",     "d",     "d'",     "e",     "e:",   "f",  "f:",  "g",
    "h",  "h:",  "i",     "i:",    "j",      "j:",    "k",    "k:", "l",   "l:",
    "l'", "l':", "m",     "m:",    "n",      "n:",    "n'",   "n':", "o",  "o:",
    "p",  "p:",  "r",     "r:",    "s",      "s:",    "s'",   "s':", "t",  "t:",
    "t'", "t':", "u",     "u:",    "v",      "v:",    "\365", "\365:", "\344", "\344:",
    "\366", "\366:", "\374", "\374:", "ng", "ng:",  "\360", "\360:", "w", "pau",
};

constexpr std::string_view kShortVowels = "iexcyqaou";
constexpr std::string_view kVowelColumns = "iexcyqaouIEXCYQAOU";
// The vowel letters of the diphthong names, in row order: i e ä ö ü õ a o u.
constexpr std::string_view kVowelLetters = "ie\344\366\374\365aou";

constexpr std::array<ReportedDiphthong, kReportedDiphthongCount> kReported = {{
    // i: ie ia io iu iu:
    {1, 2}, {1, 7}, {1, 8}, {1, 9}, {1, 18},
    // e: ei ea eu ei: ea: eo:
    {2, 1}, {2, 7}, {2, 9}, {2, 10}, {2, 16}, {2, 17},
    // ä: äi äe äu äi: äe: äo: äu:
    {3, 1}, {3, 2}, {3, 9}, {3, 10}, {3, 11}, {3, 17}, {3, 18},
    // ö: öi öi: öe: öa:
    {4, 1}, {4, 10}, {4, 11}, {4, 16},
    // ü: üi üe üa üo üi:
    {5, 1}, {5, 2}, {5, 7}, {5, 8}, {5, 10},
    // õ: õi õe õu õi: õe: õa: õo: õu:
    {6, 1}, {6, 2}, {6, 9}, {6, 10}, {6, 11}, {6, 16}, {6, 17}, {6, 18},
    // a: ai ae au ai: ae: ao: au:
    {7, 1}, {7, 2}, {7, 9}, {7, 10}, {7, 11}, {7, 17}, {7, 18},
    // o: oi oe ou oi: oe: oa: ou:
    {8, 1}, {8, 2}, {8, 9}, {8, 10}, {8, 11}, {8, 16}, {8, 18},
    // u: ui ue ua uo ui:
    {9, 1}, {9, 2}, {9, 7}, {9, 8}, {9, 10},
}};

int OneBasedIndex(std::string_view set, char c) {
  size_t i = set.find(c);
  return i == std::string_view::npos ? 0 : static_cast<int>(i) + 1;
}

}  // namespace

std::string_view PhonemeName(int index) { return kPhonemeNames[index]; }

int PhonemeIndex(char code, int limit) {
  size_t i = kPhonemeCodes.substr(0, limit).find(code);
  return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

int DiphthongRow(char code) { return OneBasedIndex(kShortVowels, code); }
int DiphthongColumn(char code) { return OneBasedIndex(kVowelColumns, code); }

const std::array<ReportedDiphthong, kReportedDiphthongCount>& ReportedDiphthongs() {
  return kReported;
}

std::string DiphthongName(int row, int column) {
  std::string name;
  name += kVowelLetters[row - 1];
  name += kVowelLetters[(column - 1) % 9];
  if (column > 9) name += ':';
  return name;
}

}  // namespace pipeline
