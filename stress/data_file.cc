// Reading of the rule and exception files. See data_file.h.
#include "stress/data_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/cp1257.h"
#include "platform/data_lines.h"

namespace quolder {

DataFileLines ReadDataFile(const std::string& path) {
  DataFileLines result;
  std::string error;
  // On a failed read, the error text from ReadFileBytes is passed on unchanged and no lines are
  // returned.
  std::optional<std::string> bytes = platform::ReadFileBytes(path, &error);
  if (!bytes) {
    result.error = error;
    return result;
  }
  std::optional<std::string> text = platform::DecodeByteOrderMark(*bytes);
  if (!text) {
    result.error = "Cannot decode file \"" + path + "\": invalid text after its byte-order mark";
    return result;
  }
  result.lines = SplitLines(*text);
  return result;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.emplace_back(text.substr(start, i - start));
    // CR directly followed by LF is one line end, so "a\r\nb" gives two lines, not an empty one
    // between them.
    i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    start = i;
  }
  // Text ending in a line end leaves start at its size, so "a\n" gives only "a".
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string_view RightTrim(std::string_view line) {
  while (!line.empty() && static_cast<unsigned char>(line.back()) <= 0x20) line.remove_suffix(1);
  return line;
}

}  // namespace quolder
