// The word-list writer. See word_list.h.
#include "pipeline/brenvik/word_list.h"

#include "pipeline/brenvik/letter_transcription.h"
#include "pipeline/brenvik/syllables.h"
#include "pipeline/common/blanks.h"

namespace brenvik {
namespace {

// kond: the suffix strings in the order they are tried. The first three
// mark a compound boundary, the others an adjective suffix whose quantity
// mark is dropped at the end of a word.
constexpr std::string_view kond[] = {"k:ond", "kond", "konna", "l:ik",
                                     "n:ik",  "m:ik", "d:ik",  "v:ik"};
constexpr size_t kBoundarySuffixes = 3;

// The first whitespace-delimited token of an item text.
std::string_view FirstToken(const char* text) {
  std::string_view s(text);
  size_t start = 0;
  while (start < s.size() && pipeline::IsBlank(s[start])) ++start;
  size_t end = start;
  while (end < s.size() && !pipeline::IsBlank(s[end])) ++end;
  return s.substr(start, end - start);
}

// A marker token: '<' first, or '>' third.
bool IsMarkerToken(std::string_view token) {
  return token[0] == '<' || (token.size() >= 3 && token[2] == '>');
}

}  // namespace

void apply_suffix_rules(std::string& token) {
  for (size_t k = 0; k < std::size(kond); ++k) {
    const size_t at = token.find(kond[k]);
    if (at == std::string::npos || at == 0) continue;
    if (k < kBoundarySuffixes) {
      token.insert(at, 1, '+');
      continue;
    }
    if (at + kond[k].size() == token.size()) token.erase(at + 1, 1);
    return;
  }
}

void lower_ascii(std::string& token) {
  for (char& c : token) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

void rewrite_word(std::string_view token, std::string& out) {
  std::string buf(token);
  apply_suffix_rules(buf);
  lower_ascii(buf);
  const std::string buf1 = transcribe_word(buf);
  syllabify_word(buf1, out);
}

bool write_word_list(const result_node* first, std::string& out, std::string* too_long) {
  for (const result_node* node = first; node != nullptr; node = node->next) {
    if ((node->flags & kItemUsed) == 0 || node->text == nullptr) continue;
    const std::string_view token = FirstToken(node->text);
    if (token.empty()) continue;
    if (token.size() > kMaxTokenLength) {
      if (too_long != nullptr) *too_long = std::string(token);
      return false;
    }
    if (IsMarkerToken(token)) {
      out += token;
      out += '\n';
      continue;
    }
    rewrite_word(token, out);
  }
  return true;
}

}  // namespace brenvik
