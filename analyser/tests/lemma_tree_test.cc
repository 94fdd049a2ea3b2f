// The lemma tree: insert, delete marks, look-ups and the dictionary line.
#include "analyser/lemma_tree.h"

#include <string>

#include <gtest/gtest.h>

namespace sanvik {
namespace {

TEST(LemmaTreeTest, FindsExactPairsOnly) {
  LemmaTree tree;
  tree.Insert("kala", "22_S");
  tree.Insert("kala", "01_S");
  tree.Insert("maja", "22_S");
  EXPECT_TRUE(tree.Find("kala", "22_S"));
  EXPECT_TRUE(tree.Find("kala", "01_S"));  // the same lemma with two codes
  EXPECT_TRUE(tree.Find("maja", "22_S"));
  EXPECT_FALSE(tree.Find("maja", "01_S"));
  EXPECT_FALSE(tree.Find("Kala", "22_S"));  // exact bytes, case counts
  EXPECT_FALSE(tree.Find("kal", "22_S"));
  EXPECT_FALSE(tree.Find("kala", "22_S "));
  EXPECT_EQ(tree.entries(), 3u);
}

TEST(LemmaTreeTest, DeleteMarkKillsEarlierEntriesNotLaterOnes) {
  LemmaTree tree;
  tree.Insert("kala", "22_S");
  tree.Insert("kala", "22_S");  // two entries of one pair: both die
  tree.Insert("kala", "01_S");
  tree.MarkDeleted("kala", "22_S");
  EXPECT_FALSE(tree.Find("kala", "22_S"));
  EXPECT_TRUE(tree.Find("kala", "01_S"));
  // A deleted entry keeps its place with the code "xxx".
  EXPECT_TRUE(tree.Find("kala", "xxx"));
  EXPECT_FALSE(tree.Find("maja", "xxx"));
  tree.Insert("kala", "22_S");  // inserted after the mark: live
  EXPECT_TRUE(tree.Find("kala", "22_S"));
  EXPECT_EQ(tree.entries(), 4u);
}

TEST(LemmaTreeTest, DeleteMarkOfAMissingPairChangesNothing) {
  LemmaTree tree;
  tree.MarkDeleted("kala", "22_S");  // before any entry
  tree.Insert("kala", "22_S");
  EXPECT_TRUE(tree.Find("kala", "22_S"));
  EXPECT_FALSE(tree.Find("kala", "xxx"));
  tree.MarkDeleted("kala", "01_S");
  EXPECT_TRUE(tree.Find("kala", "22_S"));
}

TEST(LemmaTreeTest, FreeEmptiesTheTree) {
  LemmaTree tree;
  tree.Insert("kala", "22_S");
  EXPECT_FALSE(tree.empty());
  tree.Free();
  EXPECT_TRUE(tree.empty());
  EXPECT_FALSE(tree.Find("kala", "22_S"));
  tree.Free();  // freeing an empty tree is harmless
}

TEST(LemmaTreeTest, SortedInsertionOfManyEntriesStaysCheap) {
  // A search tree shaped by insertion order would turn this into a list of
  // 200,000 nodes: quadratic inserts and a recursive free deep enough to
  // overflow the stack under the sanitizers.
  LemmaTree tree;
  constexpr int kCount = 200000;
  for (int i = 0; i < kCount; ++i) tree.Insert("sona" + std::to_string(1000000 + i), "22_S");
  EXPECT_TRUE(tree.Find("sona1000000", "22_S"));
  EXPECT_TRUE(tree.Find("sona1199999", "22_S"));
  EXPECT_FALSE(tree.Find("sona1200000", "22_S"));
  tree.Free();
  EXPECT_TRUE(tree.empty());
}

TEST(LemmaTreeTest, CodeLengthKeepsPairsApart) {
  // The word and the code are one key inside; no split of the same bytes
  // may answer for another pair.
  LemmaTree tree;
  tree.Insert("ab", "c");
  EXPECT_FALSE(tree.Find("a", "bc"));
  EXPECT_FALSE(tree.Find("", "abc"));
  EXPECT_FALSE(tree.Find("abc", ""));
  const std::string long_code(300, 'x');
  tree.Insert("", long_code + "w");
  EXPECT_FALSE(tree.Find("w", long_code));
  EXPECT_TRUE(tree.Find("", long_code + "w"));
}

struct LineCase {
  std::string line;
  std::string word;
  std::string code;
};

TEST(ApplyDictionaryLineTest, SplitsWordAndCode) {
  const LineCase cases[] = {
      {"kala 22_S", "kala", "22_S"},
      {"kala 22_S|01_S", "kala", "22_S|01_S"},
      {"kala 12345678901234", "kala", "1234567890"},  // cut to 10
      {"kala 22_S extra", "kala", "22_S extra"},      // the code runs to the end
      {"kala  22_S", "kala", " 22_S"},                // only the first space splits
      {"kala 22_S ", "kala", "22_S "},                // untrimmed entry: blank kept
      {"kala", "", "kala"},                           // no space: empty word
      {"abcdefghijklmn", "", "abcdefghij"},
      {"kala ", "kala", ""},
  };
  for (const LineCase& c : cases) {
    LemmaTree tree;
    apply_dictionary_line(c.line, tree);
    EXPECT_EQ(tree.entries(), 1u) << c.line;
    EXPECT_TRUE(tree.Find(c.word, c.code)) << c.line;
  }
}

TEST(ApplyDictionaryLineTest, LongCodeIsStoredCut) {
  LemmaTree tree;
  apply_dictionary_line("kala 22_S|01_S|09", tree);
  EXPECT_FALSE(tree.Find("kala", "22_S|01_S|09"));
  EXPECT_TRUE(tree.Find("kala", "22_S|01_S|"));
}

TEST(ApplyDictionaryLineTest, IgnoresEmptyAndCommentLines) {
  LemmaTree tree;
  for (const char* line : {"", "# kala 22_S", ";kala 22_S"}) apply_dictionary_line(line, tree);
  EXPECT_TRUE(tree.empty());
}

TEST(ApplyDictionaryLineTest, DeleteMarks) {
  LemmaTree tree;
  apply_dictionary_line("kala 22_S", tree);
  apply_dictionary_line("kala 01_S", tree);
  apply_dictionary_line("-kala 22_S", tree);
  EXPECT_FALSE(tree.Find("kala", "22_S"));
  EXPECT_TRUE(tree.Find("kala", "01_S"));
  apply_dictionary_line("-kala 01_S_and_more", tree);  // code cut to 10: "01_S_and_m"
  EXPECT_TRUE(tree.Find("kala", "01_S"));
  apply_dictionary_line("kala 22_S", tree);
  EXPECT_TRUE(tree.Find("kala", "22_S"));
  // With no space the word is empty and the code is the line, '-' included.
  tree.Insert("", "-kala");
  apply_dictionary_line("-kala", tree);
  EXPECT_FALSE(tree.Find("", "-kala"));
  EXPECT_TRUE(tree.Find("", "xxx"));
  EXPECT_EQ(tree.entries(), 4u);  // marks never add entries
}

}  // namespace
}  // namespace sanvik
