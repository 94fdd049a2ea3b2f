// The quolder engine: the tables read at start (character classes, rules,
// exceptions), the per-call lists, and the word processing that builds one
// answer. exports.cc holds the process-wide engine behind the two C
// exports; marks.h holds the pattern test and the mark insertion the rules
// use; rule_list.h and exception_list.h read the two rule files.
#ifndef STRESS_ENGINE_H_
#define STRESS_ENGINE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/char_classes.h"
#include "stress/exception_list.h"
#include "stress/outside_libraries.h"
#include "stress/treegel.h"

namespace quolder {

// The data files, read from the working directory (or a test's folder).
inline constexpr const char* kCharClassFile = "chars.ini";
inline constexpr const char* kRuleFile = "quolda.rul";
inline constexpr const char* kExceptionFile = "quolda.era";

// What `FindTypes` is given: a 256-byte buffer with the capacity 255.
inline constexpr int kTypeBufferBytes = 256;
inline constexpr int kTypeCapacity = 255;

class QuolderEngine {
 public:
  explicit QuolderEngine(OutsideLibraries& outside);

  // `quolder_main`: reads "chars.ini", "quolda.rul" and "quolda.era" from
  // `folder` (the working directory when empty). Answers the error text of a
  // missing or unreadable file (a missing "quolda.era" is no error); the
  // engine must not be asked for answers then.
  std::optional<std::string> Start(const std::string& folder = "");

  // The answer to one call: the marked forms joined by '|' (or "#"), a
  // space, the shown type string, and CR LF before each trace line.
  std::string process_word(std::string_view input);

  // The steps of `process_word`, one per operation.
  void process_type(const std::string& word, const std::string& part);
  void lookup_exceptions(const std::string& word, const std::string& part);
  void apply_rules_for_types(const std::string& word, const std::string& part);
  void apply_rules(std::string word, int n, std::string hyphenated, const std::string& code);
  // The word's type string from netkindscan, letters stripped, with the two
  // codes around the first '~' exchanged.
  std::string detect_types(const std::string& word);

  const common::CharClassTable& char_classes() const { return char_classes_; }
  const std::vector<Treegel>& rule_list() const { return rule_list_; }
  const ExceptionList& exception_list() const { return exception_list_; }
  const std::vector<std::string>& result_forms() const { return result_forms_; }
  const std::vector<std::string>& trace_lines() const { return trace_lines_; }
  bool exception_found() const { return exception_found_; }

 private:
  OutsideLibraries& outside_;
  common::CharClassTable char_classes_;
  std::vector<Treegel> rule_list_;
  ExceptionList exception_list_;
  // Per-call state, reset by every `process_word`.
  std::vector<std::string> result_forms_;
  std::vector<std::string> trace_lines_;
  bool exception_found_ = false;
};

// Deletes every byte 'A'..'Z' and every '_': "17_S|22_S" becomes "17|22".
std::string strip_type_letters(std::string_view types);

// Exchanges the two bytes before the first '~' with the (up to two) bytes
// after it: "22|17~16" becomes "22|16~17". A '~' among the first two bytes
// leaves the text as it is.
std::string swap_around_tilde(std::string_view types);

// A code of the "ma" infinitive: two leading digits forming 27..39.
bool is_ma_verb_type(std::string_view code);

// Removes a final "ma", then a final '-'.
std::string strip_ma(std::string_view text);

// Deletes every '-'.
std::string remove_hyphens(std::string_view text);

// `text` split at every `separator`; empty pieces are kept, and the empty
// text is one empty piece.
std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator);

}  // namespace quolder

#endif  // STRESS_ENGINE_H_
