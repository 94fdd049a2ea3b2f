// The two reports of brentally: a text report with aligned columns for
// reading and a semicolon-separated one for spreadsheets. Both are
// Windows-1257 text-mode files; the counts come from tally.h.
#ifndef PIPELINE_BRENTALLY_REPORTS_H_
#define PIPELINE_BRENTALLY_REPORTS_H_

#include <string_view>

#include "pipeline/brentally/tally.h"
#include "platform/text_file.h"

namespace pipeline {

// The length lists show lengths 0-99 of syllables and words, 0-59 of phrases
// and 0-89 of sentences; longer units count only in the totals. A length
// list has a row only for a length that occurs, so a text of short words
// gets the same rows as when the lists stopped at 9.
inline constexpr int kListedSyllableLengths = 100;
inline constexpr int kListedWordLengths = 100;
inline constexpr int kListedPhraseLengths = 60;
inline constexpr int kListedSentenceLengths = 90;

// `text_name` is the name as typed on the command line.
void WriteTextReport(platform::TextFile& file, std::string_view text_name, const Tally& tally);
void WriteCsvReport(platform::TextFile& file, std::string_view text_name, const Tally& tally);

}  // namespace pipeline

#endif  // PIPELINE_BRENTALLY_REPORTS_H_
