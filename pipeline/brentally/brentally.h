// brentally, the last program of the transcription pipeline: it reads the
// sentence files that brenfold wrote for a text, in number order until one
// is missing, counts phonemes, diphones, diphthongs and unit lengths
// (tally.h) and writes two reports into the parent of the working directory
// (reports.h).
#ifndef PIPELINE_BRENTALLY_BRENTALLY_H_
#define PIPELINE_BRENTALLY_BRENTALLY_H_

#include <ostream>
#include <string_view>

namespace pipeline {

// The read limit of each phoneme line (`bb`), counted after CR LF folding;
// a longer line comes back in pieces. The sentence line is read whole.
inline constexpr size_t kPhonemeLineCapacity = 400;

// Names are built in 180-byte buffers: the text name may have 179 bytes.
inline constexpr size_t kMaxBrentallyNameLength = 179;

inline constexpr int kBrentallySuccess = 0;
inline constexpr int kBrentallyFailure = -1;

// Runs brentally on one text in the working directory; messages go to
// `out`. Returns the exit code: 0 after both reports are written, -1 when a
// report cannot be created or written, a sentence file cannot be read (the
// reports are then left empty), or the name is too long.
int RunBrentally(std::string_view text_name, std::ostream& out);

// The program: `brentally NAME`; further arguments are ignored. Without a
// name it prints its usage and fails.
int BrentallyMain(int argc, const char* const* argv, std::ostream& out);

}  // namespace pipeline

#endif  // PIPELINE_BRENTALLY_BRENTALLY_H_
