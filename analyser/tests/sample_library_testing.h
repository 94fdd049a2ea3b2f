// A fixture for tests that drive the real shared library through the host
// program, with its two stand-ins, on a copy of the bundled sample data (the
// library may write its sorted files into the copy).
#ifndef ANALYSER_TESTS_SAMPLE_LIBRARY_TESTING_H_
#define ANALYSER_TESTS_SAMPLE_LIBRARY_TESTING_H_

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
    std::filesystem::copy(TOOLSET_SOURCE_DIR "/data/sample", data_.path() + "/data",
                          std::filesystem::copy_options::recursive);
  }

  // The host's answers (Windows-1257) to `words` (UTF-8, one per line).
  std::string Ask(const std::string& words, const std::string& options = "") {
    platform::testing::WriteBytes(scratch_ / "in", platform::W(words));
    const std::string data = data_ / "data";
    const std::string command = "EST_MORPHO_DATA=" + data + " STEMS_RULES=" + data +
                                "/stems.tab KINDSCAN_TABLE=" + data + "/kindscan.tab " +
                                TOOLSET_BINARY_DIR "/bin/host sanvik " + options + " <" +
                                (scratch_ / "in") + " >" + (scratch_ / "out");
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return platform::testing::ReadBytes(scratch_ / "out");
  }

  platform::testing::TempDir data_;  // the copy is data_ / "data"
  platform::testing::TempDir scratch_;
};

}  // namespace sanvik::testing

#endif  // ANALYSER_TESTS_SAMPLE_LIBRARY_TESTING_H_
