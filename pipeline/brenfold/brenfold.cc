// brenfold: the start, the walk over the merged phonetic list and the end
// step. See brenfold.h.
#include "pipeline/brenfold/brenfold.h"

#include <cstdio>
#include <memory>
#include <string>

#include "pipeline/brenfold/first_letter_check.h"
#include "pipeline/brenfold/fold_length_marks.h"
#include "pipeline/brenfold/phoneme_line.h"
#include "pipeline/common/file_names.h"
#include "pipeline/common/marker_line.h"
#include "pipeline/common/phoneme_alphabet.h"
#include "pipeline/common/read_error.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace pipeline {

namespace {

using platform::TextFile;

// The walk of one text: reads the merged phonetic list (`list`) word by word
// beside the source text (`source`, one line per sentence) and writes the
// sentence files.
class SentenceWalk {
 public:
  SentenceWalk(std::string base_name, std::string list_name, std::unique_ptr<TextFile> list,
               std::string source_name, std::unique_ptr<TextFile> source, std::ostream& out,
               const std::function<int()>& read_key, int max_sentences)
      : base_name_(std::move(base_name)),
        list_name_(std::move(list_name)),
        list_(std::move(list)),
        source_name_(std::move(source_name)),
        source_(std::move(source)),
        out_(out),
        read_key_(read_key),
        max_sentences_(max_sentences) {}

  int Run();

 private:
  bool ReadSourceLine();
  bool StartSentence();
  void StartPhrase();
  void TakeWord();
  void TakeSegment(char segment);
  void WritePending(char next);
  int InputEnds(int exit_code);
  int EndStep(int exit_code);

  const std::string base_name_;
  const std::string list_name_;
  std::unique_ptr<TextFile> list_;
  const std::string source_name_;
  std::unique_ptr<TextFile> source_;
  std::ostream& out_;
  const std::function<int()>& read_key_;
  const int max_sentences_;

  // Lines of both inputs are read whole, however long: a line cut in two
  // would count as two words, or as two sentences, and put every later
  // sentence file out of step with its source line.
  std::string bf_;    // the look-ahead line of the list, as read
  std::string buf_;   // the current word, folded
  std::string bela_;  // the current source line, as read, with its line end

  int sentence_number_ = 1;
  std::string sentence_name_;
  std::unique_ptr<TextFile> sentence_file_;

