// `split_first_part`: whether a text is a sequence of `first_parts` entries
// (word_lists.h), and which one. The answer is that of a depth-first search:
// at each position the entries of the group of the position's byte are tried
// in file order; an entry that ends exactly at the text's end is a success,
// one that leaves at least two bytes behind it is followed by a search of
// the rest. The first success wins and gives the split text, its components
// joined by '+'.
//
// Searched that way literally, the cost grows exponentially with the text
// (the entries "aa" and "aaa" against a hundred a's and "bbb": about 10^12
// steps). Here the same answer is found with bounded work:
//   - FirstPartIndex finds the entries that begin a text at a position by
//     narrowing a sorted copy of the group byte by byte, so a position costs
//     the length of its longest match, not the size of the group;
//   - FirstPartSplits, for one word, finds once which of its beginnings can
//     be split at all (a forward pass over the positions the entries reach),
//     and searches a beginning that can, remembering the positions from
//     which no split reaches its end, so that no position is searched twice.
// Of equal entries only the first can ever decide (a later one repeats the
// same search), so each text is kept once, with its first place in the file.
#ifndef ANALYSER_FIRST_PART_SPLIT_H_
#define ANALYSER_FIRST_PART_SPLIT_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyser/word_lists.h"

namespace sanvik {

class FirstPartIndex {
 public:
  FirstPartIndex() = default;
  // Indexes the groups of `parts` as `split_first_part` scans them
  // (FirstParts::group); the entries are copied.
  explicit FirstPartIndex(const FirstParts& parts);

  // Sets `lengths` to the lengths of the entries of the group of
  // text[position] with which text[position..] begins, in file order, each
  // text once.
  void entries_at(std::string_view text, std::size_t position, std::vector<std::uint32_t>& lengths) const;

 private:
  struct Entry {
    std::string text;
    std::uint32_t rank;  // its first place in the group
  };
  // Per first byte: the group's distinct entries in byte order.
  std::array<std::vector<Entry>, 256> groups_;
};

// The splits of the beginnings of one word.
class FirstPartSplits {
 public:
  // `index` and `word` must outlive this object.
  FirstPartSplits(const FirstPartIndex& index, std::string_view word);

  // Whether `split_first_part` finds a split of the word's first n bytes.
  bool splittable(std::size_t n) const { return n < splittable_.size() && splittable_[n] != 0; }
  // `split_first_part` on the word's first n bytes: the split text, or
  // nullopt when there is none.
  std::optional<std::string> split(std::size_t n);

 private:
  std::string_view word_;
  // For each position a component can start at (0 and every end of a chain
  // of components from 0): its entries' lengths are
  // lengths_[first_[q] .. first_[q + 1]). Other positions hold no lengths.
  std::vector<std::uint32_t> first_;
  std::vector<std::uint32_t> lengths_;
  std::vector<std::uint8_t> splittable_;
  // Positions from which no split reaches the end searched for, marked with
  // the number of the search, so a new search needs no clearing.
  std::vector<std::uint32_t> dead_end_;
  std::uint32_t search_ = 0;
};

// `split_first_part` on a single text.
std::optional<std::string> split_first_part(const FirstPartIndex& index, std::string_view text);

}  // namespace sanvik

#endif  // ANALYSER_FIRST_PART_SPLIT_H_
