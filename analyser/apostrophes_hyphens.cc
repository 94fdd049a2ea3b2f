// Words with an apostrophe or a hyphen before a case ending (tallinn'a,
// sms-iga), and the indeclinable words of "indekl.ls". None of them needs
// the lemma services: an ending is looked up in the rows of "yla-tab."
// (apostrophe_endings.h) and the text before it is the lemma; an
// indeclinable's lemma and type come from its entry (word_lists.h). The
// driver that routes words here is word_analysis.cc.
#include <string>

#include "analyser/clitic.h"
#include "analyser/engine.h"

namespace sanvik {

namespace {

// The form code of every indeclinable line.
constexpr std::string_view kIndeclinableFormCode = "--------";
// The type code of every apostrophe and hyphen line.
constexpr std::string_view kForeignWordTypeCode = "xx_Q";
// The ending "yla-tab." rows carry for no ending at all.
constexpr std::string_view kNoEnding = "0";

}  // namespace

bool Engine::analyse_indeclinable(sanvikblokk record) {
  const Tyllesodi* found = indeclinables.find(record.word);
  if (found == nullptr) return false;
  // Interjections and conjunctions take no clitic: "jagi" is no form of "ja".
  if (record.clitic_removed && found->type_code.find_first_of("IJ") != std::string::npos) {
    return false;
  }
  record.shown_stem = record.word;
  record.lemma = found->written_form;
  record.form_code = kIndeclinableFormCode;
  record.type_code = found->type_code;
  emit_analysis_line(record);
  return found->continue_analysis == 0;
}

bool Engine::analyse_apostrophe(sanvikblokk record) {
  const std::size_t apostrophe = record.word.rfind('\'');
  if (apostrophe == std::string::npos) return false;
  std::string ending = record.word.substr(apostrophe + 1);
  record.word.resize(apostrophe);  // earlier apostrophes stay in the base
  switch (take_final_clitic(ending)) {
    case FinalClitic::kRefused:
      return false;
    case FinalClitic::kRemoved:
      record.clitic_removed = 1;
      break;
    case FinalClitic::kNone:
      break;
  }
  return analyse_foreign_ending(record, record.word, ending);
}

bool Engine::analyse_hyphen(sanvikblokk record) {
  const std::size_t hyphen = record.word.rfind('-');
  if (hyphen == std::string::npos || hyphen + 1 == record.word.size()) return false;
  if (analyse_indeclinable(record)) return true;
  switch (take_final_clitic(record.word)) {
    case FinalClitic::kRefused:
      return false;
    case FinalClitic::kRemoved:
      record.clitic_removed = 1;
      // The word without its clitic may be an indeclinable of its own. With
      // no clitic removed it is the word just looked up, and an entry that
      // lets the analysis go on would write its line twice.
      if (analyse_indeclinable(record)) return true;
      break;
    case FinalClitic::kNone:
      break;
  }
  // The hyphen stands where it stood: a removed clitic came after it.
  return analyse_foreign_ending(record, record.word.substr(0, hyphen), record.word.substr(hyphen + 1));
}

bool Engine::analyse_foreign_ending(sanvikblokk record, const std::string& base, std::string ending) {
  if (ending.empty()) ending.append(kNoEnding);
  // Every row with the ending gives a line, in table order. Unfilled rows
  // have an empty ending, which the ending looked up never is.
  bool written = false;
  for (const yk_line& row : apostrophe_endings.rows()) {
    if (row.ending != ending) continue;
    record.shown_stem = base;
    record.lemma = base;
    record.form_code = row.form_code;
    record.type_code = kForeignWordTypeCode;
    emit_analysis_line(record);
    written = true;
  }
  return written;
}

}  // namespace sanvik
