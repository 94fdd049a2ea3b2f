// Ending patterns, syllabification and mark insertion. See marks.h.
#include "stress/marks.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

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

// A form with marks being inserted into it. The bytes of the form itself
// never move: each of them has a gap in front that collects the marks put
// before it. So one mark costs at most a walk over the unmarked form,
// however many marks came before it, and the marked text is built once, at
// the end: N marks cost O(N), not O(N^2).
//
// A mark goes before the first vowel at or after the start of its
// syllable. Class W may hold a mark character itself ("chars.ini" can add
// any byte), and then that vowel can be an earlier mark in a gap. A gap is
// therefore kept as `lead`, the marks in front of its first vowel mark (no
// vowel among them), and `tail`, the rest from that first vowel mark on,
// stored back to front: every insertion into a gap lands either at the end
// of `lead` or at the front of `tail`.
class MarkedForm {
 public:
  // `form` must outlive the object.
  MarkedForm(const common::CharClassTable& classes, std::string_view form)
      : classes_(classes), form_(form) {}

  // Applies one mark. False when the mark makes the form empty (an empty
  // mark, 99 or no number, a syllable the form does not have).
  bool Apply(std::string_view mark) {
    if (mark.empty()) return false;
    char mark_char = kStressMark;
    if (static_cast<unsigned char>(mark.front()) == kBackquoteSign) {
      mark_char = kBackquoteMark;
      mark.remove_prefix(1);
    }
    int n = ParseMarkNumber(mark).value_or(kNoMark);
    if (n == kNoMark) return false;
    if (n <= 0) return true;

    // Walk left over the hyphens to the start of syllable n (counted from
    // the end); marks are never hyphens, so the form's own bytes suffice.
    size_t start = 0;
    for (size_t i = form_.size(); i-- > 0;) {
      if (form_[i] == '-' && --n == 0) {
        start = i + 1;
        break;
      }
    }
    if (n > 1) return false;

    // The vowel may lie in a later syllable when this one has none.
    for (size_t g = start; g < form_.size(); ++g) {
      if (!gaps_.empty() && !gaps_[g].tail.empty()) {
        // The vowel is the gap's first vowel mark; after it comes the next
        // mark of the tail, or the form's own byte.
        const std::string& tail = gaps_[g].tail;
        char next = tail.size() >= 2 ? tail[tail.size() - 2] : form_[g];
        if (mark_char == kBackquoteMark && next == tail.back()) return true;
        PutBeforeFirstVowelMark(g, mark_char);
        return true;
      }
      if (IsVowel(classes_, form_[g])) {
        std::optional<char> next = CharAfter(g);
        if (mark_char == kBackquoteMark && next == form_[g]) return true;
        PutBeforeFirstVowelMark(g, mark_char);
        return true;
      }
    }
    return true;
  }

  // The form with every mark in place.
  std::string Text() const {
    if (gaps_.empty()) return std::string(form_);
    size_t length = form_.size();
    for (const Gap& gap : gaps_) length += gap.lead.size() + gap.tail.size();
    std::string text;
    text.reserve(length);
    for (size_t g = 0; g < form_.size(); ++g) {
      const Gap& gap = gaps_[g];
      if (!gap.lead.empty()) text += gap.lead;
      if (!gap.tail.empty()) text.append(gap.tail.rbegin(), gap.tail.rend());
      text.push_back(form_[g]);
    }
    return text;
  }

 private:
  struct Gap {
    std::string lead;  // marks before the first vowel mark, in order
    std::string tail;  // the first vowel mark and all after it, reversed
  };

  // Into the gap before the form's byte `g`: in front of its first vowel
  // mark, or at its end when it has none.
  void PutBeforeFirstVowelMark(size_t g, char mark_char) {
    if (gaps_.empty()) gaps_.resize(form_.size());
    if (IsVowel(classes_, mark_char)) {
      gaps_[g].tail.push_back(mark_char);
    } else {
      gaps_[g].lead.push_back(mark_char);
    }
  }

  // The character after the form's own byte `i` in the marked text.
  std::optional<char> CharAfter(size_t i) const {
    if (i + 1 >= form_.size()) return std::nullopt;
    if (!gaps_.empty()) {
      const Gap& gap = gaps_[i + 1];
      if (!gap.lead.empty()) return gap.lead.front();
      if (!gap.tail.empty()) return gap.tail.back();
    }
    return form_[i + 1];
  }

  const common::CharClassTable& classes_;
  std::string_view form_;
  // gaps_[i] stands before form_[i]; made with the first mark put in.
  std::vector<Gap> gaps_;
};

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
  MarkedForm marked(classes, form);
  while (true) {
    size_t amp = marks.find('&');
    // A mark that empties the form empties it for good: every later mark
    // leaves an empty form empty.
    if (!marked.Apply(marks.substr(0, amp))) return std::string();
    if (amp == std::string_view::npos) return marked.Text();
    marks.remove_prefix(amp + 1);
  }
}

std::string insert_mark(const common::CharClassTable& classes, const std::string& form,
                        std::string_view mark) {
  MarkedForm marked(classes, form);
  return marked.Apply(mark) ? marked.Text() : std::string();
}

}  // namespace quolder
