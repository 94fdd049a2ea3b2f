// Windows-1257 conversions and letter pairs. See cp1257.h.
#include "platform/cp1257.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// Converts with iconv; unconvertible characters become '?' when
// `substitute` is set, else the conversion fails. Invalid input fails.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view in,
                                   bool substitute, size_t in_unit) {
  iconv_t cd = iconv_open(to, from);
  // iconv_open gives (iconv_t)-1 for an encoding pair it cannot open, and then nothing is
  // converted.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  // The buffer starts at four output bytes per input byte plus 16; E2BIG below doubles it as often
  // as needed.
  out.resize(in.size() * 4 + 16);
  char* in_ptr = const_cast<char*>(in.data());
  size_t in_left = in.size();
  char* out_ptr = out.data();
  size_t out_left = out.size();
  bool ok = true;
  while (in_left > 0) {
    size_t r = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    // A result other than -1 means all remaining input was converted.
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      // The resize may move the buffer, so out_ptr is rebuilt from the count of bytes already
      // written.
      size_t used = out.size() - out_left;
      out.resize(out.size() * 2);
      out_ptr = out.data() + used;
      out_left = out.size() - used;
      continue;
    }
    if (errno == EILSEQ && substitute) {
      // A character of the input that the target lacks, or an undefined
      // byte: write '?' and step over one input unit of the source.
      bool valid_input = true;
      // The source is taken as UTF-8 by its name's first, fourth and fifth letters; "UTF-16LE" has
      // '1' at the fifth and takes the fixed in_unit.
      if (from[0] == 'U' && from[3] == '-' && from[4] == '8') {
        // For UTF-8, tell an unmappable character from a malformed one.
        unsigned char lead = static_cast<unsigned char>(*in_ptr);
        // The lead byte gives the sequence length, e.g. 0xC3 gives 2, so one '?' replaces both
        // bytes; a continuation byte 0x80 to 0xBF gives 0.
        size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        // A continuation lead, or a sequence longer than the input left, is malformed and fails
        // the whole conversion.
        if (len == 0 || len > in_left) {
          valid_input = false;
        } else {
          in_unit = len;
        }
      }
      if (!valid_input) {
        ok = false;
        break;
      }
      if (out_left == 0) {
        size_t used = out.size();
        out.resize(out.size() * 2);
        out_ptr = out.data() + used;
        out_left = out.size() - used;
      }
      *out_ptr++ = '?';
      --out_left;
      // The skip is capped at the bytes left; for UTF-16 sources in_unit is 2, one code unit.
      size_t step = in_unit < in_left ? in_unit : in_left;
      in_ptr += step;
      in_left -= step;
      continue;
    }
    ok = false;
    break;
  }
  iconv_close(cd);
  // On failure the partial output is discarded.
  if (!ok) return std::nullopt;
  // Trims the unused tail of the buffer.
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace

std::optional<std::string> Utf8ToCp1257(std::string_view utf8) {
  return Convert("WINDOWS-1257", "UTF-8", utf8, true, 1);
}

std::string Cp1257ToUtf8(std::string_view cp1257) {
  std::optional<std::string> out = Convert("UTF-8", "WINDOWS-1257", cp1257, true, 1);
  // A failed conversion gives an empty string, not an error.
  return out ? *out : std::string();
}

std::string W(std::string_view utf8) {
  std::optional<std::string> out = Utf8ToCp1257(utf8);
  if (!out) {
    std::fprintf(stderr, "invalid UTF-8 in a fixture\n");
    std::abort();
  }
  return *out;
}

std::optional<std::string> DecodeByteOrderMark(std::string_view bytes) {
  auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
  // The mark is dropped before converting, and characters the code page lacks become '?'.
  if (starts("\xEF\xBB\xBF")) return Convert("WINDOWS-1257", "UTF-8", bytes.substr(3), true, 1);
  if (starts("\xFF\xFE")) return Convert("WINDOWS-1257", "UTF-16LE", bytes.substr(2), true, 2);
  if (starts("\xFE\xFF")) return Convert("WINDOWS-1257", "UTF-16BE", bytes.substr(2), true, 2);
  return std::string(bytes);
}

unsigned char ToLowerCp1257(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // 0xD7 is kept out of the pairs and maps to itself; 0xDF lies outside the range.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

unsigned char ToUpperCp1257(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}

std::string ToLowerCp1257(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(ToLowerCp1257(static_cast<unsigned char>(c)));
  return out;
}

int CompareNoCase(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = ToLowerCp1257(static_cast<unsigned char>(a[i]));
    unsigned char y = ToLowerCp1257(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // Equal up to the shorter length: the shorter string sorts first.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

}  // namespace platform
