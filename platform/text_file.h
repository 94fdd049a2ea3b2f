// Text-mode files for the programs (brenvik, brenfold, brentally, kleartag).
//
// On disk every line ends in CR LF, as the toolset's files always have:
// writing "\n" writes CR LF, and reading turns CR LF back into "\n". A lone CR
// is an ordinary byte both ways. Read limits of GetLine count characters
// after that folding, so a 1,023-character limit means 1,023 folded
// characters, like the C library's fgets on a text-mode stream.
//
// The data files of the libraries do not go through this class: see
// data_lines.h.
#ifndef PLATFORM_TEXT_FILE_H_
#define PLATFORM_TEXT_FILE_H_

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextFile {
 public:
  enum class Mode { kRead, kWrite, kAppend };

  // Opens `path` (used exactly as given). Returns null when the file cannot
  // be opened.
  static std::unique_ptr<TextFile> Open(const std::string& path, Mode mode);

  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // fgets on a text-mode stream: reads characters into `buf` until a "\n"
  // has been stored, `capacity` - 1 characters have been stored, or the file
  // ends; then stores a NUL. Returns false (leaving `buf` untouched) when the
  // file was already at its end or `capacity` is below 2. A line longer than
  // the limit comes back in pieces on the following calls.
  bool GetLine(char* buf, size_t capacity);

  // The same into a string (the "\n" kept, no NUL counted: at most
  // `capacity` - 1 characters, as above).
  bool GetLine(std::string& out, size_t capacity);

  // A whole line into a string, however long, its "\n" kept (a last line
  // without one comes back without it). Returns false at the end of the file,
  // and when the line does not fit in memory: `out` is then emptied and the
  // failed read shows in HasError(), so a caller never takes part of a line
  // for the whole of it.
  bool GetLine(std::string& out);

  // The same, added to the end of `out` instead of replacing it, so that a
  // caller collecting lines reads a long one straight into place rather than
  // holding it twice. At the end of the file `out` stays as it was; when the
  // line does not fit in memory `out` is emptied, as above.
  bool AppendLine(std::string& out);

  // The next line, or its first `limit` characters, added to the end of
  // `out`: a longer line comes in pieces on the following calls, as with
  // GetLine(out, capacity), so that a caller can take a line of any length
  // a bounded piece at a time. The line goes on after a piece of exactly
  // `limit` characters that does not end in "\n", unless AtEnd(). Returns
  // false at the end of the file (and for a `limit` of 0); when the piece
  // does not fit in memory `out` is emptied and HasError() shows it, as
  // above.
  bool AppendLine(std::string& out, size_t limit);

  // True when nothing is left to read. Reads ahead into the block buffer
  // when that is empty; what it reads is still read by the next call. A read
  // that fails also answers true, and shows in HasError().
  bool AtEnd();

  // One character after CR LF folding, or EOF.
  int GetChar();

  // Writes bytes; every "\n" goes to disk as CR LF.
  void Write(std::string_view bytes);
  void PutChar(char c);
  // printf-style formatting, then Write.
  void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // True once a read or write failed (not at end of file).
  bool HasError() const;
  // Flushes and closes; false when anything written could not be stored.
  bool Close();

 private:
  static constexpr size_t kReadBlock = 65536;

  explicit TextFile(std::FILE* file) : file_(file) {}
  bool Refill();
  int RawGet();
  bool ReadLineOnto(std::string& out, size_t limit);

  std::FILE* file_;
  bool write_error_ = false;
  bool out_of_memory_ = false;  // a read did not fit in memory
  std::vector<char> read_buffer_;
  size_t read_pos_ = 0;
  size_t read_len_ = 0;
  std::string line_scratch_;  // GetLine(char*) reads through it
};

}  // namespace platform

#endif  // PLATFORM_TEXT_FILE_H_
