#include "pipeline/brenfold/fold_length_marks.h"

#include <gtest/gtest.h>

#include <string>

namespace pipeline {
namespace {

TEST(FoldLengthMarksTest, FoldsEachMarkedLetterIntoItsLongCode) {
  const std::pair<std::string, std::string> cases[] = {
      {"%ka:$la\n", "%kA$la"},
      {"%ka:la:\n", "%kAlA"},
      {"%t:u:l:i\n", "%6U1i"},
      {"%a::b\n", "%Ab"},       // the long code A has no long code of its own
      {"%ab:\n", "%ab"},        // b has no long code: it just loses the mark
      {"%kala\n", "%kala"},     // no mark: only the line end goes
      {":a\n", "a"},            // a mark with nothing before it
      {"\n", ""},
      {"%pan:$4:a\n", "%paB$8a"},
      {"%ka:la", "%kAla"},      // a last line without a line end loses nothing
  };
  for (const auto& [line, word] : cases) EXPECT_EQ(FoldLengthMarks(line), word) << line;
}

TEST(FoldLengthMarksTest, EveryShortCodeHasItsPair) {
  const std::string short_codes = "aefhijklLmnNoprsStTuvqxcy45";
  const std::string long_codes = "AEFHIJK12MBGOPRWZ67UVQXCY89";
  for (size_t i = 0; i < short_codes.size(); ++i) {
    EXPECT_EQ(FoldLengthMarks(std::string{short_codes[i], ':', '\n'}),
              std::string(1, long_codes[i]))
        << short_codes[i];
  }
  for (char c : std::string("bdgDw%$\"")) EXPECT_EQ(LongCode(c), c) << c;
}

}  // namespace
}  // namespace pipeline
