// Data-file lines of the libraries. See data_lines.h.
#include "platform/data_lines.h"

#include <cstdio>

namespace platform {

namespace {
constexpr char kEndOfFileMark = 0x1A;
}  // namespace

std::vector<std::string> SplitDataLines(std::string_view contents) {
  std::vector<std::string> lines;
  std::string line;
  bool pending = false;  // bytes seen since the last LF
  for (char c : contents) {
    if (c == '\n') {
      if (!line.empty() && line[0] == kEndOfFileMark) return lines;
      lines.push_back(std::move(line));
      line.clear();
      pending = false;
      continue;
    }
    pending = true;
    if (c != '\r') line.push_back(c);
  }
  if (pending && !(!line.empty() && line[0] == kEndOfFileMark)) lines.push_back(std::move(line));
  return lines;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::string>> ReadDataLines(const std::string& path) {
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return SplitDataLines(*bytes);
}

}  // namespace platform
