// The lemma tree. See lemma_tree.h.
#include "analyser/lemma_tree.h"

namespace sanvik {

std::string_view LemmaTree::Key(std::string_view word, std::string_view code,
                                std::string& key) {
  key.clear();
  // The code's length in base 128, low digits first, the high bit marking
  // "more digits follow": one byte for every code a file can hold.
  size_t length = code.size();
  while (length >= 0x80) {
    key.push_back(static_cast<char>(0x80 | (length & 0x7F)));
    length >>= 7;
  }
  key.push_back(static_cast<char>(length));
  key.append(code);
  key.append(word);
  return key;  // a view of the scratch text
}

void LemmaTree::Insert(std::string_view word, std::string_view code) {
  std::string_view key = Key(word, code, scratch_);
  auto it = counts_.find(key);
  if (it == counts_.end()) it = counts_.emplace(std::string(key), 0).first;
  ++it->second;
  ++entries_;
}

void LemmaTree::MarkDeleted(std::string_view word, std::string_view code) {
  if (code == kDeletedLemmaCode) return;  // marking "xxx" as "xxx" changes nothing
  auto it = counts_.find(Key(word, code, scratch_));
  if (it == counts_.end() || it->second == 0) return;
  const uint64_t moved = it->second;
  it->second = 0;
  std::string_view deleted_key = Key(word, kDeletedLemmaCode, scratch_);
  auto deleted = counts_.find(deleted_key);
  if (deleted == counts_.end()) deleted = counts_.emplace(std::string(deleted_key), 0).first;
  deleted->second += moved;
}

bool LemmaTree::Find(std::string_view word, std::string_view code) const {
  auto it = counts_.find(Key(word, code, scratch_));
  return it != counts_.end() && it->second > 0;
}

void LemmaTree::Free() {
  // Swapping with an empty table releases the buckets too; the standard
  // table frees its nodes in a loop.
  decltype(counts_)().swap(counts_);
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
