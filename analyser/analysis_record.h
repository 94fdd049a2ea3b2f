// The record of one analysis in progress, `sanvikblokk`, and the first-part
// analyses that compound analysis collects. Every analysis step works on its
// own copy of the record; see engine.h for the state the steps share and
// output_lines.cc for how a record becomes an output line.
#ifndef ANALYSER_ANALYSIS_RECORD_H_
#define ANALYSER_ANALYSIS_RECORD_H_

#include <cstdint>
#include <string>

namespace sanvik {

struct sanvikblokk {
  std::string word;             // the word or word part under analysis
  std::string stem;             // the stem split off for inflection
  std::string ending = "0";     // the ending split off; "0" stands for none
  std::string type_item;        // the type item being tried
  std::string lemma_candidate;  // the lemma candidate, before "ma" is added
  std::string shown_stem;       // written after " ="
  std::string form_code;        // written after "  ("
  std::uint8_t clitic_removed = 0;  // 1: "gi"/"ki" was taken off; lines carry '^'
  std::string lemma;            // written after "  >"
  std::string type_code;        // written after " !"
  std::string derivation_base;  // derivation lines: written after " %"
  std::string derivation_label; // derivation lines: written after "  )"
  std::string base_lemma;       // derivation lines: written after "  <"
};

// Prepares a record for a new word: `word`, `stem`, `type_item` and
// `lemma_candidate` emptied, `ending` "0", `clitic_removed` 0; every other
// field keeps its value.
void reset_analysis(sanvikblokk& record);

// One analysis of a compound's first part, kept aside while the first part
// is analysed.
struct Tesikomponent {
  sanvikblokk analysis;
};

}  // namespace sanvik

#endif  // ANALYSER_ANALYSIS_RECORD_H_
