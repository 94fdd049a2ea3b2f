// The two reports of brentally: a text report with aligned columns for
// reading and a semicolon-separated one for spreadsheets. Both are
// Windows-1257 text-mode files; the counts come from tally.h.
#ifndef PIPELINE_BRENTALLY_REPORTS_H_
#define PIPELINE_BRENTALLY_REPORTS_H_

#include <string_view>

#include "pipeline/brentally/tally.h"
#include "platform/text_file.h"

namespace pipeline {

// The length lists show lengths 0-9 of syllables and words, 0-59 of phrases
// and 0-89 of sentences; longer units count only in the totals.
inline constexpr int kListedSyllableLengths = 10;
inline constexpr int kListedWordLengths = 10;
inline constexpr int kListedPhraseLengths = 60;
inline constexpr int kListedSentenceLengths = 90;

// `text_name` is the name as typed on the command line.
void WriteTextReport(platform::TextFile& file, std::string_view text_name, const Tally& tally);
void WriteCsvReport(platform::TextFile& file, std::string_view text_name, const Tally& tally);

}  // namespace pipeline

#endif  // PIPELINE_BRENTALLY_REPORTS_H_
