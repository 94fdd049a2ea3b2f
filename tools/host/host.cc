// host: loads one of the toolset's shared libraries and calls its exports.
//
//   host LIBRARY [options]
//
// LIBRARY names build/lib/lib<LIBRARY>.so, found beside the host's own
// folder (../lib from build/bin). The library's driver (driver.h) reads the
// options and the input; a library without a driver is loaded and unloaded,
// nothing more. A failed load prints the loader's own reason.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tools/host/driver.h"

namespace host {

namespace {

std::map<std::string, Driver, std::less<>>& Registry() {
  static std::map<std::string, Driver, std::less<>> registry;
  return registry;
}

// The folder of the running program, from /proc/self/exe ("" if unknown).
std::string ProgramFolder() {
  std::vector<char> path(4096);
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return std::string();
  std::string program(path.data(), static_cast<size_t>(length));
  const size_t slash = program.rfind('/');
  return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

void PrintUsage(const char* program) {
  std::fprintf(stderr, "usage: %s LIBRARY [options]\n", program);
  std::fprintf(stderr, "  loads ../lib/libLIBRARY.so beside this program and calls it\n");
  for (const Driver* driver : AllDrivers()) {
    std::fprintf(stderr, "\n%.*s options:\n%.*s", static_cast<int>(driver->name.size()),
                 driver->name.data(), static_cast<int>(driver->usage.size()), driver->usage.data());
  }
}

}  // namespace

DriverRegistration::DriverRegistration(std::string_view name, DriverFunction run,
                                       std::string_view usage) {
  Registry().emplace(std::string(name), Driver{name, run, usage});
}

const Driver* FindDriver(std::string_view name) {
  auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second;
}

std::vector<const Driver*> AllDrivers() {
  std::vector<const Driver*> drivers;
  for (const auto& [name, driver] : Registry()) drivers.push_back(&driver);
  return drivers;
}

bool ReadInputLine(std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::getchar()) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

void* FindSymbol(void* library, const char* symbol) {
  void* address = ::dlsym(library, symbol);
  if (address == nullptr) std::fprintf(stderr, "host: the library has no function %s\n", symbol);
  return address;
}

}  // namespace host

int main(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
    host::PrintUsage(argv[0]);
    return 2;
  }
  const std::string name = argv[1];
  const std::string path = host::ProgramFolder() + "/../lib/lib" + name + ".so";
  void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = ::dlerror();
    std::fprintf(stderr, "host: cannot load %s: %s\n", path.c_str(), reason ? reason : "unknown error");
    return 1;
  }
  int status = 0;
  if (const host::Driver* driver = host::FindDriver(name)) {
    status = driver->run(library, std::vector<std::string>(argv + 2, argv + argc));
  } else {
    std::printf("lib%s.so loaded; the host has no driver for it\n", name.c_str());
  }
  if (::dlclose(library) != 0) {
    const char* reason = ::dlerror();
    std::fprintf(stderr, "host: cannot unload %s: %s\n", path.c_str(), reason ? reason : "unknown error");
    return 1;
  }
  if (host::FindDriver(name) == nullptr) std::printf("lib%s.so unloaded\n", name.c_str());
  std::fflush(stdout);
  return status;
}
