/*
 * Checks the marker-line test and the punctuation ranks that the merge pass uses to pick the
 * strongest marker of a run.
 */
#include "pipeline/common/marker_line.h"

#include <gtest/gtest.h>

#include <string>

namespace pipeline {
namespace {

TEST(MarkerLineTest, FirstByteLessThanAndThirdByteGreaterThan) {
  // Only the first and third bytes count, so a trailing newline or later bytes change nothing and
  // "<<>>" is a marker; lines under three bytes never are.
  const std::pair<std::string, bool> cases[] = {
      {"<.>\n", true}, {"<,>", true}, {"a>x", false}, {"<.", false},
      {"<", false},    {"", false},   {"%ka$la\n", false}, {"<<>>", true},
  };
  for (const auto& [line, marker] : cases) EXPECT_EQ(IsMarkerLine(line), marker) << line;
}

TEST(MarkerLineTest, RanksOfPunctuation) {
  for (char c : std::string(".!?")) EXPECT_EQ(PunctuationRank(c), kSentenceEndRank) << c;
  for (char c : std::string(",:;-")) EXPECT_EQ(PunctuationRank(c), kPhraseEndRank) << c;
  // Any byte outside the two sets ranks kNoRank, NUL and bytes above 0x7F included.
  for (char c : std::string("\"()a<>'")) EXPECT_EQ(PunctuationRank(c), kNoRank) << c;
  EXPECT_EQ(PunctuationRank('\0'), kNoRank);
  EXPECT_EQ(PunctuationRank('\xE4'), kNoRank);
}

}  // namespace
}  // namespace pipeline
