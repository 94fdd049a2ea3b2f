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
// letter pairs (platform/cp1257.h). The indeclinable lookup is in
// apostrophes_hyphens.cc; compound analysis (compounds.cc) uses the rest.
#ifndef ANALYSER_WORD_LISTS_H_
#define ANALYSER_WORD_LISTS_H_

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
class FirstParts {
 public:
  static constexpr int kCapacity = 10000;

  // Empties every entry.
  void clear();
  // Fills entries 1, 2, ... from the lines of "osised.ls"; answers the
  // number of entries filled (the count line's figure).
  int read_lines(const std::vector<std::string>& lines);

  // Entry n, 1 to 10,000; unfilled entries are empty.
  const std::string& entry(int n) const;
  // The run of entries that `split_first_part` scans for a text beginning
  // with `first_byte`: from the first entry with that first byte, while the
  // entries are not empty and begin with it. Empty when no entry before the
  // first empty one begins with it.
  std::span<const std::string> group(unsigned char first_byte) const;
};

// `fixed_compounds` and `indeclinables`: keys unique ignoring case; the
// first line of a key wins.
class KeyedWordList {
 public:
  void clear();
  // Adds the entry unless the list holds the key already (ignoring case);
  // answers whether it was added.
  bool add(std::string_view key, Tyllesodi entry);
  // The entry whose key equals `key` ignoring case, or null.
  const Tyllesodi* find(std::string_view key) const;
  std::size_t size() const;
};

// One row of a restriction list with its key.
struct RestrictionRow {
  std::string key;
  Tliitsqnapoolepiirang restriction;
};

// `first_part_restrictions` and `second_part_restrictions`: rows with equal
// keys are all kept.
class RestrictionList {
 public:
  void clear();
  std::size_t size() const;
  // The rows a lookup of `key` gives: from the first row whose key equals
  // `key` ignoring case, the following rows while their key equals `key`
  // exactly (the first row included only when it does). Empty when none.
  std::span<const RestrictionRow> rows(std::string_view key) const;
};

// `particle_verbs`: texts unique ignoring case, "particle+verb" or
// "particle+".
class ParticleVerbs {
 public:
  void clear();
  std::size_t size() const;
  // Whether the list holds `text`, ignoring case.
  bool contains(std::string_view text) const;
};

}  // namespace sanvik

#endif  // ANALYSER_WORD_LISTS_H_
