// The word-to-type table of the FindTypes stand-ins. See type_table.h.
#include "outside/kindscan/type_table.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/data_lines.h"

namespace outside {

namespace {

// Drops every trailing byte at or below 0x20, which covers blanks, TABs, the CR of a CR LF line
// and other control bytes; the unsigned comparison keeps Windows-1257 letters above 0x7F.
std::string_view RightTrim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 0x20) s.remove_suffix(1);
  return s;
}

}  // namespace

TypeTable TypeTable::Parse(std::string_view contents) {
  TypeTable table;
  while (!contents.empty()) {
    size_t end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    // A last line without LF is consumed whole, which ends the loop.
    contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    // emplace leaves an existing key alone, so the first line of a repeated word holds; only the
    // type string is trimmed, and a second TAB stays inside it.
    table.types_.emplace(std::string(line.substr(0, tab)),
                         std::string(RightTrim(line.substr(tab + 1))));
  }
  return table;
}

std::string_view TypeTable::Find(std::string_view word) const {
  auto it = types_.find(std::string(word));
  return it == types_.end() ? std::string_view() : std::string_view(it->second);
}

int WriteTypes(std::string_view types, char* out, int capacity) {
  if (out == nullptr || capacity < 1) return -1;
  size_t room = static_cast<size_t>(capacity) - 1;
  if (types.size() > room) {
    // Looking one byte past the room lets a '|' right after a fitting alternative count: for
    // "17_S|22_S" at capacity 5 the room is 4, the window is "17_S|" and the cut at 4 keeps
    // "17_S".
    size_t cut = types.substr(0, room + 1).rfind('|');
    types = types.substr(0, cut == std::string_view::npos ? 0 : cut);
  }
  if (!types.empty()) std::memcpy(out, types.data(), types.size());
  out[types.size()] = '\0';
  return static_cast<int>(types.size());
}

const TypeTable& TableFromEnvironment(const char* env_var, const char* default_path) {
  // A function-local static built at the first call only; later calls get that table whatever
  // arguments they pass, and a read error is printed just that once.
  static const TypeTable table = [&] {
    const char* path = std::getenv(env_var);
    if (path == nullptr || *path == '\0') path = default_path;
    std::string error;
    std::optional<std::string> bytes = platform::ReadFileBytes(path, &error);
    if (!bytes) {
      std::fprintf(stderr, "%s: %s\n", env_var, error.c_str());
      return TypeTable();
    }
    return TypeTable::Parse(*bytes);
  }();
  return table;
}

}  // namespace outside
