// Character classes read from "chars.ini": one 256-bit byte set per class
// letter, with a consonant class C and a vowel class W set in advance.
//
// Both libraries read this one file format into a table of their own: the
// analyser (sanvik) for its stem-end conditions and compound rules, the stress
// marker (quolder) for its rule patterns and mark placement. The two readers
// differ only in what a `CharClassReader` states: which high bytes name a
// class, and whether a missing or unreadable file stops the library. Finding
// the file (data folder, working directory, log lines) is the caller's work.
//
// File format (Windows-1257; LF or CR LF ends a line; a byte 0x1A ends the
// file wherever it stands):
//   - each line is trimmed of bytes 0x00..0x20 at both ends; empty lines are
//     skipped;
//   - a line whose first byte is no class letter is a comment;
//   - otherwise every byte of the line, the class letter and any separator
//     included, joins the class named by the first byte, and then the blank
//     is taken out of that class again. Lines for one class accumulate, and a
//     line for C or W extends the preset: the file only ever adds members.
#ifndef COMMON_CHAR_CLASSES_H_
#define COMMON_CHAR_CLASSES_H_

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// One set of bytes: bit b is set when byte b is a member.
using ByteSet = std::bitset<256>;

// The points where the two readers of "chars.ini" differ.
struct CharClassReader {
  // Class letters are 'A'..'Z' and the bytes 0xC0..last_high_letter.
  unsigned char last_high_letter;
  // True: a missing file, one that cannot be opened, or a read error is a
  // failure the caller must report. False: such a file reads as empty and
  // the presets stand.
  bool file_required;
};

// The analyser: 0xC0..0xDE (0xDF is no class letter); no file is no error.
inline constexpr CharClassReader kAnalyserReader{0xDE, false};
// The stress marker: 0xC0..0xDF; the file must be there and readable.
inline constexpr CharClassReader kQuolderReader{0xDF, true};

// The class letters with a preset, and their members (lower case only; the
// letter is no member of its own preset).
inline constexpr unsigned char kConsonantClass = 'C';
inline constexpr unsigned char kVowelClass = 'W';
// b c d f g h j k l m n p q r s t v w x z š ž
inline constexpr std::string_view kPresetConsonants = "bcdfghjklmnpqrstvwxz\xF0\xFE";
// a e i o u y ä õ ö ü
inline constexpr std::string_view kPresetVowels = "aeiouy\xE4\xF5\xF6\xFC";

class CharClassTable {
 public:
  // A table with the presets applied.
  explicit CharClassTable(const CharClassReader& reader);

  const CharClassReader& reader() const { return reader_; }

  // Empties every class, then sets C and W to their presets.
  void ApplyPresets();

  // Whether `byte` names a class for this reader.
  bool IsClassLetter(unsigned char byte) const {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= reader_.last_high_letter);
  }

  // Whether `byte` is a member of the class `letter`. Always false when
  // `letter` is no class letter of this reader.
  bool Contains(unsigned char letter, unsigned char byte) const {
    return IsClassLetter(letter) && sets_[letter].test(byte);
  }

  // The members of class `letter` (the empty set for a byte that is no class
  // letter).
  const ByteSet& Members(unsigned char letter) const;

  // Applies one line of the file (as read, before trimming).
  void AddLine(std::string_view line);

  // Applies the whole contents of a file, line by line.
  void AddContents(std::string_view contents);

  // Reads the file at `path` and applies it on top of the current table.
  // For a reader with `file_required`, a file that is missing, cannot be
  // opened or fails while being read gives an error text naming the file and
  // the reason, and the table is left as it was; otherwise such a file counts
  // as empty and the answer is nullopt.
  std::optional<std::string> LoadFile(const std::string& path);

 private:
  CharClassReader reader_;
  // Indexed by the class letter byte; sets of bytes that are no class letter
  // stay empty.
  std::array<ByteSet, 256> sets_;
};

}  // namespace common

#endif  // COMMON_CHAR_CLASSES_H_
