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
#include <unordered_set>
#include <vector>

#include "common/char_classes.h"
#include "stress/exception_list.h"
#include "stress/outside_libraries.h"
#include "stress/quolder.h"
#include "stress/treegel.h"

namespace quolder {

// The data files, read from the working directory (or a test's folder).
inline constexpr const char* kCharClassFile = "chars.ini";
inline constexpr const char* kRuleFile = "quolda.rul";
inline constexpr const char* kExceptionFile = "quolda.era";

// What `FindTypes` is given: a 256-byte buffer with the capacity 255.
inline constexpr int kTypeBufferBytes = 256;
inline constexpr int kTypeCapacity = 255;

// The longest answer a caller sees: its buffer less the NUL.
inline constexpr size_t kAnswerLimit = QUOLDER_ANSWER_CAPACITY - 1;

// One call's answer is cut at `answer_limit` bytes, and the engine stops
// collecting forms and trace lines as soon as nothing more could show within
// them. What it leaves out would have been cut away, so the answer is byte
// for byte the first `answer_limit` bytes of the whole answer, while memory
// and work stay bounded by what the caller can be shown: a rule line of
// thousands of alternatives, or thousands of type parts, no longer builds a
// trace line for each.
//
// Within one call a rule applied again to the same syllabified word and type
// code gives the same forms again (the outside libraries answer the same
// text the same way); such a repeat is run only while its trace lines can
// still show.
class QuolderEngine {
 public:
  explicit QuolderEngine(OutsideLibraries& outside, size_t answer_limit = kAnswerLimit);

  // `quolder_main`: reads "chars.ini", "quolda.rul" and "quolda.era" from
  // `folder` (the working directory when empty). Answers the error text of a
  // missing or unreadable file (a missing "quolda.era" is no error); the
  // engine must not be asked for answers then.
  std::optional<std::string> Start(const std::string& folder = "");

  // The answer to one call: the marked forms joined by '|' (or "#"), a
  // space, the shown type string, and CR LF before each trace line; cut at
  // the answer limit.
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
  // The forms, each once, in the order found; collected until the forms
  // alone fill the answer.
  const std::vector<std::string>& result_forms() const { return result_forms_; }
  // The trace lines in order; collected until the answer is full, the last
  // one cut where the answer ends.
  const std::vector<std::string>& trace_lines() const { return trace_lines_; }
  bool exception_found() const { return exception_found_; }

 private:
  // Whether a new form could still change the answer within the limit.
  bool forms_can_grow() const { return forms_bytes_ < answer_limit_; }
  // The length the answer has at least: what is collected now, since a form
  // only ever lengthens the forms part at the answer's front.
  size_t answer_floor() const;
  // Whether a new trace line could still show within the limit.
  bool trace_can_grow() const { return answer_floor() < answer_limit_; }
  // Appends `form` to `result_forms_` unless it is there already.
  void add_form(std::string form);
  // Appends the line made of `pieces`, cut where it would pass the limit.
  void add_trace_line(std::initializer_list<std::string_view> pieces);

  OutsideLibraries& outside_;
  const size_t answer_limit_;
  common::CharClassTable char_classes_;
  std::vector<Treegel> rule_list_;
  ExceptionList exception_list_;
  // Per-call state, reset by every `process_word`.
  std::vector<std::string> result_forms_;
  std::unordered_set<std::string> form_set_;  // the members of result_forms_
  size_t forms_bytes_ = 0;                    // result_forms_ joined by '|'
  std::vector<std::string> trace_lines_;
  size_t trace_bytes_ = 0;  // the trace lines with a CR LF before each
  size_t shown_types_bytes_ = 0;
  // The arguments of every rule application so far in this call.
  struct RuleApplication {
    int n;
    std::string hyphenated;
    std::string code;
  };
  std::vector<RuleApplication> applied_rules_;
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
