// The form exceptions; see form_exceptions.h.
#include "analyser/form_exceptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sanvik {

// Answers only the text before the separator; the caller's `rest` loses that text and the
// separator, so each call moves on to the next field.
std::string take_field(std::string& rest, char separator) {
  size_t at = rest.find(separator);
  if (at == std::string::npos) return std::string();
  std::string field = rest.substr(0, at);
  // Erasing through at + 1 drops the separator too: for "a,b,c" the call answers "a" and leaves
  // "b,c".
  rest.erase(0, at + 1);
  return field;
}

namespace {

// The count is capped at the text's size, so a line shorter than the separators it should hold
// leaves `rest` empty.
void drop_front(std::string& rest, size_t count) { rest.erase(0, std::min(count, rest.size())); }

}  // namespace

void strip_markers(std::string& field) {
  int removed = 0;
  // Erasing at i - 1 only shifts characters already examined, so the scan stays correct: "ab.c'"
  // loses ' and then '.', giving "abc", while "x''''" keeps one quote after three are removed.
  for (size_t i = field.size(); i > 0 && removed < 3; --i) {
    switch (field[i - 1]) {
      case '\'': case '+': case '.': case '?': case '`': case '@':
        field.erase(i - 1, 1);
        ++removed;
        break;
      default:
        break;
    }
  }
}

yxtype parse_form_exc_line(std::string_view line) {
  yxtype row;
  std::string rest(line);
  // The flag is the line's last character, whatever it is, so a line ending in '*' makes an
  // exclusion row; the fields are cut from a copy of the line.
  row.flag = line.empty() ? '\0' : line.back();
  row.type_code = take_field(rest, ',');
  row.lemma = take_field(rest, ',');
  std::string shown = take_field(rest, ',');
  // The form code is the fourth field only when a comma follows it; with no comma it is empty, and
  // nothing after that comma is read.
  size_t comma = rest.find(',');
  row.form_code = comma == std::string::npos ? std::string() : rest.substr(0, comma);
  strip_markers(row.lemma);
  // This is a string comparison, so "27", "3" and "9a" all get "ma" added, and it is added after
  // the markers are removed.
  if (row.type_code >= "27") row.lemma += "ma";
  strip_markers(shown);
  size_t bracket = shown.find('[');
  if (bracket == std::string::npos) {
    row.shown_stem = shown;
    row.key = shown;
  } else {
    row.shown_stem = shown.substr(0, bracket);
    for (char c : shown) {
      if (c != '[' && c != ']' && c != '|') row.key.push_back(c);
    }
  }
  return row;
}

yxtype parse_form2_exc_line(std::string_view line, const std::vector<FormCodeRow>& codes) {
  yxtype row;
  std::string rest(line);
  // Fields are taken by position, with fixed numbers of separator bytes dropped between them, so
  // the line must keep that exact spacing.
  row.key = take_field(rest, ' ');
  drop_front(rest, 1);  // '='
  row.shown_stem = take_field(rest, ' ');
  drop_front(rest, 2);  // " ("
  row.form_code = take_field(rest, ' ');
  drop_front(rest, 2);  // " >"
  row.lemma = take_field(rest, ' ');
  drop_front(rest, 1);  // '!'
  row.type_code = rest;
  row.flag = '!';
  // Each code row compares against the form code as earlier rows left it, and a trailing '^' is
  // kept through the conversion.
  for (const FormCodeRow& code : codes) {
    std::string& form = row.form_code;
    if (form == code.form2 || form == code.form3) {
      form = std::string(code.internal);
    } else if (!form.empty() && form.back() == '^') {
      std::string_view bare = std::string_view(form).substr(0, form.size() - 1);
      if (bare == code.form2 || bare == code.form3) form = std::string(code.internal) + "^";
    }
  }
  return row;
}

