// Telling a read error from the end of an input file. TextFile::GetLine
// answers false in both cases; brenvik, brenfold and brentally ask this
// wherever an input runs out, so that a file cut short by a failing read is
// never taken for a complete one.
#ifndef PIPELINE_COMMON_READ_ERROR_H_
#define PIPELINE_COMMON_READ_ERROR_H_

#include <ostream>
#include <string_view>

#include "platform/text_file.h"

namespace pipeline {

// True when `file`, opened for reading, stopped on a read error rather than
// at its end; then "Viga faili <file_name> lugemisel\n" has gone to `out`.
// The programs then fail with -1, as after a write error.
bool EndedInReadError(const platform::TextFile& file, std::string_view file_name,
                      std::ostream& out);

}  // namespace pipeline

#endif  // PIPELINE_COMMON_READ_ERROR_H_