  // Running state; the pending line waits for its next phoneme.
  char stress_ = kUnstressed;
  char phrase_position_ = kInsidePhrase;
  int syllable_number_ = 1;
  int position_ = 0;
  int words_in_phrase_ = 0;
  int words_in_sentence_ = 0;
  bool new_word_ = false;
  PhonemeLine pending_;
  // Whether the pending line holds a phoneme of the current phrase. A phrase
  // whose words hold no phoneme at all (word parts that are only a stress
  // mark) writes no line, rather than repeating a phoneme of the phrase
  // before.
  bool pending_has_phoneme_ = false;
};

int SentenceWalk::Run() {
  // Marker lines before the first word (brenvik's merge drops them, a list
  // written otherwise may hold them) stand between no two words: they are
  // passed over, so that they become no phonemes of sentence 1 and its first
  // letter is checked against a word. A list without a word line is an empty
  // list.
  do {
    if (!list_->GetLine(bf_)) return InputEnds(kBrenfoldFailure);
  } while (IsMarkerLine(bf_));
  buf_ = FoldLengthMarks(bf_);
  if (!ReadSourceLine()) return InputEnds(kBrenfoldFailure);
  sentence_name_ = SentenceFileName(base_name_, sentence_number_);
  if (!StartSentence()) return kBrenfoldFailure;

  for (;;) {
    if (!list_->GetLine(bf_)) return InputEnds(kBrenfoldSuccess);
    if (IsMarkerLine(bf_)) {
      int rank = PunctuationRank(bf_[1]);
      if (rank == kPhraseEndRank) {
        phrase_position_ = kBeforePhraseEnd;
      } else if (rank == kSentenceEndRank) {
        phrase_position_ = kBeforeSentenceEnd;
      } else {
        continue;  // other punctuation: the word waits for the next line
      }
    }
    TakeWord();

    if (phrase_position_ == kInsidePhrase) {
      buf_ = FoldLengthMarks(bf_);
      new_word_ = true;
      continue;
    }
    WritePending(kPause);

    if (phrase_position_ == kBeforePhraseEnd) {
      // The line after a marker is always a word.
      if (!list_->GetLine(bf_)) return InputEnds(kBrenfoldSuccess);
      buf_ = FoldLengthMarks(bf_);
      int words_in_sentence = pending_.word_in_sentence;
      StartPhrase();
      words_in_phrase_ = 0;
      pending_.word_in_phrase = 1;
      pending_.word_in_sentence = words_in_sentence + 1;
      continue;
    }

    // Sentence end.
    if (!sentence_file_->Close()) {
      out_ << "Viga faili " << sentence_name_ << " kirjutamisel\n";
      sentence_file_.reset();
      return EndStep(kBrenfoldFailure);
    }
    sentence_file_.reset();
    ++sentence_number_;
    sentence_name_ = SentenceFileName(base_name_, sentence_number_);
    if (!list_->GetLine(bf_)) return InputEnds(kBrenfoldSuccess);
    buf_ = FoldLengthMarks(bf_);
    if (!ReadSourceLine()) return InputEnds(kBrenfoldSuccess);
    if (sentence_number_ > max_sentences_) {
      // A further number would repeat the name of an earlier sentence file.
      out_ << "Tekstis on rohkem kui " << max_sentences_
           << " lauset, edasine tekst jääb töötlemata\n";
      return EndStep(kBrenfoldFailure);
    }
    if (!StartSentence()) return EndStep(kBrenfoldSuccess);
  }
}

// Reads the next source line into bela_. The last line of a text may have no
// line end; it gets one here, so that the sentence file's phoneme lines begin
// on a line of their own and the text gives the same sentence files and
// messages as with the line end.
bool SentenceWalk::ReadSourceLine() {
  if (!source_->GetLine(bela_)) return false;
  if (bela_.back() != '\n') bela_ += '\n';
  return true;
}

// Creates the sentence file of the current number, writes the source line
// into it, checks the first letters and resets the running state.
bool SentenceWalk::StartSentence() {
  sentence_file_ = TextFile::Open(sentence_name_, TextFile::Mode::kWrite);
  if (sentence_file_ == nullptr) {
    out_ << "Ei saa avada faili " << sentence_name_ << "\n";
    return false;
  }
  sentence_file_->Write(bela_);
  FirstLetterCheck(sentence_number_, bf_, bela_, out_, read_key_);
  StartPhrase();
  words_in_phrase_ = 0;
  words_in_sentence_ = 0;
  pending_.word_in_phrase = 1;
  pending_.word_in_sentence = 1;
  return true;
}

void SentenceWalk::StartPhrase() {
  pending_.previous = kPause;
  pending_has_phoneme_ = false;
  phrase_position_ = kInsidePhrase;
  stress_ = kUnstressed;
  syllable_number_ = 1;
  position_ = 0;
}

void SentenceWalk::TakeWord() {
  ++words_in_phrase_;
  ++words_in_sentence_;
  for (char c : buf_) {
    if (c == kPrimaryStress) {
      stress_ = kPrimaryStressed;
    } else if (c == kSecondaryStress) {
      stress_ = kSecondaryStressed;
    } else if (c == kSyllableBoundary) {
      stress_ = kUnstressed;
      position_ = 0;
      ++syllable_number_;
    } else {
      TakeSegment(c);
    }
  }
}

void SentenceWalk::TakeSegment(char segment) {
  if (pending_.previous == kPause && syllable_number_ == 1 && position_ == 0) {
    // The first phoneme of a text, sentence or phrase: it has no line to
    // complete, and it opens a word of its own, so a word part with no
    // phoneme before it leaves no new-word flag behind.
    position_ = 1;
    new_word_ = false;
    pending_.current = segment;
    pending_.stress = stress_;
    pending_.phrase_position = phrase_position_;
    pending_.position_in_syllable = 1;
    pending_.syllable_number = 1;
    pending_has_phoneme_ = true;
    return;
  }
  WritePending(segment);
  ++position_;
  if (new_word_) {
    position_ = 1;
    syllable_number_ = 1;
    new_word_ = false;
  }
  pending_.previous = pending_.current;
  pending_.current = segment;
  pending_.stress = stress_;
  pending_.phrase_position = phrase_position_;
  pending_.position_in_syllable = position_;
  pending_.syllable_number = syllable_number_;
  pending_.word_in_phrase = words_in_phrase_;
  pending_.word_in_sentence = words_in_sentence_;
  pending_has_phoneme_ = true;
}

void SentenceWalk::WritePending(char next) {
  if (!pending_has_phoneme_) return;
  pending_.next = next;
  sentence_file_->Write(FormatPhonemeLine(pending_));
  sentence_file_->Write("\n");
}

// Where either input runs out: the end of a file ends the run with
// `exit_code`, a read error of either input fails it. Both are asked, so that
// a source text that failed while the list ran on is not missed.
int SentenceWalk::InputEnds(int exit_code) {
  const bool list_failed = EndedInReadError(*list_, list_name_, out_);
  const bool source_failed = EndedInReadError(*source_, source_name_, out_);
  return EndStep(list_failed || source_failed ? kBrenfoldFailure : exit_code);
}

// Closes the files and removes a file left under the current sentence name:
// the unfinished last sentence of this run, or a stale file of an earlier
// run, so that the sentence files end with a missing number.
int SentenceWalk::EndStep(int exit_code) {
  list_.reset();
  source_.reset();
  if (sentence_file_ != nullptr) sentence_file_->Close();
  sentence_file_.reset();
  // Past the last number the name would repeat an earlier one: nothing to
  // remove there.
  if (sentence_number_ > max_sentences_) return exit_code;
  if (platform::FileExists(sentence_name_)) {
    std::string shown = sentence_name_.substr(sentence_name_.find('/') + 1);
    if (std::remove(sentence_name_.c_str()) == 0) {
      out_ << "Fail " << shown << " kustutatud\n";
    } else {
      out_ << "Ei saanud faili " << shown << " kustutada\n";
    }
  }
  return exit_code;
}

}  // namespace

