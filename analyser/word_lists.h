// The word lists of compounds and indeclinables, read once while the
// library loads and looked up on every word:
//
//   "osised.ls"   `first_parts`              components that may begin a compound
//   "tervik.ls"   `fixed_compounds`          whole compounds with a fixed type code
//   "indekl.ls"   `indeclinables`            indeclinable words
//   "osad.ls"     `first_part_restrictions`  what may follow a first part
//                 `second_part_restrictions` what may precede a tail
//   "yh_verb.ls"  `particle_verbs`           particle verbs
//
// Keys of the keyed lists compare ignoring letter case by the Windows-1257
// letter pairs (platform/cp1257.h). Each class reads its file from the lines
// of the data-file line rules (platform/data_lines.h); the engine's loaders
// (word_lists.cc) find the files and write the count lines. The indeclinable
// lookup is in apostrophes_hyphens.cc; compound analysis (compounds.cc) uses
// the rest.
//
// Common to the files but "osised.ls": a line is trimmed (bytes 0x00..0x20
// off both ends), and empty lines and lines beginning with '#' or ';' are
// skipped. A token is the text up to the next blank; two blanks in a row
// give an empty token, and a missing token is empty.
#ifndef ANALYSER_WORD_LISTS_H_
#define ANALYSER_WORD_LISTS_H_

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp1257.h"

namespace sanvik {

// One entry of `fixed_compounds` or `indeclinables`.
struct Tyllesodi {
  std::string written_form;  // indeclinables: the lemma as shown, '+' kept
  std::string type_code;
  std::uint8_t continue_analysis = 0;  // indeclinables marked " >": analyse further too
};

// One row of `first_part_restrictions` or `second_part_restrictions`.
struct Tliitsqnapoolepiirang {
  std::string tail_type;      // second-part rows: the tail's type code
  std::string required_type;  // a type text that must occur in a type code
  std::string required_form;  // second-part rows: the first part's form code
};

// `first_parts`: 10,000 entries numbered from 1, in file order. Lookups
// stop at the first empty entry; entries with one first byte are expected
// to stand together, and only the first such run is ever looked at.
//
// "osised.ls", per line and in this order: the first comma and the nine
// bytes after it are cut out (a remark column); an empty line is skipped; a
// line beginning with '#' or ';' is skipped; past 10,000 entries every line
// is skipped; else the trimmed line is the next entry. The tests see the
// line before trimming, so a line of blanks stores an empty entry, which
// ends every lookup there, and " #x" stores "#x".
class FirstParts {
 public:
  static constexpr int kCapacity = 10000;
  // The remark cut out of a line: its first comma and this many bytes after it.
  static constexpr std::size_t kRemarkBytes = 9;

  // Empties every entry.
  void clear();
  // Fills entries 1, 2, ... from the lines of "osised.ls"; answers the
  // number of entries filled (the count line's figure), empty ones included.
  int read_lines(const std::vector<std::string>& lines);

  // Entry n, 1 to 10,000; unfilled entries are empty, and so is any n
  // outside that range.
  const std::string& entry(int n) const;
  // The run of entries that `split_first_part` scans for a text beginning
  // with `first_byte`: from the first entry with that first byte, while the
  // entries are not empty and begin with it. Empty when no entry before the
  // first empty one begins with it.
  std::span<const std::string> group(unsigned char first_byte) const;

 private:
  // Where a byte's run starts in `entries_`, and how long it is.
  struct Run {
    std::uint16_t start = 0;
    std::uint16_t length = 0;
  };

  // The entries filled, in file order; entries past them are empty.
  std::vector<std::string> entries_;
  // Computed once after reading, so a lookup never scans the list.
  std::array<Run, 256> runs_{};
};

// `fixed_compounds` and `indeclinables`: keys unique ignoring case; the
// first line of a key wins. An empty key is never stored, so no lookup finds
// one.
//
// "tervik.ls": the first token with every apostrophe removed is the key (a
// compound as compound analysis builds it, its components joined by '+'),
// the rest after the first blank the type code; a line without a blank has
// an empty key.
//
// "indekl.ls": every apostrophe of the line is removed. The first token is
// the written form; the key is that token without its '+'. The rest after
// the first blank is the type code, unless it holds " >": then the entry
// has `continue_analysis` 1 and the type code is the rest's first token.
class KeyedWordList {
 public:
  void clear();
  // Adds the entry unless the list holds the key already (ignoring case);
  // answers whether it was added.
  bool add(std::string_view key, Tyllesodi entry);
  // The entry whose key equals `key` ignoring case, or null.
  const Tyllesodi* find(std::string_view key) const;
  std::size_t size() const;

  // Add the lines of "tervik.ls" or of "indekl.ls".
  void read_fixed_compound_lines(const std::vector<std::string>& lines);
  void read_indeclinable_lines(const std::vector<std::string>& lines);

 private:
  std::map<std::string, Tyllesodi, platform::NoCaseLess> entries_;
};

// One row of a restriction list with its key.
struct RestrictionRow {
  std::string key;
  Tliitsqnapoolepiirang restriction;
};

// `first_part_restrictions` and `second_part_restrictions`: rows with equal
// keys are all kept.
//
// "osad.ls": after the trimming and comment rules, a line beginning with '+'
// is a second-part row, any other a first-part row; then every ''', '+' and
// '/' is taken out of the line. A first-part row is `key types` (further
// tokens ignored), a second-part row `key tail_type types forms`; types and
// forms are comma-separated lists, and a row of the file becomes one list
// row per type (first part) or per pair of a type and a form (second part).
// An empty item (two commas in a row, an empty token) gives a row whose
// empty text never matches.
//
// A second-part row gives the product of its two lists, so a short line can
// ask for millions of rows, each with its own copy of the key. A list
// therefore takes at most kMaxBytes (its rows and their texts counted); the
// row that would pass that, and every row after it, is dropped, and the
// count line shows the rows held. Real files stay far below it.
class RestrictionList {
 public:
  // Which rows of "osad.ls" a list takes.
  enum class Rows { kFirstPart, kSecondPart };
  static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

  void clear();
  std::size_t size() const;
  // The rows a lookup of `key` gives: from the first row whose key equals
  // `key` ignoring case, the following rows while their key equals `key`
  // exactly. Empty when none.
  std::span<const RestrictionRow> rows(std::string_view key) const;

  // Adds the rows of kind `kind` from the lines of "osad.ls", then sorts the
  // list by key ignoring case. The sort is stable: rows whose keys are equal
  // ignoring case keep their file order.
  void read_lines(const std::vector<std::string>& lines, Rows kind);

 private:
  // Appends the row unless the list is full; false once it is.
  bool append(RestrictionRow row);

  std::vector<RestrictionRow> rows_;
  std::size_t bytes_ = 0;  // what the rows take, as kMaxBytes counts it
  bool full_ = false;
};

// `particle_verbs`: texts unique ignoring case, "particle+verb" or
// "particle+".
//
// "yh_verb.ls": each line trimmed and every '_' made '+' before the comment
// rules apply; then the line is added.
class ParticleVerbs {
 public:
  void clear();
  std::size_t size() const;
  // Whether the list holds `text`, ignoring case.
  bool contains(std::string_view text) const;

  void read_lines(const std::vector<std::string>& lines);

 private:
  std::set<std::string, platform::NoCaseLess> texts_;
};

}  // namespace sanvik

#endif  // ANALYSER_WORD_LISTS_H_
