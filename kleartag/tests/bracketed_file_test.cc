#include "kleartag/bracketed_file.h"

#include <gtest/gtest.h>

namespace kleartag {
namespace {

TEST(BracketedFileNameTest, CutsAfterTheFirstDotOfTheLastSevenCharacters) {
  struct {
    const char* input;
    const char* expected;
  } cases[] = {
      {"tekst.txt", "tekst.sul"},
      {"abc", "abcsul"},
      {"a.b.c.txt", "a.b.sul"},
      {"my.long.filename", "my.long.filenamesul"},
      {"a.b", "a.sul"},            // shorter than seven: the whole name
      {".abc", ".sul"},
      {"abc.", "abc.sul"},
      {"ab.defg", "ab.sul"},       // exactly seven
      {"a.bcdefgh", "a.bcdefghsul"},  // the dot is the eighth from the end
      {"a.cdefgh", "a.sul"},          // the seventh
      {"x/y.z/tekst", "x/y.z/tekstsul"},
      {"dir.d/ab", "dir.sul"},     // a dot in the folder part counts too
      {"tekst.sul", "tekst.sul"},
      {"", "sul"},
  };
  for (const auto& c : cases) EXPECT_EQ(BracketedFileName(c.input), c.expected) << c.input;
}

}  // namespace
}  // namespace kleartag
