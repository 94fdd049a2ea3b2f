// Syllabification of a transcribed word. See syllables.h.
#include "pipeline/brenvik/syllables.h"

#include "pipeline/brenvik/letter_classes.h"
#include "pipeline/brenvik/stress_quantity.h"
#include "pipeline/common/phoneme_alphabet.h"

namespace brenvik {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Builds one part: letters with their class and place, marks copied where
// they stand, boundaries inserted as vowels arrive.
class PartBuilder {
 public:
  void Add(char c) {
    if (!IsAsciiLetter(c)) {
      part_.push_back(c);
      return;
    }
    const bool vowel = vowel_index(c) > 0;
    if (vowel && vowel_seen_) {
      if (!prev1_.vowel) {
        InsertBoundary(prev1_.pos);  // the consonant opens the syllable
      } else if (letters_ >= 2 && prev2_.vowel) {
        if (c != prev1_.letter) {
          InsertBoundary(part_.size());
        } else if (prev1_.pos - 1 > last_boundary_) {
          InsertBoundary(prev1_.pos - 1);
        }
      }
    }
    if (vowel) vowel_seen_ = true;
    prev2_ = prev1_;
    prev1_ = {c, vowel, part_.size()};
    ++letters_;
    part_.push_back(c);
  }

  // Marks the part and appends it as a line.
  void Finish(std::string& out) {
    mark_stress_quantity(part_);
    if (part_.size() > kMaxPartLineLength) part_.resize(kMaxPartLineLength);
    out += part_;
    out += '\n';
    *this = PartBuilder();
  }

 private:
  struct Letter {
    char letter = '\0';
    bool vowel = false;
    size_t pos = 0;
  };

  void InsertBoundary(size_t at) {
    part_.insert(at, 1, pipeline::kSyllableBoundary);
    if (prev1_.pos >= at) ++prev1_.pos;
    if (prev2_.pos >= at) ++prev2_.pos;
    last_boundary_ = at;
  }

  std::string part_;
  Letter prev1_, prev2_;  // the last two letters of the part
  size_t letters_ = 0;
  bool vowel_seen_ = false;
  // The place of the last boundary; the part's start counts as one, so no
  // boundary is put before its first character.
  size_t last_boundary_ = 0;
};

}  // namespace

void syllabify_word(std::string_view word, std::string& out) {
  PartBuilder part;
  for (char c : word) {
    if (c == '+' || c == '-') {
      part.Finish(out);
    } else {
      part.Add(c);
    }
  }
  part.Finish(out);
}

}  // namespace brenvik
