// The exported CreateLemma of the Stems stand-in: answers from the rule
// table named by the environment variable STEMS_RULES, or the bundled sample
// table when it is unset. The table is read once, at the first call; a table
// that cannot be read gives no candidates.
#include "outside/stems/stems.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "outside/stems/stems_rules.h"
#include "platform/data_lines.h"

namespace {

const std::vector<stems::Rule>& RuleTable() {
  static const std::vector<stems::Rule> rules = [] {
    const char* path = std::getenv("STEMS_RULES");
    std::string file = (path != nullptr && *path != '\0') ? path : STEMS_DEFAULT_RULES;
    std::optional<std::string> contents = platform::ReadFileBytes(file);
    return contents ? stems::ParseRules(*contents) : std::vector<stems::Rule>();
  }();
  return rules;
}

}  // namespace

extern "C" int CreateLemma(const char* stem, int type_number, const char* subtype,
                           char* lemmas, int lemmas_capacity,
                           char* second, int second_capacity, int reserved) {
  (void)reserved;
  if (second != nullptr && second_capacity > 0) second[0] = '\0';
  if (lemmas == nullptr || lemmas_capacity <= 0) return 0;
  if (stem == nullptr) {
    lemmas[0] = '\0';
    return 0;
  }
  std::vector<std::string> candidates =
      stems::Candidates(RuleTable(), stem, type_number, subtype != nullptr ? subtype : "");
  return stems::WriteCandidates(candidates, lemmas, lemmas_capacity);
}
