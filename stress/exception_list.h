// `exception_list`: the entries of "quolda.era", indexed by their key.
//
// An entry line is the marked form, one space and the type code. The form is
// the text before the first space and must be non-empty; the type is the
// rest, cut to its first 255 bytes. The key is the form without apostrophes
// (') and backquotes (`); the entries of one key stay in file order. Lines
// that are empty after right-trimming or start with '#', '/' or ';' are
// ignored, as are lines without a space or starting with one.
#ifndef STRESS_EXCEPTION_LIST_H_
#define STRESS_EXCEPTION_LIST_H_

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stress/treegel.h"

namespace quolder {

// The longest type text kept from an entry line.
inline constexpr size_t kMaxExceptionTypeBytes = 255;

class ExceptionList {
 public:
  // The entries of the file's lines (`load_exceptions` without the file).
  static ExceptionList Parse(const std::vector<std::string>& lines);

  // The key of a marked form: the form without ' and `.
  static std::string KeyOf(std::string_view form);

  // Adds an entry under `key`, after the entries already there.
  void Add(const std::string& key, Treegel entry);

  // The entries whose key equals `word` byte for byte, in file order; null
  // when there are none.
  const std::vector<Treegel>* Find(const std::string& word) const;

  size_t key_count() const { return entries_.size(); }

 private:
  std::unordered_map<std::string, std::vector<Treegel>> entries_;
};

}  // namespace quolder

#endif  // STRESS_EXCEPTION_LIST_H_
