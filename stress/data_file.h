// Reading of the rule and exception files ("quolda.rul", "quolda.era"):
// whole files, a byte-order mark decoded into Windows-1257, lines ended by
// CR LF, a lone CR or a lone LF. ("chars.ini" has its own reader,
// common/char_classes.h.)
#ifndef STRESS_DATA_FILE_H_
#define STRESS_DATA_FILE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quolder {

// The lines of a file, or the error text naming the file and the reason.
struct DataFileLines {
  std::vector<std::string> lines;
  std::optional<std::string> error;
};

// Reads `path` whole. A file that begins with a UTF-8 or UTF-16 byte-order
// mark is decoded into Windows-1257 (a text that cannot be decoded is an
// error); other bytes are taken as they are.
DataFileLines ReadDataFile(const std::string& path);

// Splits text at CR LF, a lone CR and a lone LF. A last line without an end
// counts; a text ending in a line end has no empty line after it.
std::vector<std::string> SplitLines(std::string_view text);

// Removes every trailing byte 0x00..0x20.
std::string_view RightTrim(std::string_view line);

}  // namespace quolder

#endif  // STRESS_DATA_FILE_H_
