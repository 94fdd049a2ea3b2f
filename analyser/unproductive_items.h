// The type items that gave no line for one stem, within one call: the walk
// over a type list that tries each of them once. Inflection (inflection.cc)
// keeps one record for each split of a word, derivation (derivation.cc) one
// for each stem that a rule's base and tail make. The lists themselves are
// form_table.h and derivation_tables.h.
//
// A type list may repeat an item any number of times, and many rows or
// rules may refer to one list. An item that gives lines gives them again at
// each repeat, and the answer's bound (engine.h) stops them. An item that
// gave nothing would give nothing again: trying it costs calls of the lemma
// and type services for every repeat and every reference, which tables of
// a few hundred kilobytes multiply into seconds. So such an item is tried
// once for a stem, and a list whose items without repeats are all known to
// give nothing is passed over whole, without walking its repeats.
//
// What "gave nothing" rests on:
//   barren     no lemma candidate of the stem had a type code that fits the
//              item (in derivation: one that also has the list's part of
//              speech and stands in the lemma tree). That depends on the
//              stem and the item alone; derivation keeps a record for each
//              part of speech as well.
//   fruitless  some code fitted, but no line came of it: refused by the
//              dictionary check with no derivation, excluded, or dropped by
//              the compound restrictions. That depends also on the row's
//              form code or the rule's label (the qualifier), and on the
//              state of the analysis around the walk, which stays the same
//              while one record lives.
// Every other input of an item's try is the same at each repeat (the
// outside services answer one question alike each time), so the answer is
// byte for byte the one that trying every item gives.
//
// The record holds views of item texts, form codes, labels and lists that
// the loaded tables own; the tables outlive every call.
#ifndef ANALYSER_UNPRODUCTIVE_ITEMS_H_
#define ANALYSER_UNPRODUCTIVE_ITEMS_H_

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace sanvik {

// What one try of a type item for a stem gave.
enum class ItemOutcome {
  kLines,      // at least one line (or a first component) got through
  kBarren,     // no candidate type code fitted the item
  kFruitless,  // codes fitted, but no line got through
};

class UnproductiveItems {
 public:
  // `enabled` false: nothing is remembered and every item is tried (tests
  // compare the answers both ways).
  explicit UnproductiveItems(bool enabled = true) : enabled_(enabled) {}

  bool enabled() const { return enabled_; }

  // Whether the item is known to give nothing under `qualifier`.
  bool gives_nothing(std::string_view item, std::string_view qualifier) const {
    return barren_items_.contains(item) || fruitless_items_.contains({qualifier, item});
  }
  bool barren(std::string_view item) const { return barren_items_.contains(item); }
  void note(std::string_view item, std::string_view qualifier, ItemOutcome outcome) {
    if (outcome == ItemOutcome::kBarren) {
      barren_items_.insert(item);
    } else if (outcome == ItemOutcome::kFruitless) {
      fruitless_items_.insert({qualifier, item});
    }
  }

  // Whether every item of `list` is known to give nothing under `qualifier`.
  bool list_gives_nothing(const void* list, std::string_view qualifier) const {
    return barren_lists_.contains(list) || fruitless_lists_.contains({list, qualifier});
  }
  void note_list(const void* list, std::string_view qualifier, bool all_barren) {
    if (all_barren) {
      barren_lists_.insert(list);
    } else {
      fruitless_lists_.insert({list, qualifier});
    }
  }

 private:
  struct PairHash {
    template <typename A, typename B>
    std::size_t operator()(const std::pair<A, B>& pair) const {
      const std::size_t first = std::hash<A>()(pair.first);
      return first ^ (std::hash<B>()(pair.second) + 0x9e3779b97f4a7c15ULL + (first << 6) + (first >> 2));
    }
  };

  // A set searched from its start while it is small, as it is for nearly
  // every stem of a real word: a few items, whose hash index would cost more
  // than it saves. Past kSmall entries a hash index answers instead.
  template <typename T, typename Hash = std::hash<T>>
  class SmallSet {
   public:
    bool contains(const T& value) const {
      if (index_.empty()) return std::find(values_.begin(), values_.end(), value) != values_.end();
      return index_.count(value) != 0;
    }
    void insert(const T& value) {
      values_.push_back(value);
      if (!index_.empty()) {
        index_.insert(value);
      } else if (values_.size() > kSmall) {
        index_.insert(values_.begin(), values_.end());
      }
    }

   private:
    static constexpr std::size_t kSmall = 16;
    std::vector<T> values_;
    std::unordered_set<T, Hash> index_;
  };

  bool enabled_;
  SmallSet<std::string_view> barren_items_;
  SmallSet<std::pair<std::string_view, std::string_view>, PairHash> fruitless_items_;
  SmallSet<const void*> barren_lists_;
  SmallSet<std::pair<const void*, std::string_view>, PairHash> fruitless_lists_;
};

// Runs `try_item` (item text -> ItemOutcome) for the items of `items` in
// order, as long as `answer_full` is clear, passing over what `record` knows
// gives nothing under `qualifier`. `distinct` is `items` without repeats, in
// order of first occurrence.
//
// The distinct items are tried first, while each gives nothing: up to the
// first occurrence of an item that gives lines, every item of the list is
// one of those before it, or a repeat of one, so the repeats need no walk.
// When all give nothing, the list is remembered and never walked again for
// this stem. Once an item gives lines, the walk goes on through the whole
// list after its first occurrence.
template <typename TryItem>
void walk_type_items(const std::vector<std::string>& items, const std::vector<std::string>& distinct,
                     std::string_view qualifier, UnproductiveItems& record,
                     const std::uint8_t& answer_full, TryItem&& try_item) {
  if (!record.enabled()) {
    for (const std::string& item : items) {
      if (answer_full) return;
      try_item(item);
    }
    return;
  }
  if (record.list_gives_nothing(&items, qualifier)) return;
  bool all_barren = true;
  std::size_t k = 0;
  for (; k < distinct.size(); ++k) {
    if (answer_full) return;
    const std::string& item = distinct[k];
    if (record.gives_nothing(item, qualifier)) {
      all_barren = all_barren && record.barren(item);
      continue;
    }
    const ItemOutcome outcome = try_item(item);
    if (outcome == ItemOutcome::kLines) break;
    record.note(item, qualifier, outcome);
    all_barren = all_barren && outcome == ItemOutcome::kBarren;
  }
  if (k == distinct.size()) {
    record.note_list(&items, qualifier, all_barren);
    return;
  }
  // Without repeats the two lists are the same.
  const std::size_t first =
      distinct.size() == items.size()
          ? k
          : static_cast<std::size_t>(std::find(items.begin(), items.end(), distinct[k]) - items.begin());
  for (std::size_t i = first + 1; i < items.size(); ++i) {
    if (answer_full) return;
    const std::string& item = items[i];
    if (record.gives_nothing(item, qualifier)) continue;
    const ItemOutcome outcome = try_item(item);
    if (outcome != ItemOutcome::kLines) record.note(item, qualifier, outcome);
  }
}

}  // namespace sanvik

#endif  // ANALYSER_UNPRODUCTIVE_ITEMS_H_
