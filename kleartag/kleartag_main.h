// The kleartag command line: options, then file names; each file gets a
// bracketed copy next to it (see bracketed_file.h and clause_brackets.h).
#ifndef KLEARTAG_KLEARTAG_MAIN_H_
#define KLEARTAG_KLEARTAG_MAIN_H_

#include <string>
#include <vector>

namespace kleartag {

// Exit statuses of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;

struct CommandLine {
  // No argument at all: the usage text is printed.
  bool show_usage = false;
  // Set by "-c" (or any argument beginning with it). Nothing reads it.
  bool c_option = false;
  std::vector<std::string> file_names;
};

// Options run from the first argument up to the first argument that does
// not begin with '-'; from there on every argument is a file name, those
// beginning with '-' included. Every option but -c is accepted and ignored.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// Makes the bracketed copy of one file. Messages go to standard output.
// Returns kExitOk, or kExitFailure after printing why.
int ProcessFile(const std::string& input_name);

// The whole program: files in command-line order, stopping at the first
// failure (copies finished before it stay as written).
int kleartag_main(int argc, const char* const* argv);

}  // namespace kleartag

#endif  // KLEARTAG_KLEARTAG_MAIN_H_
