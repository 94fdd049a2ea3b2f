// Start-up and word processing of the quolder engine. See engine.h.
#include "stress/engine.h"

#include <cstring>
#include <filesystem>

#include "stress/data_file.h"
#include "stress/marks.h"
#include "stress/rule_list.h"

namespace quolder {

namespace {

std::string PathOf(const std::string& folder, const char* name) {
  return folder.empty() ? std::string(name) : folder + "/" + name;
}

// The suffix that verbs of the "ma" infinitive get back after marking.
constexpr std::string_view kMaSuffix = "-ma";
constexpr std::string_view kLineEnd = "\r\n";

// Appends as much of `piece` as keeps `text` within `limit` bytes.
void AppendWithin(std::string& text, std::string_view piece, size_t limit) {
  size_t room = limit > text.size() ? limit - text.size() : 0;
  text.append(piece.substr(0, room));
}

}  // namespace

QuolderEngine::QuolderEngine(OutsideLibraries& outside, size_t answer_limit)
    : outside_(outside), answer_limit_(answer_limit), char_classes_(common::kQuolderReader) {}

std::optional<std::string> QuolderEngine::Start(const std::string& folder) {
  result_forms_.clear();
  form_set_.clear();
  trace_lines_.clear();
  applied_rules_.clear();
  exception_found_ = false;

  char_classes_.ApplyPresets();
  if (std::optional<std::string> error = char_classes_.LoadFile(PathOf(folder, kCharClassFile))) {
    return error;
  }

  DataFileLines rules = ReadDataFile(PathOf(folder, kRuleFile));
  if (rules.error) return rules.error;
  rule_list_ = ParseRules(rules.lines);

  exception_list_ = ExceptionList();
  std::string exceptions_path = PathOf(folder, kExceptionFile);
  std::error_code ec;
  if (std::filesystem::exists(exceptions_path, ec)) {
    DataFileLines exceptions = ReadDataFile(exceptions_path);
    if (exceptions.error) return exceptions.error;
    exception_list_ = ExceptionList::Parse(exceptions.lines);
  }
  return std::nullopt;
}

std::string QuolderEngine::process_word(std::string_view input) {
  result_forms_.clear();
  form_set_.clear();
  forms_bytes_ = 0;
  trace_lines_.clear();
  trace_bytes_ = 0;
  applied_rules_.clear();
  exception_found_ = false;

  std::string word;
  std::string shown_types;
  size_t space = input.find(' ');
  if (space != std::string_view::npos) {
    word = std::string(input.substr(0, space));
    shown_types = std::string(input.substr(space + 1));
  } else {
    word = std::string(input);
    shown_types = detect_types(word);
  }
  shown_types_bytes_ = shown_types.size();

  for (const std::string& part : SplitKeepingEmpty(strip_type_letters(shown_types), '|')) {
    // Once no form can be added (an exception entry was found, or the forms
    // fill the answer) and no trace line can show, the answer is complete.
    if ((exception_found_ || !forms_can_grow()) && !trace_can_grow()) break;
    process_type(word, part);
  }

  std::string answer;
  for (const std::string& form : result_forms_) {
    if (!answer.empty()) AppendWithin(answer, "|", answer_limit_);
    AppendWithin(answer, form, answer_limit_);
  }
  if (answer.empty()) AppendWithin(answer, "#", answer_limit_);
  AppendWithin(answer, " ", answer_limit_);
  AppendWithin(answer, shown_types, answer_limit_);
  for (const std::string& line : trace_lines_) {
    AppendWithin(answer, kLineEnd, answer_limit_);
    AppendWithin(answer, line, answer_limit_);
  }
  return answer;
}

size_t QuolderEngine::answer_floor() const {
  // The forms part shows "#" while it is empty.
  size_t forms_part = forms_bytes_ > 0 ? forms_bytes_ : 1;
  return forms_part + 1 + shown_types_bytes_ + trace_bytes_;
}

void QuolderEngine::add_form(std::string form) {
  if (!forms_can_grow() || form_set_.count(form) != 0) return;
  // The forms are joined by '|', and the first non-empty text needs none.
  forms_bytes_ += (forms_bytes_ > 0 ? 1 : 0) + form.size();
  form_set_.insert(form);
  result_forms_.push_back(std::move(form));
}

void QuolderEngine::add_trace_line(std::initializer_list<std::string_view> pieces) {
  if (!trace_can_grow()) return;
  size_t used = answer_floor() + kLineEnd.size();
  size_t room = answer_limit_ > used ? answer_limit_ - used : 0;
  size_t length = 0;
  for (std::string_view piece : pieces) length += piece.size();
  std::string line;
  line.reserve(length < room ? length : room);
  for (std::string_view piece : pieces) AppendWithin(line, piece, room);
  trace_bytes_ += kLineEnd.size() + line.size();
  trace_lines_.push_back(std::move(line));
}

void QuolderEngine::process_type(const std::string& word, const std::string& part) {
  lookup_exceptions(word, part);
  apply_rules_for_types(word, part);
}

void QuolderEngine::lookup_exceptions(const std::string& word, const std::string& part) {
  // Only the first type part of a call looks the word up: once entries were
  // found, later parts neither add forms nor repeat the trace.
  if (exception_found_) return;
  const std::vector<Treegel>* entries = exception_list_.Find(word);
  if (entries == nullptr) return;
  for (const Treegel& entry : *entries) {
    add_trace_line({"E: ", entry.tp, " ", entry.sisend});
    if (entry.tp == part) add_form(entry.sisend);
  }
  exception_found_ = true;
}

void QuolderEngine::apply_rules_for_types(const std::string& word, const std::string& part) {
  SyllabifiedWord syllables = best_syllabification(outside_, word);
  std::string codes = part.empty() ? detect_types(word) : part;
  for (const std::string& code : SplitKeepingEmpty(strip_type_letters(codes), '|')) {
    apply_rules(word, syllables.count, syllables.form, code);
  }
}

void QuolderEngine::apply_rules(std::string word, int n, std::string hyphenated,
                                const std::string& code) {
  // The word is the same for the whole call, so these three name the
  // application; a repeat can only add trace lines.
  bool repeat = false;
  for (const RuleApplication& earlier : applied_rules_) {
    if (earlier.n == n && earlier.code == code && earlier.hyphenated == hyphenated) {
      repeat = true;
      break;
    }
  }
  if (!repeat) applied_rules_.push_back({n, hyphenated, code});
  bool forms_open = !exception_found_ && !repeat && forms_can_grow();
  if (!forms_open && !trace_can_grow()) return;

  bool ma_verb = is_ma_verb_type(code);
  if (ma_verb) {
    // The rules see the stem: the infinitive ending is put back afterwards.
    hyphenated = strip_ma(hyphenated);
    word = strip_ma(word);
    --n;
  }
  const Treegel* rule = nullptr;
  for (const Treegel& candidate : rule_list_) {
    if (candidate.tp == code && n >= candidate.ss && (n == candidate.ss || candidate.spluss) &&
        match_pattern(char_classes_, word, candidate.rg) && !candidate.mall.empty()) {
      rule = &candidate;
      break;
    }
  }
  if (rule == nullptr) return;
  std::string_view alternatives = rule->mall;
  while (true) {
    size_t slash = alternatives.find('/');
    std::string form =
        apply_template(char_classes_, outside_, hyphenated, alternatives.substr(0, slash));
    if (ma_verb) form += kMaSuffix;
    std::string plain = remove_hyphens(form);
    if (forms_open) add_form(plain);
    add_trace_line({"R: ", plain, " ", code, " ", form, " (", rule->sisend, ")"});
    forms_open = forms_open && forms_can_grow();
    if (slash == std::string_view::npos || (!forms_open && !trace_can_grow())) return;
    alternatives.remove_prefix(slash + 1);
  }
}

std::string QuolderEngine::detect_types(const std::string& word) {
  // Cleared first, so that an answer without a NUL (or no answer at all)
  // never exposes stale bytes; the text is taken up to the first NUL.
  char buffer[kTypeBufferBytes] = {};
  outside_.FindTypes(word.c_str(), buffer, kTypeCapacity, 0);
  std::string types(buffer, strnlen(buffer, sizeof buffer));
  return swap_around_tilde(strip_type_letters(types));
}

std::string strip_type_letters(std::string_view types) {
  std::string out;
  out.reserve(types.size());
  for (char c : types) {
    if ((c >= 'A' && c <= 'Z') || c == '_') continue;
    out.push_back(c);
  }
  return out;
}

std::string swap_around_tilde(std::string_view types) {
  size_t tilde = types.find('~');
  if (tilde == std::string_view::npos || tilde < 2) return std::string(types);
  std::string out(types.substr(0, tilde - 2));
  out += types.substr(tilde + 1, 2);
  out.push_back('~');
  out += types.substr(tilde - 2, 2);
  if (tilde + 3 < types.size()) out += types.substr(tilde + 3);
  return out;
}

bool is_ma_verb_type(std::string_view code) {
  if (code.size() < 2 || (code[0] != '2' && code[0] != '3') || code[1] < '0' || code[1] > '9') {
    return false;
  }
  return (code[0] - '0') * 10 + (code[1] - '0') >= 27;
}

std::string strip_ma(std::string_view text) {
  if (text.size() >= 2 && text.substr(text.size() - 2) == "ma") text.remove_suffix(2);
  if (!text.empty() && text.back() == '-') text.remove_suffix(1);
  return std::string(text);
}

std::string remove_hyphens(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '-') out.push_back(c);
  }
  return out;
}

std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace quolder
