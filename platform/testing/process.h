// Test helpers for what tests ask of other programs: the output of a shell
// command, the names a shared library exports, and work done in a child
// process.
#ifndef PLATFORM_TESTING_PROCESS_H_
#define PLATFORM_TESTING_PROCESS_H_

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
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

// Runs `body` in a forked child process and answers the bytes the child put
// into `out`; `*status` gets the child's wait status (exit status 1 when the
// body threw). Whatever the child does, a crash included, leaves the test
// program as it was; the body reports through `out`, not through test
// assertions.
inline std::string RunInChild(const std::function<void(std::string& out)>& body,
                              int* status = nullptr) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) {
    if (status != nullptr) *status = -1;
    return "";
  }
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    std::string out;
    try {
      body(out);
    } catch (...) {
      ::_exit(1);
    }
    for (size_t at = 0; at < out.size();) {
      ssize_t n = ::write(pipe_ends[1], out.data() + at, out.size() - at);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  std::string out;
  char chunk[4096];
  ssize_t n;
  while ((n = ::read(pipe_ends[0], chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<size_t>(n));
  ::close(pipe_ends[0]);
  int child_status = -1;
  if (child > 0) ::waitpid(child, &child_status, 0);
  if (status != nullptr) *status = child_status;
  return out;
}

}  // namespace platform::testing

#endif  // PLATFORM_TESTING_PROCESS_H_
