// The sanvik engine: every piece of the analyser's state in one object, and
// the operations that work on it.
//
// The shared library holds one engine for the whole process (exports.cc);
// tests build fresh engines with their own data folder and current folder.
// Building an engine is the library start: it loads every data file (the
// start-up log lands in `output_buffer`) and sets the defaults. Destroying it
// is the unload.
//
// The operations are grouped by the file that defines them:
//   engine.cc             the exports' work: analyys, tyybituvastus, setters
//   data_files.cc         data folder, file lookup, start-up log, load order
//   output_codes.cc       "fcodes.ini" and the form-code conversion
//   output_lines.cc       the analysis, form-4 and derivation lines
//   result_cache.h/.cc    the result cache (a class of its own)
//   numbers.h/.cc         numbers and Roman numerals
//   normalise.h/.cc       cleaning and lower-casing of a word
//   word_analysis.cc      the word analysis driver: paths, clitics, parts
//   apostrophes_hyphens.cc  apostrophe and hyphen forms, indeclinables
//   engine.h (below)      "chars.ini", read by common/char_classes.h
//   lemma_dictionary.h/.cc  "lemma.dic", "kasutaja.dic" into the lemma tree
//   type_service.cc       the outside type service behind find_types_cached
//   inflection_tables.cc  "form-tab.", "yla-tab.", form exceptions
//   inflection.cc         inflection analysis
//   word_lists.h/.cc      the word lists of compounds and indeclinables
//   derivation_tables.h/.cc  "der.exc", "der.srt", "der-tab."
//   derivation.cc         derivation analysis
//   compound_rules.cc     "fonoer.ls" and the compound boundary rules
//   compounds.cc          compound analysis and its restrictions
//
// Every state member carries the name the analyser's design gives it. The
// engine is not reentrant and has no locks: callers must not overlap calls.
#ifndef ANALYSER_ENGINE_H_
#define ANALYSER_ENGINE_H_

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "analyser/analysis_record.h"
#include "analyser/apostrophe_endings.h"
#include "analyser/compound_rules.h"
#include "analyser/derivation_tables.h"
#include "analyser/first_part_split.h"
#include "analyser/form_exceptions.h"
#include "analyser/form_table.h"
#include "analyser/outside_services.h"
#include "analyser/lemma_tree.h"
#include "analyser/result_cache.h"
#include "analyser/type_cache.h"
#include "analyser/unproductive_items.h"
#include "analyser/word_lists.h"
#include "common/char_classes.h"

namespace sanvik {

// Where an engine finds its data.
struct EngineSetup {
  // The value of "EST_MORPHO_DATA"; nullopt when the variable is unset.
  std::optional<std::string> data_folder_variable;
  // The folder that bare file names are relative to; empty means the
  // process's current folder. Log lines show bare names either way.
  std::string current_folder;
  // The type and lemma services (outside_services.h); null: none, so no
  // word has a type and no stem a lemma.
  OutsideServices* outside_services = nullptr;

  // The setup of the shared library: the variable from the environment, the
  // process's current folder.
  static EngineSetup FromEnvironment();
};

// The 99 x 4 table read from "fcodes.ini". Rows and columns are numbered
// from 1 as the file's layout describes them: column 1 the internal form
// code, 2 and 3 the codes of output forms 2 and 3, 4 the form-4 text.
struct OutputCodes {
  static constexpr int kRows = 99;
  // Rows the file can fill; the last row always keeps its preset.
  static constexpr int kFileRows = 98;
  static constexpr int kColumns = 4;
  static constexpr std::string_view kPreset = "--------";

  std::array<std::array<std::string, kColumns>, kRows> cells;

