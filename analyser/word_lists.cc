// The word lists of compounds and indeclinables: their readers and lookups
// (word_lists.h) and the two load steps that find "osised.ls", "tervik.ls",
// "indekl.ls", "osad.ls" and "yh_verb.ls" and log their count lines.
#include <algorithm>
#include <string>
#include <vector>

#include "analyser/apostrophe_endings.h"
#include "analyser/engine.h"
#include "analyser/word_lists.h"

namespace sanvik {

namespace {

// Puts the trimmed line into `line`; false when it is passed over.
bool list_line(std::string_view raw, std::string& line) {
  // Trimming happens before the comment test, so a line of leading blanks followed by '#' is still
  // skipped as a comment.
  line.assign(trim_data_line(raw));
  return !empty_or_comment(line);
}

void remove_bytes(std::string& text, std::string_view bytes) {
  // Drops every byte that occurs anywhere in `bytes`, wherever it stands; for example "ka'la" with
  // "'" becomes "kala".
  std::erase_if(text, [bytes](char c) { return bytes.find(c) != std::string_view::npos; });
}

// The text up to the first blank, and the rest after it ("" when there is no
// blank).
std::string_view first_token(std::string_view text) { return text.substr(0, text.find(' ')); }
std::string_view after_first_blank(std::string_view text) {
  const std::size_t blank = text.find(' ');
  // For example, "a b c" gives "b c", and "ab" gives an empty view.
  return blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
}

// The items of a list separated by `separator`; n separators give n + 1
// items, empty ones included, and an empty text gives one empty item.
std::vector<std::string_view> split(std::string_view text, char separator) {
  // For example, "a,,b" split on ',' gives "a", "" and "b". A text without the separator gives
  // itself, because substr(0, npos) takes all of it.
  std::vector<std::string_view> items;
  for (;;) {
    const std::size_t at = text.find(separator);
    items.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return items;
    text.remove_prefix(at + 1);
  }
}

// entry() returns a reference, so out-of-range lookups need an empty string that outlives every
// call.
const std::string kNoEntry;

}  // namespace

// ---- first_parts -----------------------------------------------------------

void FirstParts::clear() {
  entries_.clear();
  runs_ = {};
}

int FirstParts::read_lines(const std::vector<std::string>& lines) {
  clear();
  for (const std::string& raw : lines) {
    // Once kCapacity entries are filled, the remaining lines are ignored.
    if (entries_.size() == kCapacity) break;
    std::string line = raw;
    const std::size_t comma = line.find(',');
    // Cuts the comma and up to nine bytes after it; erase clamps at the string's end. For example,
    // "maja,123456789x" becomes "majax".
    if (comma != std::string::npos) line.erase(comma, 1 + kRemarkBytes);
    // The comment test sees the untrimmed line, so a line of blanks passes and is stored as an
    // empty entry.
    if (empty_or_comment(line)) continue;
    entries_.emplace_back(trim_data_line(line));
  }

  // Each byte's run: the first entry with that first byte before the first
  // empty entry, and the entries right after it with the same first byte.
  std::array<bool, 256> seen{};
  // Index of the first empty entry, or the size when there is none; runs are looked for only
  // before it.
  const std::size_t end =
      std::find_if(entries_.begin(), entries_.end(), [](const std::string& e) { return e.empty(); }) -
      entries_.begin();
  for (std::size_t i = 0; i < end; ++i) {
    // Indexing [0] is fine here because every entry before `end` is non-empty.
    const unsigned char b = static_cast<unsigned char>(entries_[i][0]);
    // Only a byte's first run is recorded. For entries "ka", "ko", "ma", "kx", 'k' gets start 0
    // and length 2, 'm' gets start 2 and length 1, and "kx" is never reached.
    if (seen[b]) continue;
    seen[b] = true;
    std::size_t j = i;
    while (j < end && static_cast<unsigned char>(entries_[j][0]) == b) ++j;
    // Both values fit std::uint16_t because kCapacity is below 65,536.
    runs_[b] = {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j - i)};
  }
  return static_cast<int>(entries_.size());
}

