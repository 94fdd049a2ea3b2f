// The name of the bracketed copy kleartag writes next to each input.
#ifndef KLEARTAG_BRACKETED_FILE_H_
#define KLEARTAG_BRACKETED_FILE_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace kleartag {

// Longest input name taken, so that the name of its copy stays within 255
// characters. Longer names are refused with the open-failure message, never
// cut.
inline constexpr std::size_t kMaxFileNameLength = 252;

// The input name, cut right after the first '.' among its last seven
// characters (among all of them when it is shorter), then "sul" appended:
// tekst.txt -> tekst.sul, abc -> abcsul, a.b.c.txt -> a.b.sul,
// my.long.filename -> my.long.filenamesul.
std::string BracketedFileName(std::string_view input_name);

}  // namespace kleartag

#endif  // KLEARTAG_BRACKETED_FILE_H_
