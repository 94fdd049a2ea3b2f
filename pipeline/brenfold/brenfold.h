// brenfold, the second program of the transcription pipeline: it cuts the
// merged phonetic list that brenvik wrote for a text into sentences and
// writes one sentence file per sentence, the sentence's source line followed
// by one phoneme line per phoneme (phoneme_line.h). brentally reads the
// sentence files. File names: pipeline/common/file_names.h and
// sentence_file_name.h.
#ifndef PIPELINE_BRENFOLD_BRENFOLD_H_
#define PIPELINE_BRENFOLD_BRENFOLD_H_

#include <functional>
#include <ostream>
#include <string_view>

#include "pipeline/common/sentence_file_name.h"

namespace pipeline {

// The text name is joined to the 23-byte folder in a 180-byte buffer before
// it is cut at its first '.', so it may have at most 156 bytes.
inline constexpr size_t kMaxBrenfoldNameLength = 156;

inline constexpr int kBrenfoldSuccess = 0;
inline constexpr int kBrenfoldFailure = -1;

// Runs brenfold on one text in the working directory. Messages go to `out`
// (file text in them converted to UTF-8); `read_key` waits for the one key
// press after a first-letter mismatch. `max_sentences` is the number of
// sentence files a text may have. Returns the exit code: 0 after a walk, -1
// when the start fails, an input cannot be read to its end, a sentence file
// cannot be written, or the text has more sentences than allowed.
int RunBrenfold(std::string_view text_name, std::ostream& out,
                const std::function<int()>& read_key, int max_sentences = kMaxSentences);

// The program: `brenfold NAME`; further arguments are ignored. Without a
// name it prints its usage and fails.
int BrenfoldMain(int argc, const char* const* argv, std::ostream& out,
                 const std::function<int()>& read_key);

}  // namespace pipeline

#endif  // PIPELINE_BRENFOLD_BRENFOLD_H_
