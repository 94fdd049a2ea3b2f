// Windows-1257 (Baltic) helpers. Every text inside the toolset is
// Windows-1257 bytes; these helpers convert at the edges (UTF-8 consoles,
// files with a byte-order mark, test fixtures written in UTF-8) and give the
// case rules the string lists of the libraries rely on.
//
// Conversions go through iconv; no code table is written out here.
#ifndef PLATFORM_CP1257_H_
#define PLATFORM_CP1257_H_

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 to Windows-1257. Characters the code page lacks become '?'.
// nullopt when the input is not valid UTF-8.
std::optional<std::string> Utf8ToCp1257(std::string_view utf8);

// Windows-1257 to UTF-8. Bytes the code page leaves undefined become '?'.
std::string Cp1257ToUtf8(std::string_view cp1257);

// Shorthand for tests and tools: Utf8ToCp1257, aborting on invalid input.
std::string W(std::string_view utf8);

// If `bytes` begins with a UTF-8 or UTF-16 (LE or BE) byte-order mark,
// returns its text converted to Windows-1257 without the mark; bytes without
// a mark are returned unchanged. nullopt when the marked text cannot be
// decoded.
std::optional<std::string> DecodeByteOrderMark(std::string_view bytes);

// Letter pairs of the code page: A-Z/a-z and 0xC0-0xDE/0xE0-0xFE, with 0xD7
// (multiplication sign) and 0xDF (sharp s) outside the pairs.
unsigned char ToLowerCp1257(unsigned char c);
unsigned char ToUpperCp1257(unsigned char c);
std::string ToLowerCp1257(std::string_view s);

// Case-insensitive comparison: both sides lower-cased by those letter pairs,
// then compared by unsigned byte value (a prefix first): negative, 0 or
// positive.
int CompareNoCase(std::string_view a, std::string_view b);

// Ordering for standard containers keyed case-insensitively. Transparent,
// so that a lookup by a string_view builds no key string.
struct NoCaseLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return CompareNoCase(a, b) < 0; }
};

}  // namespace platform

#endif  // PLATFORM_CP1257_H_
