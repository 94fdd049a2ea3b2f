// Character classes read from "chars.ini". See char_classes.h.
#include "common/char_classes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/data_lines.h"

namespace common {

namespace {

bool IsTrimmedByte(unsigned char c) { return c <= 0x20; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsTrimmedByte(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && IsTrimmedByte(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

const ByteSet kEmptySet;

}  // namespace

CharClassTable::CharClassTable(const CharClassReader& reader) : reader_(reader) { ApplyPresets(); }

void CharClassTable::ApplyPresets() {
  for (ByteSet& set : sets_) set.reset();
  for (char c : kPresetConsonants) sets_[kConsonantClass].set(static_cast<unsigned char>(c));
  for (char c : kPresetVowels) sets_[kVowelClass].set(static_cast<unsigned char>(c));
}

const ByteSet& CharClassTable::Members(unsigned char letter) const {
  return IsClassLetter(letter) ? sets_[letter] : kEmptySet;
}

void CharClassTable::AddLine(std::string_view line) {
  line = Trim(line);
  if (line.empty()) return;
  unsigned char letter = static_cast<unsigned char>(line.front());
  if (!IsClassLetter(letter)) return;
  ByteSet& set = sets_[letter];
  for (char c : line) set.set(static_cast<unsigned char>(c));
  // Blanks only separate members; the blank never is one.
  set.reset(' ');
}

void CharClassTable::AddContents(std::string_view contents) {
  // In this file a byte 0x1A ends the file wherever it stands, not only at
  // the start of a line.
  contents = contents.substr(0, contents.find('\x1A'));
  for (const std::string& line : platform::SplitDataLines(contents)) AddLine(line);
}

std::optional<std::string> CharClassTable::LoadFile(const std::string& path) {
  std::string error;
  std::optional<std::string> bytes = platform::ReadFileBytes(path, &error);
  if (!bytes) {
    // A file that cannot be opened or read adds nothing, whichever reader
    // reads it; only the reader that needs the file reports it.
    if (!reader_.file_required) return std::nullopt;
    return error;
  }
  AddContents(*bytes);
  return std::nullopt;
}

}  // namespace common
