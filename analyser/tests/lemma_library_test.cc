// The lemma dictionary and number recognition through the shared library as
// a host loads it: a large dictionary in sorted order loads at start, shows
// its log lines, and is freed at unload without harm.
#include <dlfcn.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "analyser/lemma_dictionary.h"
#include "analyser/sanvik.h"
#include "platform/testing/temp_dir.h"

namespace sanvik {
namespace {

const std::string kLibrary = TOOLSET_BINARY_DIR "/lib/libsanvik.so";

TEST(LemmaLibraryTest, SortedDictionaryLoadsAnswersAndUnloads) {
  platform::testing::TempDir data;
  // Sorted entries: the order that would make a tree shaped by insertion
  // order a list as deep as the dictionary is long.
  LemmaPacker packer;
  for (int i = 0; i < 200000; ++i) packer.Add("sona" + std::to_string(1000000 + i) + " 22_S");
  platform::testing::WriteBytes(data / "lemma.dic", packer.bytes());
  platform::testing::WriteBytes(data / "kasutaja.dic", "-sona1000000 22_S\r\n");

  ASSERT_EQ(::setenv("EST_MORPHO_DATA", data.path().c_str(), 1), 0);
  void* library = ::dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
  ::unsetenv("EST_MORPHO_DATA");
  ASSERT_NE(library, nullptr) << ::dlerror();
  auto answer = reinterpret_cast<decltype(&::analyys)>(::dlsym(library, "analyys"));
  ASSERT_NE(answer, nullptr);

  char buffer[4096] = "?";
  answer(buffer, sizeof buffer);
  const std::string folder = data.path() + "/";
  EXPECT_NE(std::string(buffer).find("Avan: " + folder + "lemma.dic\r\n"
                                     "... pakin lahti ja ehitan puu\r\n"
                                     "Avan: " + folder + "kasutaja.dic\r\n"),
            std::string::npos)
      << buffer;

  struct Case {
    const char* word;
    const char* answer;
  };
  const Case cases[] = {
      {"XIV", "XIV =XIV  (------xx  >XIV !xx_O\r\n"},
      {"3-4", "3-4 =3-4  (------xx  >3-4 !xx_N\r\n"},
      {"12.", "12. =12.  (------xx  >12. !xx_O\r\n"},
      {"12.5", "### 12.5\r\n"},
  };
  for (const Case& c : cases) {
    std::strcpy(buffer, c.word);
    answer(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, c.answer);
  }
  EXPECT_EQ(::dlclose(library), 0);
}

}  // namespace
}  // namespace sanvik