  std::string& at(int row, int column) { return cells[row - 1][column - 1]; }
  const std::string& at(int row, int column) const { return cells[row - 1][column - 1]; }
};

class Engine {
 public:
  // The library start: loads every data file and sets the defaults.
  explicit Engine(const EngineSetup& setup);
  ~Engine() = default;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- The exports' work (engine.cc) ---------------------------------------
  // `buffer` holds the NUL-terminated input and receives the answer by the
  // buffer contract (copy_to_caller).
  void analyys(char* buffer, std::int32_t size);
  void tyybituvastus(char* buffer, std::int32_t size);
  void sea_vxljundvorm(std::int32_t n);
  void sea_sqnastikuga(std::int32_t flag);
  void sea_tuletusega(std::int32_t flag);
  void sea_liitsqna(std::int32_t flag);

  // The buffer contract of the word-answering exports: only the low 16 bits
  // of `size` count; at most (size mod 65536) - 1 bytes of `text` and a NUL
  // are written, the text cut wherever that falls; when the low 16 bits are 0
  // nothing at all is written.
  static void copy_to_caller(std::string_view text, char* buffer, std::int32_t size);

  // ---- Settings and flags --------------------------------------------------
  std::uint8_t busy = 0;              // set during the load and each analyys
  std::uint8_t fcodes_loaded = 0;     // 1 once "fcodes.ini" was found
  std::uint16_t output_form = 1;      // 1 to 4
  std::uint8_t form4_selected = 0;    // output_form == 4
  std::uint8_t dictionary_check = 0;  // accept only (lemma, type) pairs of the lemma tree
  std::uint8_t derivation_enabled = 1;
  std::uint8_t compounds_enabled = 1;

  // ---- Shared analysis state -----------------------------------------------
  // The answer being built; the start-up log after the load.
  std::string output_buffer;
  // The normalised word; the first field of every analysis line.
  std::string current_word;
  // Text shown in front of every lemma (hyphen prefix, compound first part).
  std::string compound_prefix;
  std::uint8_t guess_pass = 0;  // second pass without the dictionary check
  std::uint8_t compound_mode = 0;  // compound tails are being analysed
  std::uint8_t collecting_first_components = 0;  // a first part is being analysed
  // The last analysis the dictionary check refused, for derivation.
  sanvikblokk pending_analysis;
  std::uint8_t main_analysis_accepted = 0;
  std::uint8_t analysis_line_emitted = 0;
  // Counts the analyses and derivations that got past the gates of
  // emit_analysis_line and emit_derivation_line: written (or dropped at the
  // answer's bound), or kept as a first component. A try of a type item
  // that leaves it unchanged gave no line (unproductive_items.h).
  std::uint64_t lines_given = 0;
  // Whether a type item that gave no line for a stem is passed over at its
  // repeats (unproductive_items.h). Tests turn it off to compare the
  // answers with those of trying every item.
  bool skip_unproductive_items = true;
  // Clears the flags an analysis sets for a while (`guess_pass`,
  // `compound_mode`, `collecting_first_components`), after an analysis that
  // failed on its way: between calls they are always 0. Also opens a new
  // answer (below).
  void reset_call_flags() {
    guess_pass = 0;
    compound_mode = 0;
    collecting_first_components = 0;
    open_answer();
  }

  // ---- The answer's bound ---------------------------------------------------
  // A caller never receives more than this many bytes of an answer, its NUL
  // included: only the low 16 bits of its size count. An answer is built
  // only as far as a caller can receive it, so that a table whose rows
  // multiply into millions of lines costs a call neither the time nor the
  // memory of lines no caller can see, and the result cache holds at most
  // this much of each answer. Every answer stays byte for byte what the
  // caller would get of the whole one.
  static constexpr std::size_t kAnswerCapacity = 65535;
  // The bound in force: kAnswerCapacity. Tests lower it to compare cut
  // answers with whole ones at every length.
  std::size_t answer_capacity = kAnswerCapacity;
  // `output_buffer` takes a line, whole, while it is shorter than this; the
  // compound step lowers it by the lines it has set aside.
  std::size_t output_limit = kAnswerCapacity;
  // Set once a line was dropped at the limit. Whatever the analysis would
  // still find lies past what a caller can receive, so every analysis step
  // stops, and the '=' of a form-4 derivation (which marks the last line
  // written) is no longer placed: the last line kept is not the last line.
  std::uint8_t answer_full = 0;
  void open_answer() {
    output_limit = answer_capacity;
    answer_full = 0;
  }

