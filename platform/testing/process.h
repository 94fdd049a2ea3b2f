// Test helpers for what tests ask of other programs: the output of a shell
// command, and the names a shared library exports.
#ifndef PLATFORM_TESTING_PROCESS_H_
#define PLATFORM_TESTING_PROCESS_H_

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace platform::testing {

// Runs `command` through the shell and returns its standard output; the
// exit status goes to `*status` when asked for.
inline std::string RunCommand(const std::string& command, int* status = nullptr) {
  std::string out;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    if (status != nullptr) *status = -1;
    return out;
  }
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
  int s = ::pclose(pipe);
  if (status != nullptr) *status = s;
  return out;
}

// The names `nm -D --defined-only` lists for a shared library: what it
// exports of its own. Empty when nm fails (the caller checks `*status`).
inline std::set<std::string> ExportedNames(const std::string& library, int* status = nullptr) {
  std::istringstream listing(RunCommand("nm -D --defined-only '" + library + "'", status));
  std::set<std::string> names;
  for (std::string line; std::getline(listing, line);) {
    size_t space = line.rfind(' ');
    if (!line.empty()) names.insert(line.substr(space == std::string::npos ? 0 : space + 1));
  }
  return names;
}

}  // namespace platform::testing

#endif  // PLATFORM_TESTING_PROCESS_H_
