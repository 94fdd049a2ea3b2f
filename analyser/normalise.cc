// Word normalisation, and the engine's step that applies it. See
// normalise.h.
#include "analyser/normalise.h"

#include "analyser/engine.h"

namespace sanvik {

namespace {

// What one byte becomes: the byte to keep, or -1 to remove it.
int NormalisedByte(unsigned char b) {
  if (b == '\'' || b == '-' || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0xC0) {
    return b;
  }
  switch (b) {
    case 0x60:  // grave accent
    case 0xB4:  // acute accent
      return '\'';
    case 0x8A:  // Š in Windows-1250/1252
      return 0xD0;
    case 0x8D:  // Ž in Windows-1250 (0x8D) and Windows-1252 (0x8E)
    case 0x8E:
      return 0xDE;
    case 0x9A:  // š
      return 0xF0;
    case 0x9D:  // ž
    case 0x9E:
      return 0xFE;
    default:
      return -1;  // digits, blanks, punctuation, control bytes, the rest of 0x80..0xBF
  }
}

// Lower case by the Windows-1257 letter pairs; 0xD7 and 0xDF have no pair.
unsigned char LowerCase(unsigned char b) {
  if (b >= 'A' && b <= 'Z') return static_cast<unsigned char>(b + 0x20);
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<unsigned char>(b + 0x20);
  return b;
}

}  // namespace

void normalise_word(std::string& word) {
  std::string out;
  out.reserve(word.size());
  for (char ch : word) {
    int b = NormalisedByte(static_cast<unsigned char>(ch));
    if (b >= 0) out.push_back(static_cast<char>(LowerCase(static_cast<unsigned char>(b))));
  }
  word.swap(out);
}

void Engine::normalise_word(std::string& word) const { sanvik::normalise_word(word); }

}  // namespace sanvik
