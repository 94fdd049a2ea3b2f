// The shared library as hosts see it: its dynamic symbols, loading and
// unloading with dlopen, and the host program driving it end to end.
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "analyser/sanvik.h"
#include "analyser/tests/engine_testing.h"
#include "platform/testing/temp_dir.h"

namespace sanvik {
namespace {

// Both paths come from the build-time TOOLSET_BINARY_DIR macro.
const std::string kLibrary = TOOLSET_BINARY_DIR "/lib/libsanvik.so";
const std::string kHost = TOOLSET_BINARY_DIR "/bin/host";

struct RunResult {
  // The status stays -1 when the shell did not exit normally, for example when it was killed by a
  // signal.
  int status = -1;
  std::string out;
  std::string err;
};

// Runs a shell command with its output and error output caught in files.
RunResult RunCommand(const std::string& command, const platform::testing::TempDir& scratch) {
  const std::string out = scratch / "stdout";
  const std::string err = scratch / "stderr";
  // std::system returns a raw wait status, which is decoded below.
  const int raw = std::system((command + " >" + out + " 2>" + err).c_str());
  RunResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = platform::testing::ReadBytes(out);
  result.err = platform::testing::ReadBytes(err);
  return result;
}

TEST(LibraryTest, ExportsExactlyTheSixFunctions) {
  platform::testing::TempDir scratch;
  // nm prints one defined dynamic symbol per line, with the name last.
  const RunResult nm = RunCommand("nm -D --defined-only " + kLibrary, scratch);
  ASSERT_EQ(nm.status, 0) << nm.err;
  std::set<std::string> names;
  std::size_t start = 0;
  for (std::size_t end; (end = nm.out.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = nm.out.substr(start, end - start);
    // For a line with no space, rfind gives npos, and npos + 1 wraps to 0, so the whole line is
    // taken as the name.
    const std::size_t space = line.rfind(' ');
    if (!line.empty()) names.insert(line.substr(space + 1));
  }
  const std::set<std::string> expected = {"analyys",         "tyybituvastus",  "sea_vxljundvorm",
                                          "sea_sqnastikuga", "sea_tuletusega", "sea_liitsqna"};
  // The names are compared as sets, so the order nm prints them in does not matter.
  EXPECT_EQ(names, expected) << nm.out;
}

// Loads the library with its data folder from the environment, as a host
// would, and checks that the start ran at load and the exports answer.
TEST(LibraryTest, StartsAtLoadAndAnswersThroughItsExports) {
  testing::EngineFolders folders;
  folders.WriteData("fcodes.ini", testing::kTestOutputCodes);
  // The library runs its start at dlopen, so the data folder must be in the environment before
  // loading. Unsetting it straight after keeps it out of later tests.
  ASSERT_EQ(::setenv("EST_MORPHO_DATA", folders.data_folder().c_str(), 1), 0);
  void* library = ::dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
  ::unsetenv("EST_MORPHO_DATA");
  ASSERT_NE(library, nullptr) << ::dlerror();
  auto answer = reinterpret_cast<decltype(&::analyys)>(::dlsym(library, "analyys"));
  auto set_form = reinterpret_cast<decltype(&::sea_vxljundvorm)>(::dlsym(library, "sea_vxljundvorm"));
  ASSERT_NE(answer, nullptr);
  ASSERT_NE(set_form, nullptr);

  char buffer[4096] = "?";
  // A "?" input returns the start's log. rfind with position 0 is a starts-with test.
  answer(buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer).rfind("Avan: " + folders.data_folder() + "/fcodes.ini\r\n", 0), 0u)
      << buffer;
  // The form number is zero-based: 3 selects form 4, which gives the "+0 //" line below.
  set_form(3);
  std::strcpy(buffer, "Sõna");
  answer(buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), "    Sõna+0 //_Y_ ?, //\r\n");
  EXPECT_EQ(::dlclose(library), 0);
}

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folders_.WriteData("fcodes.ini", testing::kTestOutputCodes);
  }

  RunResult Host(const std::string& options, const std::string& input) {
    platform::testing::WriteBytes(scratch_ / "input", input);
    // Each run changes into the current folder, sets the data folder for that one command only,
    // and feeds the input file to the host on stdin.
    return RunCommand("cd " + folders_.current_folder() + " && EST_MORPHO_DATA=" + folders_.data_folder() +
                   " " + kHost + " sanvik " + options + " <" + (scratch_ / "input"),
               scratch_);
  }

  testing::EngineFolders folders_;
  platform::testing::TempDir scratch_;
};

TEST_F(HostTest, AnswersEachLineInTheSelectedForm) {
  // The tail shows that the second "?" is answered with the line given for the word before it.
  const RunResult run = Host("", "?\nKala\r\nmaja\n?\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string log_start = "Avan: " + folders_.data_folder() + "/fcodes.ini\r\n";
  ASSERT_EQ(run.out.rfind(log_start, 0), 0u) << run.out;
  const std::string tail = "### Kala\r\n### maja\r\n### maja\r\n";
  ASSERT_GE(run.out.size(), tail.size());
  EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);

  // The host's --form value is passed on zero-based as well, so 3 gives form 4.
  const RunResult form4 = Host("--form 3", "Kala\n");
  EXPECT_EQ(form4.out, "    Kala+0 //_Y_ ?, //\r\n");
}

TEST_F(HostTest, SizeOptionCutsTheAnswer) {
  // A 6-byte buffer holds "### K" plus the terminating zero. The host ends each answer with its
  // own "\n", since the cut dropped the CRLF.
  const RunResult run = Host("--size 6", "Kalamaja\n?\n");
  EXPECT_EQ(run.out, "### K\n### K\n");
  const RunResult nothing = Host("--size 65536", "Kalamaja\n");
  EXPECT_EQ(nothing.out, "Kalamaja\n");  // the buffer still holds the input
}

TEST_F(HostTest, SettersAndTypeQueries) {
  const RunResult run = Host("--dictionary 1 --derivation 0 --compounds 0 --types", "maja\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "17_S\n");  // the bundled kindscan table's answer for "maja"
}

TEST_F(HostTest, BadOptionsAndLibraries) {
  // Bad usage exits with 2. A library that cannot be loaded exits with 1 and names the
  // lib<name>.so it tried, and no library argument at all is usage too.
  EXPECT_EQ(Host("--form", "").status, 2);
  EXPECT_EQ(Host("--size x", "").status, 2);
  EXPECT_EQ(Host("--colour 1", "").status, 2);
  const RunResult missing = RunCommand(kHost + " nosuchlibrary", scratch_);
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("libnosuchlibrary.so"), std::string::npos) << missing.err;
  EXPECT_EQ(RunCommand(kHost, scratch_).status, 2);
}

}  // namespace
}  // namespace sanvik
