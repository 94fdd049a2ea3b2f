// The C interface of the netsegmenta stand-in: its exports, its list and the
// limits of its fields.
#include "outside/netsegmenta/netsegmenta.h"

#include <gtest/gtest.h>

#include "platform/testing/process.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Only the two C functions may be exported by the built library; the C++ syllabifier stays hidden.
TEST(NetsegmentaTest, ExportsOnlyTheTwoFunctions) {
  EXPECT_EQ(platform::testing::ExportedNames(TOOLSET_BINARY_DIR "/lib/libnetsegmenta.so"),
            (std::set<std::string>{"deleteResults", "syllabify"}));
}

TEST(NetsegmentaTest, OneNodePerWord) {
  syllabifyResult* head = syllabify("kirjutama");
  ASSERT_NE(head, nullptr);
  EXPECT_STREQ(head->text, "kir-ju-ta-ma");
  EXPECT_EQ(head->count, 4);
  EXPECT_EQ(head->next, nullptr);
  deleteResults(head);
  // deleteResults must take null as an empty list.
  deleteResults(nullptr);
}

TEST(NetsegmentaTest, NoAnswerForEmptyOrTooLongInput) {
  EXPECT_EQ(syllabify(nullptr), nullptr);
  EXPECT_EQ(syllabify(""), nullptr);
  std::string longest(255, 'k');
  // 256 bytes is over the 255-byte input limit and is refused before syllabifying.
  EXPECT_EQ(syllabify(std::string(256, 'k').c_str()), nullptr);
  // 255 consonants fit the input but not the 128-byte text.
  EXPECT_EQ(syllabify(longest.c_str()), nullptr);
}

// 128 consonants have no vowel, so they form one syllable whose text fills the field with no NUL;
// hence the comparison over all 128 bytes rather than as C text.
TEST(NetsegmentaTest, TextOfExactly128BytesHasNoNul) {
  std::string word(128, 'k');
  syllabifyResult* head = syllabify(word.c_str());
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(std::string(head->text, sizeof head->text), word);
  EXPECT_EQ(head->count, 1);
  deleteResults(head);
  head = syllabify(std::string(127, 'k').c_str());
  ASSERT_NE(head, nullptr);
  // At 127 bytes the zero-filled field still ends in a NUL.
  EXPECT_EQ(head->text[127], '\0');
  deleteResults(head);
}

}  // namespace
