// Tests of `split_first_part`: the order of the search as a table, and the
// bounded search against a direct implementation of the recursion on random
// words and lists; then words whose literal search would never end.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyser/first_part_split.h"
#include "analyser/word_lists.h"

namespace sanvik {
namespace {

FirstParts PartsFrom(const std::vector<std::string>& lines) {
  FirstParts parts;
  parts.read_lines(lines);
  return parts;
}

// The recursion exactly as the analyser's design states it, reading the
// entries by number. Gives up (setting `gave_up`) past `budget` calls.
struct DirectSplit {
  const FirstParts& parts;
  long budget;
  bool gave_up = false;

  std::optional<std::string> operator()(const std::string& text) {
    if (--budget < 0) {
      gave_up = true;
      return std::nullopt;
    }
    int n = 1;
    while (n <= FirstParts::kCapacity && !parts.entry(n).empty() && parts.entry(n)[0] != text[0]) ++n;
    for (; n <= FirstParts::kCapacity && !parts.entry(n).empty() && parts.entry(n)[0] == text[0]; ++n) {
      const std::string& entry = parts.entry(n);
      if (text.compare(0, entry.size(), entry) != 0) continue;
      if (entry == text) return text;
      if (entry.size() + 2 <= text.size()) {
        if (std::optional<std::string> rest = (*this)(text.substr(entry.size()))) return entry + "+" + *rest;
        if (gave_up) return std::nullopt;
      }
    }
    return std::nullopt;
  }
};

TEST(SplitFirstPartTest, DepthFirstInFileOrder) {
  const struct {
    std::vector<std::string> lines;
    const char* text;
    std::optional<std::string> split;
  } cases[] = {
      {{"maja"}, "maja", "maja"},
      {{"raud", "tee"}, "raudtee", "raud+tee"},
      {{"aa", "aaa"}, "aaaaa", "aa+aaa"},
      {{"aaa", "aa"}, "aaaaa", "aaa+aa"},
      {{"ab", "abc", "cde", "de"}, "abcde", "ab+cde"},       // the first entry's way wins
      {{"abc", "ab", "de", "cde"}, "abcde", "abc+de"},
      {{"abc", "d"}, "abcd", std::nullopt},                   // "abc" would leave one byte
      {{"a", "bcd"}, "abcd", "a+bcd"},                        // one byte first, three left
      {{"a", "b"}, "ab", std::nullopt},                       // "a" would leave one byte
      {{"a", "bc"}, "abc", "a+bc"},
      {{"a", "bc"}, "aabc", "a+a+bc"},
      {{"ab", "b", "ac"}, "ac", std::nullopt},                // "ac" stands apart from its group
      {{"ab", "  ", "cd"}, "cd", std::nullopt},               // an empty entry ends the list
      {{"ab", "cd"}, "abcdx", std::nullopt},                  // the last component must end the text
      {{"ka", "kala", "la", "maja"}, "kalamaja", "ka+la+maja"},
      {{"Maja"}, "maja", std::nullopt},                       // bytes, not letters
      {{"maja"}, "", std::nullopt},
  };
  for (const auto& c : cases) {
    const FirstParts parts = PartsFrom(c.lines);
    const FirstPartIndex index(parts);
    EXPECT_EQ(split_first_part(index, c.text), c.split) << c.text;
  }
}

// Random lists over three letters, with repeated entries, entries that stand
// apart from their group and sometimes an empty entry; random words of up to
// 40 bytes; every beginning of each word compared with the direct recursion.
TEST(SplitFirstPartTest, EqualsTheDirectRecursion) {
  std::mt19937 random(20240614);
  const std::string alphabet = "abc";
  auto random_text = [&](std::size_t longest) {
    std::string text(1 + random() % longest, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    return text;
  };
  long compared = 0;
  long skipped = 0;
  for (int list = 0; list < 300; ++list) {
    std::vector<std::string> lines;
    const int size = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < size; ++i) lines.push_back(random_text(4));
    if (random() % 5 == 0) lines.insert(lines.begin() + static_cast<long>(random() % lines.size()), "  ");
    const FirstParts parts = PartsFrom(lines);
    const FirstPartIndex index(parts);
    for (int w = 0; w < 30; ++w) {
      const std::string word = random_text(40);
      FirstPartSplits splits(index, word);
      for (std::size_t n = 2; n <= word.size(); ++n) {
        DirectSplit direct{parts, 100'000};
        const std::optional<std::string> expected = direct(word.substr(0, n));
        if (direct.gave_up) {
          ++skipped;
          continue;
        }
        ++compared;
        ASSERT_EQ(splits.split(n), expected) << word.substr(0, n);
        ASSERT_EQ(splits.splittable(n), expected.has_value()) << word.substr(0, n);
      }
    }
  }
  // The few beginnings the recursion cannot finish in its budget are left out.
  EXPECT_GT(compared, 1000 * skipped) << compared << " compared, " << skipped << " left out";
}

TEST(SplitFirstPartTest, WordsWhoseLiteralSearchNeverEnds) {
  const FirstParts parts = PartsFrom({"aa", "aaa", "ha", "hah"});
  const FirstPartIndex index(parts);
  // Every way of cutting the a's into twos and threes fails at the b's.
  EXPECT_EQ(split_first_part(index, std::string(100, 'a') + "bbb"), std::nullopt);
  EXPECT_EQ(split_first_part(index, std::string(60000, 'a') + "b"), std::nullopt);
  std::string laugh;
  for (int i = 0; i < 30000; ++i) laugh += "ha";
  const std::optional<std::string> split = split_first_part(index, laugh);
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(split->substr(0, 9), "ha+ha+ha+");
  EXPECT_EQ(split_first_part(index, laugh + "x"), std::nullopt);
}

}  // namespace
}  // namespace sanvik