yxtype parse_sorted_line(std::string_view line) {
  yxtype row;
  std::string rest(line);
  row.type_code = take_field(rest, ',');
  row.lemma = take_field(rest, ',');
  row.shown_stem = take_field(rest, ',');
  row.key = take_field(rest, ',');
  // A flag exists only when the form code ends in a comma, as sorted_line writes it, and it is the
  // first character after that comma.
  bool fifth = rest.find(',') != std::string::npos;
  row.form_code = take_field(rest, ',');
  row.flag = fifth && !rest.empty() ? rest[0] : '\0';
  return row;
}

std::string sorted_line(const yxtype& row) {
  std::string line = row.type_code + "," + row.lemma + "," + row.shown_stem + "," + row.key +
                     "," + row.form_code + ",";
  // A '\0' flag is written as nothing, and parse_sorted_line reads it back as '\0'.
  if (row.flag != '\0') line.push_back(row.flag);
  return line;
}

void FormExceptions::sort_rows() {
  // Only the filled rows are sorted, so the empty rows after them still end every scan.
  std::stable_sort(rows_->begin(), rows_->begin() + filled_,
                   [](const yxtype& a, const yxtype& b) { return a.key < b.key; });
}

std::vector<const yxtype*> FormExceptions::find(std::string_view word) const {
  // Positions are numbered from 1 as the table's rows are.
  int n = 1;
  // Steps run 1500, 750, 375, 187, 93, 46, 23, 11, 5. A step is taken only onto a filled row whose
  // key is still smaller than `word`; otherwise the step is halved.
  int step = kCapacity / 2;
  while (step >= 4) {
    if (n + step <= kCapacity && !row(n + step).key.empty() && row(n + step).key < word) {
      n += step;
    } else {
      step /= 2;
    }
  }
  while (n <= kCapacity && !row(n).lemma.empty() && row(n).key < word) ++n;
  std::vector<const yxtype*> found;
  while (n <= kCapacity && !row(n).lemma.empty() && row(n).key == word) {
    found.push_back(&row(n));
    ++n;
  }
  return found;
}

bool FormExceptions::excluded(std::string_view form_code, std::string_view lemma,
                              std::string_view type_code) const {
  for (const yxtype& row : *rows_) {
    if (row.lemma.empty()) break;
    if (row.form_code == form_code && row.lemma == lemma && row.type_code == type_code) {
      // The first matching row decides even without '*', so a later exclusion row for the same
      // three codes is never reached.
      return row.flag == '*';
    }
  }
  return false;
}

std::optional<std::string> FormExceptions::sorted_file_contents() const {
  // The line writer and reader are passed in so every row can be checked to read back unchanged;
  // the predicate picks out rows with no lemma.
  return SortedRows::sorted_file_contents(sorted_line, parse_sorted_line,
                                          [](const yxtype& row) { return row.lemma.empty(); });
}

bool write_file_atomically(const std::string& path, std::string_view contents) {
  // mkstemp replaces the trailing XXXXXX in the buffer and creates the file beside `path`, so the
  // rename stays in one directory.
  std::string temporary = path + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  bool ok = true;
  const char* data = contents.data();
  size_t left = contents.size();
  while (ok && left > 0) {
    // A write can store fewer bytes than asked, so the loop moves on past what was written until
    // nothing is left or an error occurs.
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      ok = false;
    } else {
      data += written;
      left -= static_cast<size_t>(written);
    }
  }
  // The data must be on disk before the name points at it, or a crash could
  // still leave an empty or short file under the final name.
  if (ok && ::fsync(fd) != 0) ok = false;
  // mkstemp makes the file private; the sorted file is an ordinary data file.
  if (ok && ::fchmod(fd, 0644) != 0) ok = false;
  // close runs even after a failure, so the descriptor is released on every path.
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) ok = false;
  // After a successful rename the temporary name is gone; on any failure it is removed so no stray
  // file remains.
  if (!ok) std::remove(temporary.c_str());
  return ok;
}

}  // namespace sanvik
