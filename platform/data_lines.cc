// Data-file lines of the libraries. See data_lines.h.
#include "platform/data_lines.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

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
      // The mark is tested once a line is complete: a line beginning with 0x1A ends the file, and
      // it and all later lines are dropped.
      if (!line.empty() && line[0] == kEndOfFileMark) return lines;
      lines.push_back(std::move(line));
      line.clear();
      pending = false;
      continue;
    }
    pending = true;
    // A CR is dropped wherever it stands, not only before a LF, but still makes the line pending,
    // so a file ending "a\n\r" gives a second, empty line.
    if (c != '\r') line.push_back(c);
  }
  // Bytes after the last LF make one more line unless it begins with the mark: "a\n" gives one
  // line, "a\nb" two.
  if (pending && !(!line.empty() && line[0] == kEndOfFileMark)) lines.push_back(std::move(line));
  return lines;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    if (error != nullptr) *error = "Cannot open file \"" + path + "\": " + std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char chunk[65536];
  size_t n;
  errno = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
  // errno is kept before fclose can change it; a read error that left errno at 0 is reported as
  // EIO.
  int reason = errno != 0 ? errno : EIO;
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    if (error != nullptr) *error = "Read error in file \"" + path + "\": " + std::strerror(reason);
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::vector<std::string>> ReadDataLines(const std::string& path) {
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return SplitDataLines(*bytes);
}

}  // namespace platform
