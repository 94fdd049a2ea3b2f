// Text-mode files: CR LF on disk, "\n" in memory. See text_file.h.
#include "platform/text_file.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <limits>
#include <new>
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

// Reads go through the object's own block buffer: a line is found with one
// scan of the buffer instead of a library call per character.
bool TextFile::Refill() {
  if (read_buffer_.empty()) read_buffer_.resize(kReadBlock);
  read_pos_ = 0;
  read_len_ = std::fread(read_buffer_.data(), 1, read_buffer_.size(), file_);
  return read_len_ > 0;
}

int TextFile::RawGet() {
  if (read_pos_ == read_len_ && !Refill()) return EOF;
  return static_cast<unsigned char>(read_buffer_[read_pos_++]);
}

int TextFile::GetChar() {
  int c = RawGet();
  if (c != '\r') return c;
  int next = RawGet();
  if (next == '\n') return '\n';
  if (next != EOF) --read_pos_;  // the byte just read is still in the buffer
  return '\r';
}

bool TextFile::GetLine(char* buf, size_t capacity) {
  if (!GetLine(line_scratch_, capacity)) return false;
  std::memcpy(buf, line_scratch_.data(), line_scratch_.size());
  buf[line_scratch_.size()] = '\0';
  return true;
}

bool TextFile::GetLine(std::string& out, size_t capacity) {
  out.clear();
  if (capacity < 2) return false;
  return ReadLineOnto(out, capacity - 1);
}

bool TextFile::GetLine(std::string& out) {
  out.clear();
  return AppendLine(out);
}

bool TextFile::AppendLine(std::string& out) {
  return AppendLine(out, std::numeric_limits<size_t>::max());
}

bool TextFile::AtEnd() {
  if (read_pos_ < read_len_) return false;
  try {
    return !Refill();
  } catch (const std::bad_alloc&) {  // the block buffer of a file not read yet
    out_of_memory_ = true;
    return true;
  }
}

// Input decides how long a line is, and a caller's string may already be
// large, so running out of memory is a read that failed, not an exception
// that ends the program.
bool TextFile::AppendLine(std::string& out, size_t limit) {
  try {
    return ReadLineOnto(out, limit);
  } catch (const std::bad_alloc&) {
    std::string().swap(out);  // releases the part read, allocates nothing
    out_of_memory_ = true;
    return false;
  }
}

// Appends the next line, or its first `limit` characters, to `out`; false
// when nothing was left to read.
bool TextFile::ReadLineOnto(std::string& out, size_t limit) {
  size_t taken = 0;
  while (taken < limit) {
    if (read_pos_ == read_len_ && !Refill()) break;
    // Copy the run up to the first CR or LF (or the limit) in one step.
    const char* begin = read_buffer_.data() + read_pos_;
    size_t avail = std::min(read_len_ - read_pos_, limit - taken);
    size_t run = 0;
    while (run < avail && begin[run] != '\n' && begin[run] != '\r') ++run;
    out.append(begin, run);
    read_pos_ += run;
    taken += run;
    if (run == avail) continue;
    int c = GetChar();  // folds CR LF, keeps a lone CR
    out.push_back(static_cast<char>(c));
    ++taken;
    if (c == '\n') break;
  }
  return taken > 0;
}

void TextFile::Write(std::string_view bytes) {
  // Runs without "\n" go out in one call; each "\n" goes out as CR LF.
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  while (p < end) {
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
    const char* run_end = nl != nullptr ? nl : end;
    size_t run = run_end - p;
    if (run > 0 && fwrite_unlocked(p, 1, run, file_) != run) write_error_ = true;
    if (nl == nullptr) break;
    if (putc_unlocked('\r', file_) == EOF || putc_unlocked('\n', file_) == EOF) write_error_ = true;
    p = nl + 1;
  }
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

bool TextFile::HasError() const {
  return write_error_ || out_of_memory_ || std::ferror(file_) != 0;
}

bool TextFile::Close() {
  if (file_ == nullptr) return !write_error_;
  bool ok = !HasError();
  if (std::fclose(file_) != 0) ok = false;
  file_ = nullptr;
  return ok;
}

}  // namespace platform
