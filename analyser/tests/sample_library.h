// A fixture for tests through the real shared library: the host program
// (tools/host) loads libsanvik.so over a copy of the bundled sample data,
// with the Stems and kindscan stand-ins reading the copy's tables, and
// answers words fed to it one per line.
#ifndef ANALYSER_TESTS_SAMPLE_LIBRARY_H_
#define ANALYSER_TESTS_SAMPLE_LIBRARY_H_

#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/cp1257.h"
#include "platform/testing/temp_dir.h"

namespace sanvik::testing {

class SampleLibraryTest : public ::testing::Test {
 protected:
  SampleLibraryTest() {
    std::filesystem::copy(kSample, data_.path() + "/data", std::filesystem::copy_options::recursive);
  }

  // The host's answers (Windows-1257) to `words` (UTF-8, one per line),
  // with the host's `options`.
  std::string Ask(const std::string& words, const std::string& options) {
    platform::testing::WriteBytes(scratch_ / "in", platform::W(words));
    const std::string data = data_ / "data";
    const std::string command = "EST_MORPHO_DATA=" + data + " STEMS_RULES=" + data +
                                "/stems.tab KINDSCAN_TABLE=" + data + "/kindscan.tab " + kHost +
                                " sanvik " + options + " <" + (scratch_ / "in") + " >" +
                                (scratch_ / "out");
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return platform::testing::ReadBytes(scratch_ / "out");
  }

  // The copy of the sample data folder.
  std::string data_folder() const { return data_ / "data"; }

  static inline const std::string kHost = TOOLSET_BINARY_DIR "/bin/host";
  static inline const std::string kSample = TOOLSET_SOURCE_DIR "/data/sample";

  platform::testing::TempDir data_;
  platform::testing::TempDir scratch_;
};

}  // namespace sanvik::testing

#endif  // ANALYSER_TESTS_SAMPLE_LIBRARY_H_
