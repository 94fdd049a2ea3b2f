// The lemma tree: the pairs (lemma, type code) that sanvik knows. The
// dictionary check of inflection and every derivation ask it whether a pair
// exists. It is filled once at load from "lemma.dic" and "kasutaja.dic"
// (lemma_dictionary.h reads both files) and only read afterwards.
//
// The pairs are held in a hash table of pair counts rather than in a search
// tree shaped by the order of the files: a dictionary whose entries come
// sorted would otherwise degenerate into a list, costing a comparison per
// earlier entry on every insert and a stack frame per node when freed. The
// answers are those the tree gives:
//   - a pair is found while at least one of its entries is live;
//   - a delete mark turns every entry of the pair inserted before it into the
//     pair (lemma, "xxx"); an entry inserted after it stays live;
//   - so (lemma, "xxx") is found once any entry of the lemma was deleted.
// Counting entries per pair gives exactly these answers, whatever the order.
#ifndef ANALYSER_LEMMA_TREE_H_
#define ANALYSER_LEMMA_TREE_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sanvik {

// The longest type code an entry keeps; longer codes are cut to this.
inline constexpr size_t kMaxLemmaCodeLength = 10;

// The code a deleted entry gets, so that it no longer matches a real code.
inline constexpr std::string_view kDeletedLemmaCode = "xxx";

class LemmaTree {
 public:
  LemmaTree() = default;
  LemmaTree(const LemmaTree&) = delete;
  LemmaTree& operator=(const LemmaTree&) = delete;

  // Adds one entry (word, code). The code is kept as given; callers cut it
  // to kMaxLemmaCodeLength (apply_dictionary_line does).
  void Insert(std::string_view word, std::string_view code);

  // `mark_lemma_deleted`: every entry (word, code) inserted so far becomes
  // (word, "xxx"). A pair with no entry is left alone.
  void MarkDeleted(std::string_view word, std::string_view code);

  // `find_lemma`: true when a live entry (word, code) exists; exact byte
  // comparison of both texts.
  bool Find(std::string_view word, std::string_view code) const;

  // `free_lemma_tree`: drops every entry. Runs in a loop over the entries,
  // never recursively, so no size of dictionary can exhaust the stack.
  void Free();

  bool empty() const { return entries_ == 0; }
  // Number of entries inserted and not freed (deleted entries included).
  uint64_t entries() const { return entries_; }

 private:
  // One key per pair: the code's length, the code, the word. The length
  // keeps the split unambiguous whatever bytes the texts hold.
  // Keys of ordinary length are built in a buffer on the stack, longer ones
  // in `heap`; the answer views whichever was used.
  struct KeyBuffer {
    char bytes[256];
  };
  static std::string_view BuildKey(std::string_view word, std::string_view code, KeyBuffer& stack,
                                   std::string& heap);

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
  };
  using CountTable = std::unordered_map<std::string, uint64_t, KeyHash, std::equal_to<>>;

  // The entry of a pair, or end(). A look-up of an ordinary pair allocates
  // nothing and writes no member: concurrent look-ups on a loaded tree are
  // safe.
  CountTable::const_iterator FindPair(std::string_view word, std::string_view code) const;
  // The entry of a pair, made with count 0 when missing.
  CountTable::iterator FindOrAddPair(std::string_view word, std::string_view code);

  CountTable counts_;
  uint64_t entries_ = 0;
};

// `apply_dictionary_line`: handles one line of either dictionary file.
//   - empty, or first character '#' or ';': ignored;
//   - first character '-': a delete mark; the word runs from the second
//     character up to the first space, the code is what follows that space,
//     cut to 10 characters;
//   - otherwise an entry: the word is the text before the first space, the
//     code the text after it, cut to 10 characters.
// With no space at all the word is empty and the code is the line's first
// 10 characters (the '-' of a delete mark included).
void apply_dictionary_line(std::string_view line, LemmaTree& tree);

}  // namespace sanvik

#endif  // ANALYSER_LEMMA_TREE_H_
