// Text-mode files: CR LF on disk, "\n" in memory. See text_file.h.
#include "platform/text_file.h"

#include <cstdarg>
#include <cstring>
#include <vector>

namespace platform {

std::unique_ptr<TextFile> TextFile::Open(const std::string& path, Mode mode) {
  const char* m = mode == Mode::kRead ? "rb" : mode == Mode::kWrite ? "wb" : "ab";
  std::FILE* f = std::fopen(path.c_str(), m);
  if (f == nullptr) return nullptr;
  return std::unique_ptr<TextFile>(new TextFile(f));
}

TextFile::~TextFile() {
  if (file_ != nullptr) std::fclose(file_);
}

int TextFile::RawGet() { return std::getc(file_); }

int TextFile::GetChar() {
  int c = RawGet();
  if (c != '\r') return c;
  int next = RawGet();
  if (next == '\n') return '\n';
  if (next != EOF) std::ungetc(next, file_);
  return '\r';
}

bool TextFile::GetLine(char* buf, size_t capacity) {
  if (capacity < 2) return false;
  size_t n = 0;
  while (n + 1 < capacity) {
    int c = GetChar();
    if (c == EOF) break;
    buf[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (n == 0) return false;
  buf[n] = '\0';
  return true;
}

bool TextFile::GetLine(std::string& out, size_t capacity) {
  out.clear();
  if (capacity < 2) return false;
  while (out.size() + 1 < capacity) {
    int c = GetChar();
    if (c == EOF) break;
    out.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return !out.empty();
}

void TextFile::Write(std::string_view bytes) {
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\n') continue;
    if (i > start && std::fwrite(bytes.data() + start, 1, i - start, file_) != i - start)
      write_error_ = true;
    if (std::fwrite("\r\n", 1, 2, file_) != 2) write_error_ = true;
    start = i + 1;
  }
  if (start < bytes.size() &&
      std::fwrite(bytes.data() + start, 1, bytes.size() - start, file_) != bytes.size() - start)
    write_error_ = true;
}

void TextFile::PutChar(char c) { Write(std::string_view(&c, 1)); }

void TextFile::Printf(const char* format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n < 0) {
    va_end(copy);
    write_error_ = true;
    return;
  }
  if (static_cast<size_t>(n) < sizeof small) {
    va_end(copy);
    Write(std::string_view(small, n));
    return;
  }
  std::vector<char> big(static_cast<size_t>(n) + 1);
  std::vsnprintf(big.data(), big.size(), format, copy);
  va_end(copy);
  Write(std::string_view(big.data(), n));
}

bool TextFile::HasError() const { return write_error_ || std::ferror(file_) != 0; }

bool TextFile::Close() {
  if (file_ == nullptr) return !write_error_;
  bool ok = !HasError();
  if (std::fclose(file_) != 0) ok = false;
  file_ = nullptr;
  return ok;
}

}  // namespace platform
