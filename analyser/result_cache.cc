// The result cache. See result_cache.h.
#include "analyser/result_cache.h"

#include <limits>
#include <utility>

namespace sanvik {

int ResultCache::find_cached_result(std::string_view word) {
  for (int i = 0; i < kEntries; ++i) {
    frqtype& entry = entries_[i];
    if (entry.uses == 0) return 0;
    if (entry.word == word) {
      // A count that reached the largest value stays there instead of
      // wrapping round to a negative number.
      if (entry.uses < std::numeric_limits<std::int32_t>::max()) ++entry.uses;
      return i + 1;
    }
  }
  return 0;
}

void ResultCache::store_result(std::string_view word, std::string_view result) {
  if (entries_[kEntries - 1].uses > 0) compact_result_cache();
  for (frqtype& entry : entries_) {
    if (entry.uses == 0) {
      entry.uses = 1;
      entry.word.assign(word);
      entry.result.assign(result);
      return;
    }
  }
}

void ResultCache::compact_result_cache() {
  for (frqtype& entry : entries_) {
    if (entry.uses < kUsesKept) entry.uses = 0;
  }
  // Stable insertion sort, most uses first: each entry moves towards entry 1
  // past every entry with strictly fewer uses, so equal counts keep their
  // order and the free entries end up behind all entries in use.
  for (int k = 1; k < kEntries; ++k) {
    int j = k;
    while (j > 0 && entries_[j - 1].uses < entries_[j].uses) {
      std::swap(entries_[j - 1], entries_[j]);
      --j;
    }
  }
}

void ResultCache::clear_result_cache() {
  for (frqtype& entry : entries_) entry.uses = 0;
  store_result("", "");
}

}  // namespace sanvik
