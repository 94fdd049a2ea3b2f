// Letter transcription. See letter_transcription.h.
#include "pipeline/brenvik/letter_transcription.h"

#include <string_view>

#include "pipeline/brenvik/letter_classes.h"
#include "pipeline/common/phoneme_alphabet.h"

namespace brenvik {
namespace {

constexpr char kSh = '\xF0';  // š in Windows-1257
// The letter written a second time for a doubled stop, by stop_index.
constexpr std::string_view kptfW = "kptfWT";
// The palatalised capitals, by palatalisable_index (l n s t d).
constexpr std::string_view lnst = "LNSTD";
// ü ä ö õ ž and what replaces each; š (the sixth letter of the set) has a
// rule of its own.
constexpr std::string_view txp1 = "\xFC\xE4\xF6\xF5\xFE";
constexpr std::string_view txp2 = "yxcqW";

bool IsPlainLetter(char c) { return c >= 'a' && c <= 'z'; }

// Whether the stop at token[i] has a next letter that is an obstruent. The
// scan stops at '+' (no next letter), at š (an obstruent) or at a plain
// letter; every other character, õ ä ö ü ž included, is passed over.
bool NextLetterIsObstruent(const std::string& token, size_t i) {
  for (size_t j = i + 1; j < token.size(); ++j) {
    char c = token[j];
    if (c == '+') return false;
    if (c == kSh) return true;
    if (IsPlainLetter(c)) return obstruent_index(c) > 0;
  }
  return false;
}

}  // namespace

std::string transcribe_word(std::string& token) {
  std::string out;
  out.reserve(token.size() * 2);
  bool word_start = true;
  for (size_t i = 0; i < token.size(); ++i) {
    if (kTranscriptionBufferSize - out.size() < 3) break;
    char c = token[i];
    const char next = i + 1 < token.size() ? token[i + 1] : '\0';
    if (c == ' ' || c == '+' || c == '-') word_start = true;
    if (c == '!') continue;
    if (c == kSh) c = pipeline::kShLetter;

    if (IsPlainLetter(c)) {
      out.push_back(c);
      switch (c) {
        case 'c': {
          const char after = i + 2 < token.size() ? token[i + 2] : '\0';
          bool soft = next == 'i' || next == 'e' || (next == ':' && (after == 'i' || after == 'e'));
          out.back() = soft ? 't' : 'k';
          if (soft) out.push_back('s');
          break;
        }
        case 'z':
          out.back() = next == 'z' ? 't' : 's';
          break;
        case 'w':
          out.back() = 'v';
          break;
        case 'y':
          out.back() = 'i';
          break;
        case 'x':
          out.back() = 'k';
          out.push_back('s');
          break;
        case 'q':
          out.back() = 'k';
          if (next == 'u') out.push_back('v');
          break;
        default:
          break;
      }

      // Gemination: a stop after a voiced sound and not before an obstruent
      // is written twice.
      if (!word_start && stop_index(c) > 0) {
        size_t before = out.size() - 1;  // the stop itself
        char preceding = before >= 1 ? out[before - 1] : '\0';
        if (preceding == '_') preceding = before >= 2 ? out[before - 2] : '\0';
        if (voiceless_index(preceding) == 0 && !NextLetterIsObstruent(token, i)) {
          if (c == 't' && next == '\'') {
            out.back() = 'T';
            out.push_back('T');
            token[i + 1] = '!';
          } else {
            out.push_back(kptfW[stop_index(c) - 1]);
          }
        }
      }

      // l'l, n'n, ...: the repeated letter after the apostrophe is
      // palatalised too (the apostrophe already turned the first one).
      int pal = palatalisable_index(c);
      if (pal > 0 && i >= 2 && token[i - 1] == '\'' && token[i - 2] == c) {
        out.back() = lnst[pal - 1];
      }
      word_start = false;
      continue;
    }

    if (c == '\'' && i >= 1 && palatalisable_index(token[i - 1]) > 0) {
      if (!out.empty()) out.back() = lnst[palatalisable_index(token[i - 1]) - 1];
      continue;
    }
    out.push_back(c);
    size_t replaced = txp1.find(c);
    if (replaced != std::string_view::npos) {
      out.back() = txp2[replaced];
      word_start = false;
    }
  }
  return out;
}

}  // namespace brenvik