  // ---- Data files, log and load order (data_files.cc) ----------------------
  // The folder named by "EST_MORPHO_DATA", ending in exactly one '/'; empty
  // when the variable is unset, empty or too long.
  std::string data_folder;
  // Bytes the "EST_MORPHO_DATA" buffer holds, its NUL included.
  static constexpr std::size_t kDataFolderCapacity = 512;

  std::string data_folder_from_environment() const;
  // The path to open for data file `name` ("" when it is found nowhere);
  // logs exactly one line. Names ending in '.' are answered without the dot.
  std::string resolve_data_file(std::string_view name);
  // Appends `text` and CR LF to `output_buffer`.
  void log_message(std::string_view text);
  // "... max <capacity>, kasutatud <used>".
  void log_capacity(int capacity, int used);
  // The lines of a file that resolve_data_file found, by the data-file line
  // rules; a file that cannot be read counts as empty.
  static std::vector<std::string> data_file_lines(const std::string& path);
  // The thirteen loaders, in their fixed order; then the first-part index.
  void load_all_data();

  // ---- Output codes (output_codes.cc) --------------------------------------
  OutputCodes output_codes;
  // Set when "fcodes.ini" was found but could not be read: `output_codes`
  // then keeps its presets, and the form codes of "form2.exc" stay
  // unconverted, so no sorted exception file is written from them.
  bool output_codes_read_failed = false;
  void load_output_codes();
  std::string convert_code_for_form(std::string_view code, int form) const;
  void convert_line_codes(std::string& line) const;

  // ---- Output lines (output_lines.cc) --------------------------------------
  void emit_line(std::string line);
  void emit_analysis_line(sanvikblokk& record);
  void emit_derivation_line(sanvikblokk& record);

  // ---- Result cache (result_cache.h) ---------------------------------------
  ResultCache result_cache;
  void clear_result_cache() { result_cache.clear_result_cache(); }

  // ---- Numbers (numbers.cc) ------------------------------------------------
  // True when `word` (as the caller wrote it) is a number or Roman numeral;
  // its line is then written.
  bool analyse_number(const std::string& word);

  // ---- Normalisation (normalise.cc) ----------------------------------------
  void normalise_word(std::string& word) const;

  // ---- Word analysis driver (word_analysis.cc) -----------------------------
  void analyse_word(const std::string& word);
  void analyse_with_clitic(sanvikblokk& record);
  void analyse_parts(sanvikblokk record);

  // ---- Apostrophes, hyphens, indeclinables (apostrophes_hyphens.cc) --------
  // True: the word is an indeclinable whose analysis ends here.
  bool analyse_indeclinable(sanvikblokk record);
  // True: at least one line was written.
  bool analyse_apostrophe(sanvikblokk record);
  // True: the word needs no further analysis.
  bool analyse_hyphen(sanvikblokk record);

  // ---- Character classes (common/char_classes.h) --------------------------
  // `char_classes`: C and W preset, extended by "chars.ini". The shared
  // reader takes the analyser's rules: class letters 'A'..'Z' and
  // 0xC0..0xDE, and a missing or unreadable file is no error (the presets
  // stand).
  common::CharClassTable char_classes{common::kAnalyserReader};
  void load_char_classes() {
    char_classes.ApplyPresets();
    const std::string path = resolve_data_file("chars.ini");
    if (!path.empty()) char_classes.LoadFile(path);
  }

