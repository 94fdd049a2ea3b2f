// The host's drivers: one per library that the host knows how to call.
//
// A driver file (sanvik_driver.cc, ...) registers itself by the library's
// name with a namespace-scope object:
//
//   const host::DriverRegistration kRegistration{"sanvik", RunSanvik, kUsage};
//
// host.cc loads lib<name>.so and hands the handle and the options after the
// library name to the driver registered under that name. A library without a
// driver is only loaded and unloaded.
#ifndef TOOLS_HOST_DRIVER_H_
#define TOOLS_HOST_DRIVER_H_

#include <string>
#include <string_view>
#include <vector>

namespace host {

// Calls the loaded library: `library` is the handle dlopen gave, `options`
// the command-line words after the library name. Returns the exit code.
using DriverFunction = int (*)(void* library, const std::vector<std::string>& options);

struct Driver {
  std::string_view name;   // the library name, as in lib<name>.so
  DriverFunction run;
  std::string_view usage;  // the options, for the usage text
};

// The driver registered under `name`, or null.
const Driver* FindDriver(std::string_view name);

// Every registered driver, in name order.
std::vector<const Driver*> AllDrivers();

// Registers a driver when constructed (at program start).
struct DriverRegistration {
  DriverRegistration(std::string_view name, DriverFunction run, std::string_view usage);
};

// Reads one line of standard input as raw bytes, without its LF (and a CR
// before it). False at end of input with nothing read.
bool ReadInputLine(std::string& line);

// Looks up `symbol` in the library; prints a message naming it and returns
// null when it is missing.
void* FindSymbol(void* library, const char* symbol);

}  // namespace host

#endif  // TOOLS_HOST_DRIVER_H_
