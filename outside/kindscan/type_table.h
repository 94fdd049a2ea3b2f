// The table behind the FindTypes stand-ins (kindscan.h, ../netkindscan/):
// words with their inflection-type strings, read from a plain-text file.
//
// File format (Windows-1257 bytes): one word per line, the word, one TAB and
// its type string ("17_S|22_S", "27_V", "20_S~22_S"). A line ends with LF or
// CR LF; trailing blanks and control bytes of the type string are dropped.
// Empty lines and lines beginning with '#' are comments, and a line without
// a TAB is skipped. Words are compared byte for byte (letter case counts);
// when a word has several lines, the first one holds.
#ifndef OUTSIDE_KINDSCAN_TYPE_TABLE_H_
#define OUTSIDE_KINDSCAN_TYPE_TABLE_H_

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace outside {

class TypeTable {
 public:
  // Parses the contents of a table file.
  static TypeTable Parse(std::string_view contents);

  // The type string of `word`; the empty text for a word not in the table.
  std::string_view Find(std::string_view word) const;

  size_t size() const { return types_.size(); }

 private:
  std::unordered_map<std::string, std::string> types_;
};

// Writes `types` into `out` as NUL-terminated text, never more than
// `capacity` bytes with the NUL. A type string that does not fit is cut
// before the last '|' that lets whole alternatives fit (the empty text when
// not even the first one does), so the caller never sees half a code.
// Answers the number of bytes written before the NUL, or -1 when nothing at
// all could be written (no buffer or a capacity below 1).
int WriteTypes(std::string_view types, char* out, int capacity);

// The table at the path named by the environment variable `env_var`, or at
// `default_path` when the variable is unset or empty. A table that cannot be
// read leaves every word unknown; the reason goes to standard error once.
const TypeTable& TableFromEnvironment(const char* env_var, const char* default_path);

}  // namespace outside

#endif  // OUTSIDE_KINDSCAN_TYPE_TABLE_H_