  // ---- Lemma dictionary and tree (lemma_dictionary.cc) ---------------------
  // `lemma_tree`: the (lemma, type code) pairs of "lemma.dic" and
  // "kasutaja.dic" (lemma_tree.h).
  LemmaTree lemma_tree;
  void load_lemma_dictionary();
  bool find_lemma(std::string_view word, std::string_view code) const {
    return lemma_tree.Find(word, code);
  }
  void free_lemma_tree() { lemma_tree.Free(); }

  // ---- Type strings (type_service.cc; type_strings.h) ---------------------
  OutsideServices* outside_services;  // never null
  TypeCache type_cache;
  LemmaBuffers lemma_buffers;  // the fixed buffers CreateLemma is called with
  // The given services, or a stand-in that knows no types and no lemmas.
  static OutsideServices* services_or_none(OutsideServices* services);
  std::string find_types_cached(const std::string& word);
  // A type code as output lines show it.
  std::string substitute_type_code(std::string_view type_code) const;
  // Calls `use` (candidate, lemma, type code, part of speech) for each lemma
  // candidate of `candidates` (the lemma service's answer under
  // `type_number`) and each code of its lemma's type string, in order. The
  // lemma is the candidate, with "ma" for the verb types 27 to 40.
  using CandidateTypeUse =
      std::function<void(const std::string& candidate, const std::string& lemma,
                         const std::string& type_code, const std::string& part_of_speech)>;
  void for_each_candidate_type(std::string candidates, int type_number,
                               const CandidateTypeUse& use);

  // ---- Inflection tables (inflection_tables.cc) ----------------------------
  ApostropheEndings apostrophe_endings;  // `apostrophe_endings`, "yla-tab."
  FormTable form_table;                  // `form_table`, "form-tab."
  FormExceptions form_exceptions;        // `form_exceptions`, "form.exc", "form2.exc"
  void load_form_exceptions();
  void build_form_exceptions();
  void load_form_table();
  void load_apostrophe_endings();
  // True when some exception row has the record's word as its key; each
  // such row is written as an analysis.
  bool analyse_form_exception(sanvikblokk record);
  bool form_excluded(const sanvikblokk& record) const;
  bool match_stem_end_any(std::string_view stem, std::string_view condition) const;

  // ---- Inflection (inflection.cc) ------------------------------------------
  void analyse_inflection(sanvikblokk record);
  // `unproductive`: what the items have shown for the record's stem so far
  // (unproductive_items.h).
  void apply_form_row(sanvikblokk record, int row_number, UnproductiveItems& unproductive);
  // Runs inflect_with_type for each item of `type_items` (the row's list, or
  // its distinct items), in order, but for those known to give nothing.
  void inflect_with_type_list(const sanvikblokk& record, const formtyyp& row,
                              const TypeItems& type_items, UnproductiveItems& unproductive);
  // The analyses of the record's stem under one type item, and what the
  // item gave.
  ItemOutcome inflect_with_type(const sanvikblokk& record, const std::string& type_item);

  // ---- Word lists (word_lists.h/.cc) ----------------------------------------
  FirstParts first_parts;                          // "osised.ls"
  KeyedWordList fixed_compounds;                   // "tervik.ls"
  KeyedWordList indeclinables;                     // "indekl.ls"
  RestrictionList first_part_restrictions;         // "osad.ls"
  RestrictionList second_part_restrictions;        // "osad.ls", '+' rows
  ParticleVerbs particle_verbs;                    // "yh_verb.ls"
  // The analyses of the current split's first part (compounds.cc), one for
  // each distinct word, type code and form code: the compound check reads
  // nothing else of them, so a first part whose tables give it millions of
  // equal analyses keeps one.
  std::vector<Tesikomponent> first_components;
  std::unordered_set<std::string> first_component_keys;
  void clear_first_components() {
    first_components.clear();
    first_component_keys.clear();
  }
  void keep_first_component(const sanvikblokk& record);
  void load_first_parts();
  void load_part_lists();

