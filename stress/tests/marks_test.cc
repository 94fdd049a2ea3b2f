// Ending patterns, syllabification through the outside interface, and mark
// insertion.
#include "stress/marks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cp1257.h"
#include "stress/tests/fake_outside.h"

namespace quolder {
namespace {

using platform::W;
using testing::FakeOutside;

// Each test builds its own table from this preset, so classes added with AddContents in one test
// never reach another.
common::CharClassTable PresetClasses() { return common::CharClassTable(common::kQuolderReader); }

TEST(QuolderMatchPatternTest, Tokens) {
  common::CharClassTable classes = PresetClasses();
  // Adds class K and class L; X is left undefined, so a pattern 'X' matches only the literal
  // letter X, as the kaXa and kaxa cases show.
  classes.AddContents("K g b d k p t\nL l m n r\n");
  struct Case {
    const char* word;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"kala", "", true},        {"", "", true},          {"", "+=?_", true},
      {"kala", "+=?_", true},    {"", "0", true},         {"", "a0", true},
      {"", "a", false},          {"", ".", false},        {"", "0a", false},
      {"koo", "1W", true},       {"ko", "1W", false},     {"kai", "2W", true},
      {"kaa", "2W", false},      {"ka", "0W", true},      {"a", "0W", true},
      {"ia", "0W", false},       {"kala", ".a", true},    {"kalu", ".a", false},
      {"kala", "la", true},      {"kala", "ka", false},   {"la", "kala", false},
      {"la", "0la", true},       {"la", "00la", true},    {"la", "x0la", true},  // word used up at '0'
      {"ala", "0la", false},     // a vowel at '0' fails
      {"kala", "L.", true},      {"kaka", "L.", false},   {"kaLa", "L.", true},   // the letter itself
      {"kapa", "K.", true},      {"kaXa", "X.", true},    {"kaxa", "X.", false},  // undefined class X
      {"kaWa", "W.", true},      {"kaua", "W.", true},    {"kala", "W.", false},
      {"kala", "C.", true},      {"kaia", "C.", false},   {"kala", "l+a", true},
      {"kal", "2.", true},       {"kaal", "2.", true},    {"kaal", "1.", false},
      {"kaal", "1..", true},     {"kaal", "12.", true},   {"saa", "2", true},
      {"saa", "12", true},       {"sa", "1", false},      {"sa", "2", true},
      {"s", "2", false},         {"sa", "3a", false},     {"s3a", "3a", true},
  };
  // The message names the word and pattern, because one failing row among many is otherwise hard
  // to find.
  for (const Case& c : cases) {
    EXPECT_EQ(match_pattern(classes, c.word, c.pattern), c.matches)
        << "word '" << c.word << "' pattern '" << c.pattern << "'";
  }
}

TEST(QuolderMatchPatternTest, HighClassLettersAndFileVowels) {
  common::CharClassTable classes = PresetClasses();
  // Adds classes whose names are bytes above ASCII, and adds one more letter to the preset class
  // W.
  classes.AddContents(W("Õ õ ä ö ü") + "\n\xDF x\nW \xE9\n");
  EXPECT_TRUE(match_pattern(classes, W("söö"), W("Õ")));
  EXPECT_TRUE(match_pattern(classes, "kax", "\xDF"));
  EXPECT_TRUE(match_pattern(classes, "k\xE9\xE9", "1W"));  // é joined W from the file
}

// Example for "ko-ju" with "2": counting back, the only hyphen uses up one syllable. Nothing is
// left to count, so the search starts at the word's beginning and the mark goes before 'o'. "3"
// asks for one syllable more than exists and gives "".
TEST(QuolderInsertMarkTest, OneMark) {
  common::CharClassTable classes = PresetClasses();
  struct Case {
    std::string form, mark, result;
  } cases[] = {
      {"ko-ju", "2", "k'o-ju"},    {"ko-ju", "1", "ko-j'u"},   {"ko-ju", "3", ""},
      {"ko-ju", "0", "ko-ju"},     {"ko-ju", "-1", "ko-ju"},   {"ko-ju", "x", ""},
      {"ko-ju", "99", ""},         {"ko-ju", "", ""},          {"ko-ju", "2x", ""},
      {"ko-ju", "+2", "k'o-ju"},   {"ko-ju", "\xA4", ""},      {"ko-ju", "\xA4" "99", ""},
      {"koo-li", "\xA4" "2", "koo-li"},   {"koo-li", "2", "k'oo-li"},
      {"koo-li", "\xA4" "1", "koo-l`i"},  {"sepp", "\xA4" "1", "s`epp"},
      {"k-ra", "2", "k-r'a"},      {"k-rr", "2", "k-rr"},      {"", "1", ""},
      {"", "0", ""},               {"", "2", ""},              {"kala", "1", "k'ala"},
      {"kala", "2", ""},           {"ka-la-ma", "3", "k'a-la-ma"},
      {"ko-ju", "99999999999", ""},  // out of range: not a number
  };
  for (const Case& c : cases) {
    EXPECT_EQ(insert_mark(classes, c.form, c.mark), c.result) << c.form << " / " << c.mark;
  }
}

// Marks are split at '&' and applied in order. For "ka-la" and "1&\xA4" "2", the first mark gives
// "ka-l'a". The second counts back two syllables to the start and puts '`' before the first 'a'.
TEST(QuolderApplyMarksTest, MarksApplyFromLeftToRight) {
  common::CharClassTable classes = PresetClasses();
  struct Case {
    std::string form, marks, result;
  } cases[] = {
      {"ka-la", "1&\xA4" "2", "k`a-l'a"},
      {"ka-la", "1&", ""},
      {"ka-la", "3&1", ""},
      {"ka-la", "0&2", "k'a-la"},
      {"ka-la", "2", "k'a-la"},
      {"", "1", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(apply_marks(classes, c.form, c.marks), c.result) << c.form << " / " << c.marks;
  }
}

// One mark on the whole marked text, by the definition: walk back over n
// hyphens, then forward to the first vowel, and insert there. Kept as the
// measure that the gap-keeping apply_marks is held against.
std::string MarkByDefinition(const common::CharClassTable& classes, const std::string& form,
                             std::string_view mark) {
  // An empty mark makes the whole result empty. This is how a trailing '&' empties apply_marks.
  if (mark.empty()) return "";
  char mark_char = '\'';
  if (static_cast<unsigned char>(mark.front()) == 0xA4) {
    mark_char = '`';
    mark.remove_prefix(1);
  }
  // Only plain digits pass, so "+2" is rejected here, although insert_mark accepts it. The lists
  // compared with apply_marks never contain it.
  if (mark.empty() || mark.find_first_not_of("0123456789") != std::string_view::npos) return "";
  int n = std::stoi(std::string(mark));
  // 99 gives "", like insert_mark does for "99".
  if (n == 99) return "";
  if (n == 0) return form;
  size_t start = 0;
  bool found = false;
  // Counting down with `i-- > 0` visits every index down to 0 without an unsigned wrap below zero.
  for (size_t i = form.size(); i-- > 0;) {
    // Each hyphen from the right uses up one syllable. With n = 1, the last hyphen ends the walk
    // and the search starts just after it.
    if (form[i] == '-' && --n == 0) {
      start = i + 1;
      found = true;
      break;
    }
  }
  // Running out of hyphens with exactly one syllable left means the first syllable, so start stays
  // 0. More than one left asks beyond the word.
  if (!found && n > 1) return "";
  size_t v = start;
  while (v < form.size() && !classes.Contains('W', static_cast<unsigned char>(form[v]))) ++v;
  // A syllable with no vowel, as in "k-rr", leaves the form unmarked.
  if (v == form.size()) return form;
  // The grave mark is not placed before a doubled vowel. So "koo-li" with "\xA4" "2" stays
  // unchanged, while "sepp" with "\xA4" "1" becomes "s`epp".
  if (mark_char == '`' && v + 1 < form.size() && form[v + 1] == form[v]) return form;
  std::string marked = form;
  marked.insert(v, 1, mark_char);
  return marked;
}

std::string MarksByDefinition(const common::CharClassTable& classes, std::string form,
                              const std::vector<std::string>& marks) {
  // Each mark works on the text the previous one produced, so earlier marks shift the positions of
  // later ones. Once the text is empty, it stays empty.
  for (const std::string& mark : marks) form = MarkByDefinition(classes, form, mark);
  return form;
}

std::string Joined(const std::vector<std::string>& marks) {
  std::string joined;
  // Builds the '&'-separated list that apply_marks reads, with no separator before the first mark.
  for (size_t i = 0; i < marks.size(); ++i) joined += (i > 0 ? "&" : "") + marks[i];
  return joined;
}

// Vowel classes that hold a mark character or the hyphen: then an earlier
// mark can be the vowel that the next one goes before.
std::vector<common::CharClassTable> VowelClassVariants() {
  std::vector<common::CharClassTable> variants;
  // With a mark character or the hyphen in W, the vowel search can stop on an earlier mark or on a
  // hyphen. This exercises how apply_marks tracks gaps.
  for (const char* extra : {"", "W '\n", "W `\n", "W ' `\n", "W -\n"}) {
    variants.push_back(PresetClasses());
    variants.back().AddContents(extra);
  }
  return variants;
}

TEST(QuolderApplyMarksTest, EveryShortMarkListAsByDefinition) {
  const std::vector<std::string> forms = {"ka-la", "koo-li", "k-ra", "sepp", "a-i-a",
                                          "kaa-li-", "ta-a'a", ""};
  const std::vector<std::string> alphabet = {"1", "2", "3", "0", "\xA4" "1", "\xA4" "2"};
  for (const common::CharClassTable& classes : VowelClassVariants()) {
    for (const std::string& form : forms) {
      for (size_t count = 1; count <= 4; ++count) {
        size_t lists = 1;
        // lists is 6 to the power count; for count 4 that is 1296 lists per form and table.
        for (size_t i = 0; i < count; ++i) lists *= alphabet.size();
        for (size_t code = 0; code < lists; ++code) {
          std::vector<std::string> marks;
          // Reads code as base-6 digits, lowest first. For code 7 and count 2, both digits are 1,
          // giving {"2", "2"}.
          for (size_t i = 0, c = code; i < count; ++i, c /= alphabet.size()) {
            marks.push_back(alphabet[c % alphabet.size()]);
          }
          // ASSERT stops at the first mismatch, which keeps the output short when the loops run
          // thousands of times.
          ASSERT_EQ(apply_marks(classes, form, Joined(marks)),
                    MarksByDefinition(classes, form, marks))
              << form << " / " << Joined(marks);
        }
      }
    }
  }
}

TEST(QuolderApplyMarksTest, LongMarkListsAsByDefinition) {
  const std::vector<std::string> alphabet = {"1", "2", "3", "\xA4" "1", "\xA4" "2", "\xA4" "3"};
  // A fixed seed makes the 300-mark lists the same on every run. The shift takes the state's
  // higher bits for the index.
  uint32_t state = 12345;
  for (const common::CharClassTable& classes : VowelClassVariants()) {
    for (const std::string form : {"ka-la-ma", "koo-lii-aa", "ee-a-ii"}) {
      std::vector<std::string> marks;
      for (int i = 0; i < 300; ++i) {
        state = state * 1103515245u + 12345u;
        marks.push_back(alphabet[(state >> 16) % alphabet.size()]);
      }
      EXPECT_EQ(apply_marks(classes, form, Joined(marks)), MarksByDefinition(classes, form, marks))
          << form;
    }
  }
}

// Each "1" counts back to just after the last hyphen. The preset W holds no mark character, so the
// search skips 'l' and every earlier mark, and each new mark lands directly before the final 'a'.
TEST(QuolderApplyMarksTest, ThirtyThousandMarks) {
  common::CharClassTable classes = PresetClasses();
  std::string marks = "1";
  for (int i = 1; i < 30000; ++i) marks += "&1";
  EXPECT_EQ(apply_marks(classes, "ka-la", marks), "ka-l" + std::string(30000, '\'') + "a");
  // One trailing '&' adds an empty mark, which empties the whole result despite 30000 valid marks
  // before it.
  EXPECT_EQ(apply_marks(classes, "ka-la", marks + "&"), "");
}

// For "a", the counts 1, 2, 2, 1 give "y-y" over the equal "z-z". For "b", no count above 0 is
// chosen, and the result is count 0 with an empty form.
TEST(QuolderBestSyllabificationTest, TakesTheFirstNodeWithTheGreatestCount) {
  FakeOutside outside;
  outside.SetSyllabifications("a", {{"x", 1}, {"y-y", 2}, {"z-z", 2}, {"w", 1}});
  outside.SetSyllabifications("b", {{"x", 0}, {"y", -3}});
  outside.SetSyllabifications("c", {});
  std::string full(128, 'q');
  outside.SetSyllabifications("d", {{full, 1}});
  struct Case {
    const char* word;
    int count;
    std::string form;
  } cases[] = {{"a", 2, "y-y"}, {"b", 0, ""}, {"c", 0, ""}, {"d", 1, full}};
  for (const Case& c : cases) {
    SyllabifiedWord s = best_syllabification(outside, c.word);
    EXPECT_EQ(s.count, c.count) << c.word;
    EXPECT_EQ(s.form, c.form) << c.word;
  }
  EXPECT_EQ(outside.delete_calls, 4);  // the null list of "c" is handed back too
}

// The empty word returns the zero result without calling the outside interface.
TEST(QuolderBestSyllabificationTest, EmptyWordAsksNothing) {
  FakeOutside outside;
  SyllabifiedWord s = best_syllabification(outside, "");
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.form, "");
  EXPECT_EQ(outside.syllabify_calls, 0);
  EXPECT_EQ(outside.delete_calls, 0);
}

// A 300-byte word reaches the syllabifier as its first 255 bytes.
TEST(QuolderBestSyllabificationTest, LongWordIsCutTo255Bytes) {
  FakeOutside outside;
  best_syllabification(outside, std::string(300, 'a'));
  ASSERT_EQ(outside.syllabify_inputs.size(), 1u);
  EXPECT_EQ(outside.syllabify_inputs[0], std::string(255, 'a'));
}

// The last node, "ka-la", is marked even though "k-a-l-a" has the greater count. Marking that node
// with "2" would give "k-a-l-'a" instead of "k'a-la".
TEST(QuolderApplyTemplateTest, MarksTheLastNode) {
  common::CharClassTable classes = PresetClasses();
  FakeOutside outside;
  outside.SetSyllabifications("ka-la", {{"kala", 1}, {"k-a-l-a", 4}, {"ka-la", 2}});
  outside.SetSyllabifications("nothing", {});
  EXPECT_EQ(apply_template(classes, outside, "ka-la", "2"), "k'a-la");
  EXPECT_EQ(apply_template(classes, outside, "nothing", "1"), "");
  // Asked also for the empty form.
  EXPECT_EQ(apply_template(classes, outside, "", "1"), "");
  // Unlike best_syllabification, apply_template also calls the syllabifier for the empty form, so
  // there are three calls and three lists handed back.
  EXPECT_EQ(outside.syllabify_calls, 3);
  EXPECT_EQ(outside.delete_calls, 3);
}

}  // namespace
}  // namespace quolder
