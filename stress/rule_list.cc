// `load_rules`: the lines of "quolda.rul" into rules. See rule_list.h.
#include "stress/rule_list.h"

#include "stress/data_file.h"

namespace quolder {

namespace {

// The caller has already right-trimmed the line, so a line of only blanks arrives here empty. Only
// the first byte is tested, so a line that starts with a blank and then '#' is not ignored.
bool IsIgnoredLine(std::string_view line) {
  return line.empty() || line.front() == '#' || line.front() == '/' || line.front() == ';';
}

// Each search resumes just past the text it inserted, so a replacement that itself contains `from`
// is not scanned again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

}  // namespace

// The order of the rewrites matters: "!W1W1" first becomes "01W1", which no longer contains "W1W1"
// and so keeps that form.
std::string RewritePattern(std::string_view pattern) {
  std::string rewritten(pattern);
  ReplaceAll(rewritten, "!W", "0");
  ReplaceAll(rewritten, "W1W1", "1W");
  ReplaceAll(rewritten, "W1W2", "2W");
  return rewritten;
}

std::vector<Treegel> ParseRules(const std::vector<std::string>& lines) {
  std::vector<Treegel> rules;
  std::string current_type;
  for (const std::string& raw : lines) {
    std::string_view line = RightTrim(raw);
    if (IsIgnoredLine(line)) continue;
    std::string_view rest = line;

    // A line with no TAB at all is dropped, and the current type stays as it was.
    size_t tab = rest.find('\t');
    if (tab == std::string_view::npos) continue;
    // The type carries over even when the rest of this line is dropped.
    if (tab > 0) current_type = std::string(rest.substr(0, tab));
    rest.remove_prefix(tab + 1);

    tab = rest.find('\t');
    // An empty pattern field drops the line.
    if (tab == std::string_view::npos || tab == 0) continue;
    std::string pattern = RewritePattern(rest.substr(0, tab));
    rest.remove_prefix(tab + 1);

    tab = rest.find('\t');
    // Only the first byte of the count field is read. "2+" gives 2 with or_more set, while "12"
    // gives 1 with or_more clear, because rest[1] is '2'.
    if (tab == std::string_view::npos || tab == 0 || rest[0] < '0' || rest[0] > '9') continue;
    int syllables = rest[0] - '0';
    bool or_more = tab > 1 && rest[1] == '+';
    rest.remove_prefix(tab + 1);

    // Nothing after the third TAB drops the line. "\tnever" is not empty here, so it still stores
    // a rule whose template is empty.
    if (rest.empty()) continue;
    Treegel rule;
    // sisend keeps the whole trimmed line, with any extra fields and the pattern as written before
    // its rewrite.
    rule.sisend = std::string(line);
    rule.tp = current_type;
    rule.rg = std::move(pattern);
    rule.ss = syllables;
    rule.spluss = or_more;
    rule.mall = std::string(rest.substr(0, rest.find('\t')));
    rules.push_back(std::move(rule));
  }
  return rules;
}

}  // namespace quolder