  // ---- Derivation tables (derivation_tables.h/.cc) -------------------------
  DerivationExceptions derivation_exceptions;  // "der.srt", else "der.exc"
  DerivationRules derivation_rules;            // "der-tab."
  void load_derivation_exceptions();
  // Reads "der.exc" and writes "der.srt" beside it.
  void build_derivation_exceptions();
  void load_derivation_rules();

  // ---- Derivation (derivation.cc) ------------------------------------------
  // Writes the derivations of the record's lemma (from inflection, with its
  // type code); `main_analysis_accepted` and `pending_analysis` tell whether
  // the inflection's own analysis was written.
  void analyse_derivation(sanvikblokk record);
  // The first exception row whose key is the lemma gives a derivation line;
  // answers whether that row is flagged '*' (no rules are tried then).
  bool find_derivation_exception(sanvikblokk record);
  bool derivation_excluded(const sanvikblokk& record) const;
  // Every rule with this suffix whose condition fits the base, in order,
  // each from the same record.
  void apply_derivation_rules(const sanvikblokk& record, const std::string& base,
                              const std::string& suffix);
  // The items of the rule's type list, each from the same record, but for
  // those known to give nothing for its stem.
  void derive_with_type_list(sanvikblokk record, const derrectype& rule,
                             UnproductiveItems& unproductive);
  // Lemma candidates of the record's stem under its type item, and a line
  // for every candidate type code that fits the item and `part_of_speech`
  // and is in the lemma tree; answers what the item gave.
  ItemOutcome derive_with_type(sanvikblokk record, char part_of_speech);
  // `pending_analysis`, written with '?' before `current_word`.
  void emit_pending_analysis();

  // ---- Compound rules (compound_rules.h/.cc) -------------------------------
  ShortTails short_tails;  // "fonoer.ls", else the twelve built-in tails
  RuleLists rule_lists;    // "erandid.ls", "reeglid.ls", "kompo.ls"
  void load_short_tails();
  void load_rule_files();
  // The tail of `count` bytes from byte `start` (1-based) of `word`.
  bool tail_acceptable(std::string_view word, std::size_t start, std::size_t count) const;
  // The boundary just before byte `position` (1-based) of `word`.
  bool boundary_forbidden(std::string_view word, std::size_t position) const;

  // ---- Compounds (compounds.cc; first_part_split.h) ------------------------
  // The groups of `first_parts` indexed for split_first_part; built by
  // load_first_parts, after which `first_parts` no longer changes.
  FirstPartIndex first_part_index;
  // The compound step of analyse_parts, for words longer than four bytes.
  void analyse_compound(const sanvikblokk& record);
  // Whether `text` is a sequence of `first_parts` entries: the first such
  // sequence of the depth-first search, its components joined by '+'.
  std::optional<std::string> split_first_part(std::string_view text) const;
  // Keep (true) or drop one line written while `compound_mode` is on; sets
  // `lemma_marker` ("_" or empty) and may replace the record's type code.
  bool check_compound_restrictions(sanvikblokk& record, std::string& lemma_marker);

 private:
  class CompoundStep;  // the state the compound step sets aside and restores

  // Where bare names are looked up; empty for the process's current folder.
  std::string current_folder_;
  std::optional<std::string> data_folder_variable_;

  // The path on disk of a name relative to the current folder.
  std::string in_current_folder(std::string_view path) const;
  // One analysis of a word not found in the cache (steps 6 to 10 of analyys).
  void analyse_uncached(const std::string& word);
  // The lines of an apostrophe or hyphen word: one per row of "yla-tab."
  // with `ending` ("0" when empty), `base` as stem and lemma. True when it
  // wrote any (apostrophes_hyphens.cc).
  bool analyse_foreign_ending(sanvikblokk record, const std::string& base, std::string ending);
};

}  // namespace sanvik

#endif  // ANALYSER_ENGINE_H_
