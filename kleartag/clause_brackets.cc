// Record grouping and the emit rules of the clause bracket filter. See
// clause_brackets.h.
#include "kleartag/clause_brackets.h"

namespace kleartag {
namespace {

constexpr std::string_view kClauseOpenTag = " CLO ";
constexpr std::string_view kClauseCloseTag = " CLC ";

bool Contains(std::string_view text, std::string_view what) {
  return text.find(what) != std::string_view::npos;
}

// A record is punctuation when its third byte (for a head line "\"<...>\"",
// the first character of the form) is a comma, a double quotation mark or a
// hyphen-minus. A record shorter than three bytes is not.
bool IsPunctuation(std::string_view record) {
  if (record.size() < 3) return false;
  char k = record[2];
  return k == ',' || k == '"' || k == '-';
}

// One read of at most kLineReadLimit characters; false at end of input.
bool ReadLine(platform::TextFile& in, std::string& line) {
  return in.GetLine(line, kLineReadLimit + 1);
}

}  // namespace

bool IsReadingLine(std::string_view line) {
  return !line.empty() && (line[0] == '\t' || line[0] == ';');
}

void RecordEmitter::Emit(std::string& record) {
  if (first_record_) {
    first_record_ = false;
    out_.Write(record);
  } else {
    bool punctuation = IsPunctuation(record);
    bool opens = punctuation && Contains(record, kClauseOpenTag);
    bool closes = punctuation && Contains(record, kClauseCloseTag);
    if (opens) {
      if (closes) {
        out_.Write(kClauseCloseCohort);
        out_.Write(kClauseOpenCohort);
      } else if (!Contains(prev_record_buffer, "{")) {
        out_.Write(kClauseOpenCohort);
      }
      out_.Write(record);
    } else if (closes) {
      out_.Write(record);
      out_.Write(kClauseCloseCohort);
    } else if (Contains(record, "}") && Contains(prev_record_buffer, kClauseCloseTag)) {
      // A closing bracket already in the text right after a clause-closing
      // record is dropped.
    } else {
      out_.Write(record);
    }
  }
  prev_record_buffer.swap(record);
}

void bracket_clauses(platform::TextFile& in, platform::TextFile& out) {
  RecordEmitter emitter(out);
  std::string head_line;
  std::string next_line;
  std::string record_buffer;
  if (!ReadLine(in, head_line)) return;
  for (;;) {
    if (!ReadLine(in, next_line)) {
      // The input ends after a head line: that line is a record by itself.
      emitter.Emit(head_line);
      return;
    }
    record_buffer.assign(head_line);
    while (IsReadingLine(next_line)) {
      record_buffer.append(next_line);
      if (!ReadLine(in, next_line)) {
        emitter.Emit(record_buffer);
        return;
      }
    }
    head_line.swap(next_line);
    emitter.Emit(record_buffer);
  }
}

}  // namespace kleartag
