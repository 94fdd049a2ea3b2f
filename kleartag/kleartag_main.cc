// The kleartag command line. See kleartag_main.h.
#include "kleartag/kleartag_main.h"

#include <sys/stat.h>

#include <cstdio>

#include "kleartag/bracketed_file.h"
#include "kleartag/clause_brackets.h"
#include "platform/text_file.h"

namespace kleartag {
namespace {

// Printed unchanged, although it does not describe what the program does.
constexpr char kUsageText[] =
    "Kleartag kustutab tõlgendused ja $-märgid.\tVäljundfail: kleartag.out\n\n";

void ReportOpenFailure(const std::string& name) { std::printf("\n%s : open failed\n", name.c_str()); }

// True when `a` and `b` both exist and are one file. Creating the copy over
// its own input ("tekst.sul" names itself) would empty the input before it is
// read.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine command_line;
  if (argc < 2) {
    command_line.show_usage = true;
    return command_line;
  }
  int i = 1;
  for (; i < argc && argv[i][0] == '-'; ++i) {
    if (argv[i][1] == 'c') command_line.c_option = true;
  }
  for (; i < argc; ++i) command_line.file_names.emplace_back(argv[i]);
  return command_line;
}

int ProcessFile(const std::string& input_name) {
  // A name too long for the name buffers is refused, not cut.
  if (input_name.size() > kMaxFileNameLength) {
    ReportOpenFailure(input_name);
    return kExitFailure;
  }
  std::string output_name = BracketedFileName(input_name);
  auto in = platform::TextFile::Open(input_name, platform::TextFile::Mode::kRead);
  if (in == nullptr) {
    ReportOpenFailure(input_name);
    return kExitFailure;
  }
  if (SameFile(input_name, output_name)) {
    ReportOpenFailure(output_name);
    return kExitFailure;
  }
  auto out = platform::TextFile::Open(output_name, platform::TextFile::Mode::kWrite);
  if (out == nullptr) {
    ReportOpenFailure(output_name);
    return kExitFailure;
  }
  bracket_clauses(*in, *out);
  // A read error surfaces here too, so a copy cut short is never reported as
  // done.
  if (!in->Close() || !out->Close()) {
    std::fputs("viga failide sulgemisel", stdout);
    return kExitFailure;
  }
  return kExitOk;
}

int kleartag_main(int argc, const char* const* argv) {
  CommandLine command_line = ParseCommandLine(argc, argv);
  if (command_line.show_usage) {
    std::fputs(kUsageText, stdout);
    return kExitFailure;
  }
  for (const std::string& name : command_line.file_names) {
    int status = ProcessFile(name);
    if (status != kExitOk) return status;
  }
  return kExitOk;
}

}  // namespace kleartag
