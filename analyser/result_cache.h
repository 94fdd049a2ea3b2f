// The result cache of `analyys`: whole answers under the word exactly as the
// caller wrote it, so a word asked again is answered without analysing it.
//
// 1000 entries with a use count each. The entries in use always form one
// unbroken run from entry 1, so a lookup stops at the first free entry.
// When a store finds entry 1000 taken, entries used fewer than three times
// are dropped and the rest are ordered by use count (compaction). Every
// setter clears the cache, so a cached answer always belongs to the current
// settings; clearing leaves the empty word with the empty answer in entry 1.
#ifndef ANALYSER_RESULT_CACHE_H_
#define ANALYSER_RESULT_CACHE_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sanvik {

// One entry. `uses` counts the store (1) and every hit since; 0 marks a free
// entry, whose texts stay in place until the entry is reused.
struct frqtype {
  std::int32_t uses = 0;
  std::string word;
  std::string result;
};

class ResultCache {
 public:
  // Entries are numbered 1 to kEntries; 0 means "not found".
  static constexpr int kEntries = 1000;
  // Compaction keeps the entries used at least this often.
  static constexpr std::int32_t kUsesKept = 3;

  // The number of the entry holding `word`, or 0. A hit adds one use.
  int find_cached_result(std::string_view word);

  // The answer held by entry `entry` (1 to kEntries).
  const std::string& cached_result(int entry) const { return entries_[entry - 1].result; }

  // Stores the pair in the first free entry, compacting first when entry
  // 1000 is taken. When compaction frees nothing the pair is not stored.
  void store_result(std::string_view word, std::string_view result);

  // Frees every entry, then stores the empty word with the empty answer.
  void clear_result_cache();

  // Read access for tests and diagnostics (1 to kEntries).
  const frqtype& entry(int number) const { return entries_[number - 1]; }

 private:
  void compact_result_cache();

  std::array<frqtype, kEntries> entries_;
};

}  // namespace sanvik

#endif  // ANALYSER_RESULT_CACHE_H_