const std::string& FirstParts::entry(int n) const {
  // Entries are numbered from 1, so n maps to index n - 1.
  if (n < 1 || static_cast<std::size_t>(n) > entries_.size()) return kNoEntry;
  return entries_[n - 1];
}

std::span<const std::string> FirstParts::group(unsigned char first_byte) const {
  const Run& run = runs_[first_byte];
  // A byte without a run keeps {0, 0} and gives an empty span.
  return std::span<const std::string>(entries_).subspan(run.start, run.length);
}

// ---- fixed_compounds, indeclinables ----------------------------------------

void KeyedWordList::clear() { entries_.clear(); }

bool KeyedWordList::add(std::string_view key, Tyllesodi entry) {
  if (key.empty()) return false;
  // try_emplace leaves an existing key alone, so the first line for a key wins and the later one
  // answers false.
  return entries_.try_emplace(std::string(key), std::move(entry)).second;
}

const Tyllesodi* KeyedWordList::find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

std::size_t KeyedWordList::size() const { return entries_.size(); }

void KeyedWordList::read_fixed_compound_lines(const std::vector<std::string>& lines) {
  std::string line;
  for (const std::string& raw : lines) {
    if (!list_line(raw, line)) continue;
    std::string key;
    // Without a blank the key stays empty and add() rejects the line.
    if (line.find(' ') != std::string::npos) {
      key = first_token(line);
      remove_bytes(key, "'");
    }
    Tyllesodi entry;
    entry.type_code = after_first_blank(line);
    add(key, std::move(entry));
  }
}

void KeyedWordList::read_indeclinable_lines(const std::vector<std::string>& lines) {
  std::string line;
  for (const std::string& raw : lines) {
    if (!list_line(raw, line)) continue;
    remove_bytes(line, "'");
    Tyllesodi entry;
    entry.written_form = first_token(line);
    const std::string_view rest = after_first_blank(line);
    // For example, a rest of "D > x" gives type code "D" and continue_analysis 1.
    if (rest.find(" >") != std::string_view::npos) {
      entry.continue_analysis = 1;
      entry.type_code = first_token(rest);
    } else {
      entry.type_code = rest;
    }
    std::string key = entry.written_form;
    // The written form keeps its '+' while the key drops it: "raud+tee" is stored under "raudtee".
    remove_bytes(key, "+");
    add(key, std::move(entry));
  }
}

// ---- first_part_restrictions, second_part_restrictions ---------------------

void RestrictionList::clear() {
  rows_.clear();
  bytes_ = 0;
  full_ = false;
}

bool RestrictionList::append(RestrictionRow row) {
  const Tliitsqnapoolepiirang& r = row.restriction;
  // The cost counts the row's own size plus the bytes of its four texts.
  const std::size_t cost = sizeof(RestrictionRow) + row.key.size() + r.tail_type.size() +
                           r.required_type.size() + r.required_form.size();
  // Written as a subtraction so that bytes_ + cost cannot overflow; bytes_ never exceeds
  // kMaxBytes. Once set, full_ stays set until clear().
  if (full_ || cost > kMaxBytes - bytes_) {
    full_ = true;
    return false;
  }
  bytes_ += cost;
  rows_.push_back(std::move(row));
  return true;
}

std::size_t RestrictionList::size() const { return rows_.size(); }

std::span<const RestrictionRow> RestrictionList::rows(std::string_view key) const {
  // lower_bound depends on rows_ being sorted by CompareNoCase, which read_lines does at its end.
  const auto first = std::lower_bound(
      rows_.begin(), rows_.end(), key,
      [](const RestrictionRow& row, std::string_view k) { return platform::CompareNoCase(row.key, k) < 0; });
  if (first == rows_.end() || platform::CompareNoCase(first->key, key) != 0) return {};
  // The first row counts on its case-insensitive match, so a key written in
  // capitals still restricts the word; the rows after it only while they
  // match exactly.
  auto last = std::next(first);
  while (last != rows_.end() && last->key == key) ++last;
  return std::span<const RestrictionRow>(first, last);
}

