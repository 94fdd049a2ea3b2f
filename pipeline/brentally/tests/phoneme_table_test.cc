/*
 * Checks the phoneme and diphthong tables against the names the reports print. Each index must
 * give its name in the reports' one-byte encoding and each code must give back its index. The
 * reported diphthongs must come in report order, and single codes must map to the expected
 * diphthong rows and columns.
 */
#include "pipeline/brentally/phoneme_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/cp1257.h"

namespace pipeline {
namespace {

using platform::W;

std::vector<std::string> Words(std::string_view utf8) {
  // Unlike the UTF-8 lists of the end-to-end test, these names are converted before splitting, so
  // they compare with PhonemeName directly.
  std::istringstream in(W(utf8));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST(PhonemeTableTest, CodesAndNamesInIndexOrder) {
  const std::vector<std::string> names = Words(
      "a a: b d d' e e: f f: g h h: i i: j j: k k: l l: l' l': m m: n n: n' n': o o: "
      "p p: r r: s s: s' s': t t: t' t': u u: v v: õ õ: ä ä: ö ö: ü ü: ng ng: š š: w pau");
  ASSERT_EQ(names.size(), static_cast<size_t>(kPhonemeCount));
  for (int i = 0; i < kPhonemeCount; ++i) {
    EXPECT_EQ(PhonemeName(i), names[i]) << i;
    // Looking each code up over the whole table gives back its own index, so no code repeats an
    // earlier one.
    EXPECT_EQ(PhonemeIndex(kPhonemeCodes[i], kPhonemeCount), i);
  }
  // The second argument bounds the search: below kPauseIndex the pause code is not found, and over
  // the whole table it is.
  EXPECT_EQ(PhonemeIndex('#', kPauseIndex), -1);  // never a current phoneme
  EXPECT_EQ(PhonemeIndex('#', kPhonemeCount), kPauseIndex);
  EXPECT_EQ(PhonemeIndex('%', kPhonemeCount), -1);
  EXPECT_EQ(PhonemeIndex('\0', kPhonemeCount), -1);
}

TEST(PhonemeTableTest, ReportedDiphthongsInReportOrder) {
  const std::vector<std::string> names = Words(
      "ie ia io iu iu: ei ea eu ei: ea: eo: äi äe äu äi: äe: äo: äu: öi öi: öe: öa: "
      "üi üe üa üo üi: õi õe õu õi: õe: õa: õo: õu: ai ae au ai: ae: ao: au: "
      "oi oe ou oi: oe: oa: ou: ui ue ua uo ui:");
  ASSERT_EQ(names.size(), static_cast<size_t>(kReportedDiphthongCount));
  for (int i = 0; i < kReportedDiphthongCount; ++i) {
    const ReportedDiphthong& d = ReportedDiphthongs()[i];
    EXPECT_EQ(DiphthongName(d.row, d.column), names[i]) << i;
  }
}

TEST(PhonemeTableTest, DiphthongRowsAndColumns) {
  const std::tuple<char, int, int> cases[] = {
      {'i', 1, 1}, {'x', 3, 3}, {'u', 9, 9}, {'I', 0, 10}, {'U', 0, 18}, {'k', 0, 0}, {'#', 0, 0},
  };
  for (const auto& [code, row, column] : cases) {
    EXPECT_EQ(DiphthongRow(code), row) << code;
    EXPECT_EQ(DiphthongColumn(code), column) << code;
  }
}

}  // namespace
}  // namespace pipeline