int RunBrenfold(std::string_view text_name, std::ostream& out,
                const std::function<int()>& read_key, int max_sentences) {
  std::string stem = TextStem(text_name);
  if (text_name.size() > kMaxBrenfoldNameLength || stem.size() > kMaxSentenceStemLength) {
    out << "Liiga pikk nimi " << text_name << "\n";
    return kBrenfoldFailure;
  }
  std::string base_name = TextBaseName(stem);
  std::string list_name = base_name + std::string(kMergedListSuffix);
  std::string source_name = base_name + std::string(kSourceTextSuffix);
  auto list = TextFile::Open(list_name, TextFile::Mode::kRead);
  if (list == nullptr) {
    out << "Ei leia faili " << list_name << "\n";
    return kBrenfoldFailure;
  }
  auto source = TextFile::Open(source_name, TextFile::Mode::kRead);
  if (source == nullptr) {
    out << "Ei leia faili " << source_name << "\n";
    return kBrenfoldFailure;
  }
  SentenceWalk walk(std::move(base_name), std::move(list_name), std::move(list),
                    std::move(source_name), std::move(source), out, read_key, max_sentences);
  return walk.Run();
}

int BrenfoldMain(int argc, const char* const* argv, std::ostream& out,
                 const std::function<int()>& read_key) {
  if (argc < 2) {
    out << "syntaks: " << (argc > 0 ? argv[0] : "brenfold") << " FILE\n";
    return kBrenfoldFailure;
  }
  return RunBrenfold(argv[1], out, read_key);
}

}  // namespace pipeline
