// The torvelone stand-in's working parts: the pronunciation table and the
// split of a chunk into items. torvelone.cc binds them to the C exports
// declared in torvelone.h.
//
// Table format: one entry per line, the word, a TAB, the word's marked form
// (Windows-1257). A LF ends a line and a CR is dropped; empty lines are
// skipped. The marked form holds the marks brenvik's rewriting reads: ':'
// before the vowel of an overlong syllable, '+' between compound parts, '?'
// before a later stressed syllable, an apostrophe after a palatalised
// consonant, '_'. When a word is listed twice, the first entry counts.
#ifndef OUTSIDE_TORVELONE_PRONUNCIATION_TABLE_H_
#define OUTSIDE_TORVELONE_PRONUNCIATION_TABLE_H_

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torvelone {

class PronunciationTable {
 public:
  // Parses table contents. On a malformed line (no TAB, or an empty word or
  // form) returns nullopt and describes the line in `error`.
  static std::optional<PronunciationTable> Parse(std::string_view contents, std::string* error);

  // The marked form of `word`: the entry for the word as written, else the
  // entry for its lower-case form (Windows-1257 letter pairs), else that
  // lower-case form. A morphology library hands back normalised word forms,
  // known or not; brenvik itself lowers only 'A' to 'Z', so an unknown
  // "Üldiselt" handed on as written would reach its lists as a letter outside
  // the phoneme alphabet.
  std::string MarkedForm(std::string_view word) const;

  size_t size() const { return forms_.size(); }

 private:
  std::unordered_map<std::string, std::string> forms_;
};

// Splits a chunk of text into its items, in text order. Whitespace separates
// items. A word is a run of letters and digits, with an apostrophe or a
// hyphen inside it (between two of them) kept as part of the word; every
// other byte is a punctuation mark and becomes a marker item '<', the mark,
// '>'. Words come back as their marked forms from `table`.
std::vector<std::string> SplitIntoItems(std::string_view chunk, const PronunciationTable& table);

}  // namespace torvelone

#endif  // OUTSIDE_TORVELONE_PRONUNCIATION_TABLE_H_
