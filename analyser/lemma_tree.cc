// The lemma tree. See lemma_tree.h.
#include "analyser/lemma_tree.h"

#include <cstring>

namespace sanvik {

namespace {

// The code's length in base 128, low digits first, the high bit marking
// "more digits follow": one byte for every code a file can hold. Writes at
// most 10 bytes into `out` and answers how many.
size_t EncodeLength(size_t length, char* out) {
  size_t n = 0;
  while (length >= 0x80) {
    out[n++] = static_cast<char>(0x80 | (length & 0x7F));
    length >>= 7;
  }
  out[n++] = static_cast<char>(length);
  return n;
}

}  // namespace

std::string_view LemmaTree::BuildKey(std::string_view word, std::string_view code,
                                     KeyBuffer& stack, std::string& heap) {
  char length[10];
  const size_t prefix = EncodeLength(code.size(), length);
  const size_t total = prefix + code.size() + word.size();
  char* key = stack.bytes;
  if (total > sizeof stack.bytes) {
    heap.resize(total);
    key = heap.data();
  }
  std::memcpy(key, length, prefix);
  if (!code.empty()) std::memcpy(key + prefix, code.data(), code.size());
  if (!word.empty()) std::memcpy(key + prefix + code.size(), word.data(), word.size());
  return std::string_view(key, total);
}

LemmaTree::CountTable::const_iterator LemmaTree::FindPair(std::string_view word,
                                                          std::string_view code) const {
  KeyBuffer stack;
  std::string heap;
  return counts_.find(BuildKey(word, code, stack, heap));
}

LemmaTree::CountTable::iterator LemmaTree::FindOrAddPair(std::string_view word,
                                                         std::string_view code) {
  KeyBuffer stack;
  std::string heap;
  const std::string_view key = BuildKey(word, code, stack, heap);
  auto it = counts_.find(key);
  // A key made from the view is allocated at its exact size.
  if (it == counts_.end()) it = counts_.emplace(std::string(key), 0).first;
  return it;
}

void LemmaTree::Insert(std::string_view word, std::string_view code) {
  ++FindOrAddPair(word, code)->second;
  ++entries_;
}

void LemmaTree::MarkDeleted(std::string_view word, std::string_view code) {
  if (code == kDeletedLemmaCode) return;  // marking "xxx" as "xxx" changes nothing
  auto found = FindPair(word, code);
  if (found == counts_.end() || found->second == 0) return;
  auto it = counts_.find(found->first);  // the same entry, writable
  const uint64_t moved = it->second;
  it->second = 0;
  FindOrAddPair(word, kDeletedLemmaCode)->second += moved;
}

bool LemmaTree::Find(std::string_view word, std::string_view code) const {
  auto it = FindPair(word, code);
  return it != counts_.end() && it->second > 0;
}

void LemmaTree::Free() {
  // Swapping with an empty table releases the buckets too; the standard
  // table frees its nodes in a loop.
  CountTable().swap(counts_);
  entries_ = 0;
}

void apply_dictionary_line(std::string_view line, LemmaTree& tree) {
  if (line.empty() || line[0] == '#' || line[0] == ';') return;
  const bool delete_mark = line[0] == '-';
  std::string_view word;
  std::string_view code;
  size_t space = line.find(' ');
  if (space == std::string_view::npos) {
    code = line;  // no space: empty word, the whole line (with its '-') is the code
  } else {
    word = line.substr(0, space);
    if (delete_mark) word.remove_prefix(1);
    code = line.substr(space + 1);
  }
  if (code.size() > kMaxLemmaCodeLength) code = code.substr(0, kMaxLemmaCodeLength);
  if (delete_mark) {
    tree.MarkDeleted(word, code);
  } else {
    tree.Insert(word, code);
  }
}

}  // namespace sanvik
