// Ending patterns, syllabification and mark insertion. See marks.h.
#include "stress/marks.h"

#include <charconv>
#include <cstring>
#include <optional>

namespace quolder {

namespace {

// The text of a node: up to its NUL, all 128 bytes when there is none.
std::string_view NodeText(const syllabifyResult& node) {
  return std::string_view(node.text, strnlen(node.text, sizeof node.text));
}

// `text` cut to what `syllabify` accepts, NUL-terminated in `buffer`.
void CopyForSyllabify(std::string_view text, char (&buffer)[kMaxSyllabifyBytes + 1]) {
  size_t length = text.size() < kMaxSyllabifyBytes ? text.size() : kMaxSyllabifyBytes;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

bool IsVowel(const common::CharClassTable& classes, char c) {
  return classes.Contains(common::kVowelClass, static_cast<unsigned char>(c));
}

// A signed decimal integer and nothing else; nullopt otherwise (an empty
// text and a number out of range included).
std::optional<int> ParseMarkNumber(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  if (text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

SyllabifiedWord best_syllabification(OutsideLibraries& outside, std::string_view word) {
  SyllabifiedWord best;
  if (word.empty()) return best;
  char buffer[kMaxSyllabifyBytes + 1];
  CopyForSyllabify(word, buffer);
  syllabifyResult* head = outside.Syllabify(buffer);
  for (const syllabifyResult* node = head; node != nullptr; node = node->next) {
    if (node->count > best.count) {
      best.count = node->count;
      best.form = std::string(NodeText(*node));
    }
  }
  outside.DeleteResults(head);
  return best;
}

bool match_pattern(const common::CharClassTable& classes, std::string_view word,
                   std::string_view pattern) {
  // `pos` bytes of the word are still to be matched; the current byte is the
  // one before `pos`.
  size_t pos = word.size();
  for (size_t k = pattern.size(); k-- > 0;) {
    unsigned char token = static_cast<unsigned char>(pattern[k]);
    if (token == '+' || token == '=' || token == '?' || token == '_') continue;
    if (pos == 0) return token == '0';
    unsigned char c = static_cast<unsigned char>(word[pos - 1]);
    bool vowel = IsVowel(classes, static_cast<char>(c));
    bool fits;
    switch (token) {
      case '0':
        fits = !vowel;
        break;
      case '.':
        fits = true;
        break;
      case '1':
        fits = vowel && pos < word.size() && static_cast<unsigned char>(word[pos]) == c;
        break;
      case '2':
        fits = vowel && (pos == word.size() || static_cast<unsigned char>(word[pos]) != c);
        break;
      default:
        fits = c == token || (classes.IsClassLetter(token) && classes.Contains(token, c));
        break;
    }
    if (!fits) return false;
    --pos;
  }
  return true;
}

std::string apply_template(const common::CharClassTable& classes, OutsideLibraries& outside,
                           std::string_view form, std::string_view alternative) {
  char buffer[kMaxSyllabifyBytes + 1];
  CopyForSyllabify(form, buffer);
  syllabifyResult* head = outside.Syllabify(buffer);
  std::string last;
  for (const syllabifyResult* node = head; node != nullptr; node = node->next) {
    if (node->next == nullptr) last = std::string(NodeText(*node));
  }
  outside.DeleteResults(head);
  return apply_marks(classes, std::move(last), alternative);
}

std::string apply_marks(const common::CharClassTable& classes, std::string form,
                        std::string_view marks) {
  size_t amp;
  while ((amp = marks.find('&')) != std::string_view::npos) {
    form = insert_mark(classes, form, marks.substr(0, amp));
    marks.remove_prefix(amp + 1);
  }
  return insert_mark(classes, form, marks);
}

std::string insert_mark(const common::CharClassTable& classes, const std::string& form,
                        std::string_view mark) {
  if (mark.empty()) return std::string();
  char mark_char = kStressMark;
  if (static_cast<unsigned char>(mark.front()) == kBackquoteSign) {
    mark_char = kBackquoteMark;
    mark.remove_prefix(1);
  }
  int n = ParseMarkNumber(mark).value_or(kNoMark);
  if (n == kNoMark) return std::string();
  if (n <= 0) return form;

  // Walk left over the hyphens to the start of syllable n (counted from the
  // end).
  size_t start = 0;
  bool found = false;
  for (size_t i = form.size(); i-- > 0;) {
    if (form[i] == '-' && --n == 0) {
      start = i + 1;
      found = true;
      break;
    }
  }
  if (!found && n > 1) return std::string();

  // The vowel may lie in a later syllable when this one has none.
  size_t vowel = start;
  while (vowel < form.size() && !IsVowel(classes, form[vowel])) ++vowel;
  if (vowel == form.size()) return form;
  if (mark_char == kBackquoteMark && vowel + 1 < form.size() && form[vowel + 1] == form[vowel]) {
    return form;
  }
  std::string marked = form;
  marked.insert(vowel, 1, mark_char);
  return marked;
}

}  // namespace quolder
