// Line reading for the data files of the libraries (sanvik, quolder).
//
// These files are read by the libraries' own rules, not by the programs'
// text-mode stream (text_file.h): a LF ends a line, a CR is never part of a
// line, and a line that begins with the byte 0x1A (the old end-of-file mark)
// ends the file. Lines have no length limit.
#ifndef PLATFORM_DATA_LINES_H_
#define PLATFORM_DATA_LINES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits file contents into lines by the rules above. A final line without
// a LF still counts; an empty file has no lines.
std::vector<std::string> SplitDataLines(std::string_view contents);

// Reads a whole file as bytes; nullopt when it cannot be opened or read.
// Then `*error`, when given, says which and why:
// "Cannot open file \"<path>\": <reason>" or "Read error in file \"<path>\": <reason>".
std::optional<std::string> ReadFileBytes(const std::string& path, std::string* error = nullptr);

// ReadFileBytes then SplitDataLines.
std::optional<std::vector<std::string>> ReadDataLines(const std::string& path);

}  // namespace platform

#endif  // PLATFORM_DATA_LINES_H_
