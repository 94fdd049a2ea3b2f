// The host's driver for quolder: one word per line from standard input (raw
// bytes, Windows-1257; a word may be followed by a space and a type string),
// each answered by `stress`, or by `stress_with_rule` with --rule, and
// written to standard output.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "stress/quolder.h"
#include "tools/host/driver.h"

namespace {

constexpr char kUsage[] =
    "  --rule          answer with stress_with_rule (the forms, the type string\n"
    "                  and the trace lines) instead of stress (the forms only)\n"
    "  Each input line is handed over in a buffer of QUOLDER_ANSWER_CAPACITY\n"
    "  (4096) bytes; a longer line is cut to 4095 bytes. Each answer is written\n"
    "  as the library gives it (trace lines after CR LF), then a line end.\n";

using StressFunction = void (*)(char*);

int RunQuolder(void* library, const std::vector<std::string>& options) {
  const char* function_name = "stress";
  for (const std::string& option : options) {
    if (option != "--rule") {
      std::fprintf(stderr, "host: bad option %s\nquolder options:\n%s", option.c_str(), kUsage);
      return 2;
    }
    function_name = "stress_with_rule";
  }
  auto function = reinterpret_cast<StressFunction>(host::FindSymbol(library, function_name));
  if (function == nullptr) return 1;

  std::vector<char> buffer(QUOLDER_ANSWER_CAPACITY);
  std::string line;
  while (host::ReadInputLine(line)) {
    if (line.size() > QUOLDER_ANSWER_CAPACITY - 1) line.resize(QUOLDER_ANSWER_CAPACITY - 1);
    std::memcpy(buffer.data(), line.c_str(), line.size() + 1);
    function(buffer.data());
    std::fwrite(buffer.data(), 1, strnlen(buffer.data(), buffer.size()), stdout);
    std::fputc('\n', stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

const host::DriverRegistration kRegistration{"quolder", RunQuolder, kUsage};

}  // namespace
