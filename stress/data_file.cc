// Reading of the rule and exception files. See data_file.h.
#include "stress/data_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/cp1257.h"

namespace quolder {

DataFileLines ReadDataFile(const std::string& path) {
  DataFileLines result;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    result.error = "Cannot open file \"" + path + "\": " + std::strerror(errno);
    return result;
  }
  std::string bytes;
  char chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
  int reason = std::ferror(f) != 0 ? errno : 0;
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    result.error = "Read error in file \"" + path + "\": " + std::strerror(reason != 0 ? reason : EIO);
    return result;
  }
  std::optional<std::string> text = platform::DecodeByteOrderMark(bytes);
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
    i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    start = i;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string_view RightTrim(std::string_view line) {
  while (!line.empty() && static_cast<unsigned char>(line.back()) <= 0x20) line.remove_suffix(1);
  return line;
}

}  // namespace quolder
