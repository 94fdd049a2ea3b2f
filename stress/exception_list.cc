// `load_exceptions`: the lines of "quolda.era" into the keyed entry list.
// See exception_list.h.
#include "stress/exception_list.h"

#include "stress/data_file.h"

namespace quolder {

// Turns the exception file's lines into entries keyed by the form without apostrophes and
// backquotes, so that Find matches an unmarked word byte for byte; Parse builds each entry and Add
// keeps one key's entries in file order.
ExceptionList ExceptionList::Parse(const std::vector<std::string>& lines) {
  ExceptionList list;
  for (const std::string& raw : lines) {
    std::string_view line = RightTrim(raw);
    if (line.empty() || line.front() == '#' || line.front() == '/' || line.front() == ';') continue;
    size_t space = line.find(' ');
    if (space == std::string_view::npos || space == 0) continue;
    Treegel entry;
    entry.sisend = std::string(line.substr(0, space));
    // The type is everything after the first space, cut to 255 bytes, so later spaces stay in it:
    // "ka'la 17 S" gives type "17 S".
    entry.tp = std::string(line.substr(space + 1, kMaxExceptionTypeBytes));
    std::string key = KeyOf(entry.sisend);
    list.Add(key, std::move(entry));
  }
  return list;
}

std::string ExceptionList::KeyOf(std::string_view form) {
  std::string key;
  for (char c : form) {
    if (c != '\'' && c != '`') key.push_back(c);
  }
  return key;
}

void ExceptionList::Add(const std::string& key, Treegel entry) {
  // operator[] makes the key's empty list on first use; duplicate lines stay as repeated entries.
  entries_[key].push_back(std::move(entry));
}

const std::vector<Treegel>* ExceptionList::Find(const std::string& word) const {
  auto it = entries_.find(word);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace quolder
