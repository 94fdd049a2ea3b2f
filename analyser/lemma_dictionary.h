// The two dictionary files that fill the lemma tree (lemma_tree.h):
//
// "lemma.dic", packed: a stream of bytes with no line structure. A byte of
// 0x20 or above is appended to the current entry; a byte b below 0x20 ends
// the entry and appends the last b characters of the previous entry (the
// whole previous entry when it is shorter; nothing for the first entry of
// the file). CR and LF are such count bytes like any other. A byte 0x1A ends
// the file wherever it stands, and bytes after the last count byte form no
// entry. Entries are not trimmed. After the entry "kala 22_S" the bytes
// "maj" and the count 6 give "maja 22_S".
//
// "kasutaja.dic", plain text: lines by the data-file line rules, each one
// trimmed and then handled like a packed entry.
//
// Each entry goes through apply_dictionary_line. LemmaPacker writes the
// packed form; the tool tools/lemma_pack uses it to pack a plain list.
#ifndef ANALYSER_LEMMA_DICTIONARY_H_
#define ANALYSER_LEMMA_DICTIONARY_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "analyser/lemma_tree.h"

namespace sanvik {

// The byte that ends a packed file wherever it stands.
inline constexpr unsigned char kPackedEndOfFile = 0x1A;

// Unpacks a packed dictionary one byte at a time, handing each completed
// entry to a callback. Bytes may arrive in chunks of any size.
class LemmaUnpacker {
 public:
  using EntryHandler = std::function<void(std::string_view entry)>;
  explicit LemmaUnpacker(EntryHandler on_entry) : on_entry_(std::move(on_entry)) {}

  // Unpacks the next bytes. Returns false once the end mark 0x1A has been
  // met; that byte and everything after it are ignored.
  bool Feed(std::string_view bytes);

  bool ended() const { return ended_; }

 private:
  EntryHandler on_entry_;
  std::string current_;
  std::string previous_;
  bool ended_ = false;
};

// Unpacks `bytes` into the tree.
void unpack_lemma_dictionary(std::string_view bytes, LemmaTree& tree);

// Reads the packed file at `path` through a 4096-byte buffer into the tree.
// False when the file cannot be opened; a read error ends the unpacking
// where it happened (the entries before it stay) and also gives false.
bool read_packed_lemma_file(const std::string& path, LemmaTree& tree);

// Reads the plain user dictionary at `path` into the tree: every line
// trimmed (bytes up to 0x20 removed at both ends) and applied. False when
// the file cannot be read; the tree is then unchanged.
bool read_user_dictionary(const std::string& path, LemmaTree& tree);

// Writes entries in the packed form. Each entry takes from the one before it
// the longest shared ending a count byte can express (up to 31 bytes, never
// the end mark 26).
class LemmaPacker {
 public:
  // Appends one entry. False, with nothing appended, when the entry holds a
  // byte below 0x20: such a byte cannot stand in an entry's text.
  bool Add(std::string_view entry);

  const std::string& bytes() const { return bytes_; }
  size_t entry_count() const { return entry_count_; }

 private:
  std::string bytes_;
  std::string previous_;
  size_t entry_count_ = 0;
};

}  // namespace sanvik

#endif  // ANALYSER_LEMMA_DICTIONARY_H_
