// The result cache: lookups stop at the first free entry, compaction drops
// entries used fewer than three times and orders the rest stably by use.
#include "analyser/result_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace sanvik {
namespace {

std::string Word(int i) { return "w" + std::to_string(i); }

// A cleared cache with entries 2 .. count + 1 holding w1 .. w<count>.
void Fill(ResultCache& cache, int count) {
  cache.clear_result_cache();
  // Each store takes the next free entry after the empty word that clearing puts in entry 1, so
  // w<i> lands in entry i + 1 with one use; for example, w1 goes to entry 2.
  for (int i = 1; i <= count; ++i) cache.store_result(Word(i), "answer " + Word(i));
}

TEST(ResultCacheTest, ClearingLeavesTheEmptyWordInEntryOne) {
  ResultCache cache;
  Fill(cache, 5);
  cache.clear_result_cache();
  // Clearing resets entry 1 to the empty word with one use and marks entry 2 free with zero uses,
  // and lookups stop at that free entry.
  EXPECT_EQ(cache.entry(1).uses, 1);
  EXPECT_EQ(cache.entry(1).word, "");
  EXPECT_EQ(cache.entry(1).result, "");
  EXPECT_EQ(cache.entry(2).uses, 0);
  EXPECT_EQ(cache.find_cached_result("w1"), 0);  // texts left behind are never found
  EXPECT_EQ(cache.find_cached_result(""), 1);
  // Each hit adds one use, so the count goes from 1 to 2.
  EXPECT_EQ(cache.entry(1).uses, 2);
}

TEST(ResultCacheTest, HitsCountAndKeysAreExact) {
  ResultCache cache;
  Fill(cache, 2);
  EXPECT_EQ(cache.find_cached_result("w2"), 3);
  EXPECT_EQ(cache.cached_result(3), "answer w2");
  EXPECT_EQ(cache.entry(3).uses, 2);
  // Keys must match exactly, so a different case or a bare prefix is a miss.
  EXPECT_EQ(cache.find_cached_result("W2"), 0);
  EXPECT_EQ(cache.find_cached_result("w"), 0);
}

TEST(ResultCacheTest, TheThousandthEntryFillsWithoutCompaction) {
  ResultCache cache;
  // The empty word plus kEntries - 1 stored words fill entries 1 to kEntries exactly.
  Fill(cache, ResultCache::kEntries - 1);
  EXPECT_EQ(cache.entry(ResultCache::kEntries).word, Word(ResultCache::kEntries - 1));
  EXPECT_EQ(cache.entry(2).word, "w1");
  EXPECT_EQ(cache.find_cached_result(Word(ResultCache::kEntries - 1)), ResultCache::kEntries);
}

TEST(ResultCacheTest, CompactionWithNothingUsedThreeTimesFreesEverything) {
  ResultCache cache;
  Fill(cache, ResultCache::kEntries - 1);
  cache.find_cached_result("w7");  // two uses: still dropped
  // Storing into a full cache compacts it first; no entry has three uses here, so all are dropped
  // and "new" takes entry 1.
  cache.store_result("new", "answer new");
  EXPECT_EQ(cache.entry(1).word, "new");
  EXPECT_EQ(cache.entry(1).uses, 1);
  EXPECT_EQ(cache.entry(2).uses, 0);
  EXPECT_EQ(cache.find_cached_result(""), 0);  // the empty word went too
  EXPECT_EQ(cache.find_cached_result("w7"), 0);
}

TEST(ResultCacheTest, CompactionOrdersByUsesAndKeepsEqualCountsInOrder) {
  ResultCache cache;
  Fill(cache, ResultCache::kEntries - 1);
  auto use = [&cache](const std::string& word, int times) {
    for (int i = 0; i < times; ++i) ASSERT_NE(cache.find_cached_result(word), 0);
  };
  use("w10", 4);  // 5 uses
  use("w20", 2);  // 3 uses
  use("w30", 4);  // 5 uses
  use("", 6);     // 7 uses
  use("w40", 1);  // 2 uses: dropped
  cache.store_result("new", "answer new");
  const struct {
    int entry;
    const char* word;
    int uses;
  } expected[] = {{1, "", 7}, {2, "w10", 5}, {3, "w30", 5}, {4, "w20", 3}, {5, "new", 1}};
  for (const auto& row : expected) {
    SCOPED_TRACE(row.entry);
    EXPECT_EQ(cache.entry(row.entry).word, row.word);
    EXPECT_EQ(cache.entry(row.entry).uses, row.uses);
  }
  // The entry just after the survivors is free again.
  EXPECT_EQ(cache.entry(6).uses, 0);
  EXPECT_EQ(cache.find_cached_result("w40"), 0);
  EXPECT_EQ(cache.find_cached_result("w30"), 3);
}

TEST(ResultCacheTest, AFullCacheOfWellUsedEntriesStoresNothingMore) {
  ResultCache cache;
  Fill(cache, ResultCache::kEntries - 1);
  // Two hits raise every stored word to three uses, enough to survive compaction.
  for (int i = 1; i < ResultCache::kEntries; ++i) {
    cache.find_cached_result(Word(i));
    cache.find_cached_result(Word(i));
  }
  cache.find_cached_result("");
  cache.find_cached_result("");
  cache.store_result("new", "answer new");
  // Compaction keeps all kEntries entries, so no entry is free and "new" is not stored.
  EXPECT_EQ(cache.find_cached_result("new"), 0);
  EXPECT_NE(cache.find_cached_result(Word(ResultCache::kEntries - 1)), 0);
}

}  // namespace
}  // namespace sanvik
