// The host's driver for sanvik: one input per line from standard input (raw
// bytes, Windows-1257), each answered by `analyys` (or `tyybituvastus`) and
// written to standard output.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "analyser/sanvik.h"
#include "tools/host/driver.h"

namespace {

// The size `analyys` is given unless --size says otherwise: the largest a
// 16-bit size allows.
constexpr std::int32_t kDefaultSize = 65535;
// The smallest buffer the host passes: the busy answer "#:(" and its NUL.
constexpr std::size_t kMinimumBuffer = 4;

constexpr char kUsage[] =
    "  --size N        the size passed with each word (default 65535; only its low\n"
    "                  16 bits count)\n"
    "  --form N        sea_vxljundvorm(N): output form N + 1\n"
    "  --dictionary F  sea_sqnastikuga(F): dictionary check 0 (off) or 1 (on)\n"
    "  --derivation F  sea_tuletusega(F)\n"
    "  --compounds F   sea_liitsqna(F)\n"
    "  --types         answer each line with tyybituvastus instead of analyys\n"
    "  Setters run in the order given, before the first line is read. Each\n"
    "  answer is written as the library gives it, followed by a line end when\n"
    "  it does not end with one.\n";

using AnswerFunction = decltype(&analyys);
using SetterFunction = decltype(&sea_vxljundvorm);

// A number for an option: decimal, optionally signed, within 32 bits
// (values from 2^31 to 2^32 - 1 are taken modulo 2^32, as a caller's
// unsigned size would be).
bool ParseNumber(const std::string& text, std::int32_t& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || parsed < INT32_MIN || parsed > UINT32_MAX) return false;
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(parsed));
  return true;
}

int RunSanvik(void* library, const std::vector<std::string>& options) {
  auto answer = reinterpret_cast<AnswerFunction>(host::FindSymbol(library, "analyys"));
  auto types = reinterpret_cast<AnswerFunction>(host::FindSymbol(library, "tyybituvastus"));
  if (answer == nullptr || types == nullptr) return 1;

  std::int32_t size = kDefaultSize;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::string& option = options[i];
    if (option == "--types") {
      answer = types;
      continue;
    }
    const char* setter_name = nullptr;
    if (option == "--form") setter_name = "sea_vxljundvorm";
    if (option == "--dictionary") setter_name = "sea_sqnastikuga";
    if (option == "--derivation") setter_name = "sea_tuletusega";
    if (option == "--compounds") setter_name = "sea_liitsqna";
    std::int32_t value = 0;
    if ((setter_name == nullptr && option != "--size") || i + 1 >= options.size() ||
        !ParseNumber(options[i + 1], value)) {
      std::fprintf(stderr, "host: bad option %s\nsanvik options:\n%s", option.c_str(), kUsage);
      return 2;
    }
    ++i;
    if (setter_name == nullptr) {
      size = value;
      continue;
    }
    auto setter = reinterpret_cast<SetterFunction>(host::FindSymbol(library, setter_name));
    if (setter == nullptr) return 1;
    setter(value);
  }

  const std::size_t capacity = static_cast<std::uint32_t>(size) & 0xFFFFu;
  std::vector<char> buffer;
  std::string line;
  while (host::ReadInputLine(line)) {
    buffer.assign(std::max({capacity, line.size() + 1, kMinimumBuffer}), '\0');
    std::memcpy(buffer.data(), line.c_str(), line.size() + 1);
    answer(buffer.data(), size);
    const std::size_t length = strnlen(buffer.data(), buffer.size());
    std::fwrite(buffer.data(), 1, length, stdout);
    if (length == 0 || buffer[length - 1] != '\n') std::fputc('\n', stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

const host::DriverRegistration kRegistration{"sanvik", RunSanvik, kUsage};

}  // namespace