void RestrictionList::read_lines(const std::vector<std::string>& lines, Rows kind) {
  std::string line;
  for (const std::string& raw : lines) {
    if (!list_line(raw, line)) continue;
    // The kind is decided before 258 takes the '+' out.
    const Rows row_kind = line[0] == '+' ? Rows::kSecondPart : Rows::kFirstPart;
    if (row_kind != kind) continue;
    remove_bytes(line, "'+/");
    std::vector<std::string_view> tokens = split(line, ' ');
    // Pads to four tokens with empty views, so tokens[1] to tokens[3] always exist.
    tokens.resize(std::max<std::size_t>(tokens.size(), 4));
    const std::string key(tokens[0]);
    if (kind == Rows::kFirstPart) {
      for (std::string_view type : split(tokens[1], ',')) {
        if (!append({key, {"", std::string(type), ""}})) break;
      }
    } else {
      // For example, "+maja S A,B x,y" gives four rows, A/x, A/y, B/x and B/y, each with tail type
      // "S".
      const std::vector<std::string_view> forms = split(tokens[3], ',');
      for (std::string_view type : split(tokens[2], ',')) {
        for (std::string_view form : forms) {
          if (!append({key, {std::string(tokens[1]), std::string(type), std::string(form)}})) break;
        }
        // The break at 270 leaves only the form loop, so full_ is checked again here and at 275 to
        // stop the outer loops.
        if (full_) break;
      }
    }
    if (full_) break;
  }
  // The list is sorted even when it filled up, so rows() still finds the rows held.
  std::stable_sort(rows_.begin(), rows_.end(), [](const RestrictionRow& a, const RestrictionRow& b) {
    return platform::CompareNoCase(a.key, b.key) < 0;
  });
}

// ---- particle_verbs --------------------------------------------------------

void ParticleVerbs::clear() { texts_.clear(); }

std::size_t ParticleVerbs::size() const { return texts_.size(); }

bool ParticleVerbs::contains(std::string_view text) const { return texts_.find(text) != texts_.end(); }

void ParticleVerbs::read_lines(const std::vector<std::string>& lines) {
  for (const std::string& raw : lines) {
    std::string line(trim_data_line(raw));
    // '_' becomes '+' before the comment test, matching the "particle+verb" shape that contains()
    // is asked about.
    std::replace(line.begin(), line.end(), '_', '+');
    if (empty_or_comment(line)) continue;
    texts_.insert(std::move(line));
  }
}

// ---- The load steps --------------------------------------------------------

void Engine::load_first_parts() {
  first_parts.clear();
  const std::string path = resolve_data_file("osised.ls");
  if (!path.empty()) {
    log_capacity(FirstParts::kCapacity, first_parts.read_lines(data_file_lines(path)));
  }
  // The index is rebuilt even when no file was found, so it follows the cleared list.
  first_part_index = FirstPartIndex(first_parts);
}

void Engine::load_part_lists() {
  fixed_compounds.clear();
  std::string path = resolve_data_file("tervik.ls");
  if (!path.empty()) fixed_compounds.read_fixed_compound_lines(data_file_lines(path));

  indeclinables.clear();
  path = resolve_data_file("indekl.ls");
  if (!path.empty()) indeclinables.read_indeclinable_lines(data_file_lines(path));

  clear_first_components();
  first_part_restrictions.clear();
  second_part_restrictions.clear();
  path = resolve_data_file("osad.ls");
  if (!path.empty()) {
    // The file is read once; each list takes only its own kind of rows from the same lines.
    const std::vector<std::string> lines = data_file_lines(path);
    first_part_restrictions.read_lines(lines, RestrictionList::Rows::kFirstPart);
    second_part_restrictions.read_lines(lines, RestrictionList::Rows::kSecondPart);
  }
  // The counts are logged even when "osad.ls" is missing, and then they show zero.
  log_message("...esikomponente tuli " + std::to_string(first_part_restrictions.size()));
  log_message("...tagakomponente tuli " + std::to_string(second_part_restrictions.size()));

  particle_verbs.clear();
  path = resolve_data_file("yh_verb.ls");
  if (!path.empty()) particle_verbs.read_lines(data_file_lines(path));
}

}  // namespace sanvik
