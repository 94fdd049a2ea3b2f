// File lookup as the toolset's components expect it of the file system.
//
// Names ending in '.' ("form-tab.", "der-tab.", "yla-tab.") are opened
// without that dot, as the original platform did when it opened a file, so
// on disk those files are `form-tab`, `der-tab` and `yla-tab`. Messages keep
// the name as the components write it. File-name case is not folded.
#ifndef PLATFORM_FILES_H_
#define PLATFORM_FILES_H_

#include <string>
#include <string_view>

namespace platform {

// The name a file has on disk: `path` without one final '.', unless the
// whole last path component is "." or "..".
std::string OnDiskName(std::string_view path);

// True when OnDiskName(path) names an existing regular file.
bool FileExists(std::string_view path);

// The current working directory ("" when it cannot be read).
std::string CurrentDirectory();

}  // namespace platform

#endif  // PLATFORM_FILES_H_
