// File lookup. See files.h.
#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {

std::string OnDiskName(std::string_view path) {
  std::string name(path);
  // Only a trailing dot of the last component is dropped, so "tekst." gives "tekst"; names without
  // one stay as they are.
  if (name.empty() || name.back() != '.') return name;
  size_t slash = name.find_last_of('/');
  std::string_view last = std::string_view(name).substr(slash == std::string::npos ? 0 : slash + 1);
  // The components "." and ".." keep their dots.
  if (last == "." || last == "..") return name;
  name.pop_back();
  return name;
}

bool FileExists(std::string_view path) {
  struct stat st;
  // Only regular files count; a directory or a missing path gives false.
  return ::stat(OnDiskName(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string CurrentDirectory() {
  std::vector<char> buf(4096);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    // The buffer doubles from 4,096 bytes while getcwd fails; once a 2 MiB buffer has failed, an
    // empty string is returned.
    if (buf.size() > (1u << 20)) return std::string();
    buf.resize(buf.size() * 2);
  }
  return std::string(buf.data());
}

}  // namespace platform
