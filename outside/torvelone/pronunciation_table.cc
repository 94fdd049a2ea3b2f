// The torvelone stand-in's table and item split. See pronunciation_table.h.
#include "outside/torvelone/pronunciation_table.h"

#include "platform/cp1257.h"
#include "platform/data_lines.h"

namespace torvelone {
namespace {

// Letters of Windows-1257 (both cases) and digits.
bool IsWordByte(unsigned char c) {
  // ASCII letters and digits are word bytes in any case.
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  // In the upper half, every byte from 0xC0 up counts as a word byte except 0xD7 and 0xF7.
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  // Below 0xC0, only these six upper-half bytes count, so any other upper-half byte becomes a
  // marker item.
  return c == 0xA8 || c == 0xAA || c == 0xAF || c == 0xB8 || c == 0xBA || c == 0xBF;
}

// Only the six ASCII whitespace bytes separate items, and no byte above 0x7F is blank.
bool IsBlank(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::optional<PronunciationTable> PronunciationTable::Parse(std::string_view contents,
                                                            std::string* error) {
  PronunciationTable table;
  std::vector<std::string> lines = platform::SplitDataLines(contents);
  // Empty lines are skipped but still counted, so the reported number i + 1 is the line's place in
  // the contents.
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    size_t tab = line.find('\t');
    // A tab at 0 means an empty word, and a tab as the last byte means an empty form; a second TAB
    // would stay inside the form.
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
      if (error != nullptr) {
        *error = "line " + std::to_string(i + 1) + ": expected a word, a TAB and its marked form";
      }
      return std::nullopt;
    }
    // emplace leaves an existing key untouched, which is how the first entry for a repeated word
    // wins.
    table.forms_.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  return table;
}

// The exact lookup comes first, so an entry written with capitals, like "Tallinn", matches only as
// written.
std::string PronunciationTable::MarkedForm(std::string_view word) const {
  auto found = forms_.find(std::string(word));
  if (found != forms_.end()) return found->second;
  std::string lower = platform::ToLowerCp1257(word);
  found = forms_.find(lower);
  if (found != forms_.end()) return found->second;
  return lower;
}

std::vector<std::string> SplitIntoItems(std::string_view chunk, const PronunciationTable& table) {
  std::vector<std::string> items;
  const size_t n = chunk.size();
  size_t i = 0;
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(chunk[i]);
    if (IsBlank(c)) {
      ++i;
      continue;
    }
    // Each such byte is its own item, so "..." gives three "<.>" items.
    if (!IsWordByte(c)) {
      items.push_back(std::string{'<', static_cast<char>(c), '>'});
      ++i;
      continue;
    }
    size_t start = i;
    while (i < n) {
      unsigned char d = static_cast<unsigned char>(chunk[i]);
      if (IsWordByte(d)) {
        ++i;
      } else if ((d == '\'' || d == '-') && i + 1 < n &&
                 IsWordByte(static_cast<unsigned char>(chunk[i + 1]))) {
        // An apostrophe or hyphen is consumed together with the word byte after it. In "pot' - a"
        // the apostrophe has no word byte after it, so the word ends and the apostrophe becomes
        // "<'>".
        i += 2;
      } else {
        break;
      }
    }
    items.push_back(table.MarkedForm(chunk.substr(start, i - start)));
  }
  return items;
}

}  // namespace torvelone
