// The clause bracket filter proper: copies cohort text record by record and
// inserts one-line bracket cohorts before clause-opening and after
// clause-closing punctuation. The command line around it lives in
// kleartag_main.h, the name of the copy in bracketed_file.h.
//
// Cohort text is 8-bit. A line whose first byte is a TAB (a reading) or ';'
// (a removed reading) is a reading line; every other line, a NUL-led one
// included, is a head line. A record is one head line with the reading lines
// after it, kept as the exact text read, line ends included.
#ifndef KLEARTAG_CLAUSE_BRACKETS_H_
#define KLEARTAG_CLAUSE_BRACKETS_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace kleartag {

// One read takes at most this many characters of a line. The rest of a
// longer line comes back from the next read as a line of its own, and its
// first byte decides whether it is a reading line.
inline constexpr std::size_t kLineReadLimit = 248;

// The inserted bracket cohorts (CR LF on disk like every other line).
inline constexpr std::string_view kClauseOpenCohort = "\"<{>\"\n";
inline constexpr std::string_view kClauseCloseCohort = "\"<}>\"\n";

bool IsReadingLine(std::string_view line);

// Decides what to write for each record of one file, in file order. It
// remembers the previous record (also when that one was dropped) and whether
// the record at hand is the file's first, which is always written unchanged.
class RecordEmitter {
 public:
  explicit RecordEmitter(platform::TextFile& out) : out_(out) {}

  // Writes `record` with its brackets, or drops it, then keeps it as the
  // previous record. `record` is left with unspecified contents (its storage
  // is reused).
  void Emit(std::string& record);

 private:
  platform::TextFile& out_;
  bool first_record_ = true;
  // Records are held whole, however long, so the rules always see every
  // byte and nothing is cut.
  std::string prev_record_buffer;
};

// Reads `in` to its end and writes the bracketed text to `out`. Only the
// record at hand and the previous one are held in memory.
void bracket_clauses(platform::TextFile& in, platform::TextFile& out);

}  // namespace kleartag

#endif  // KLEARTAG_CLAUSE_BRACKETS_H_
