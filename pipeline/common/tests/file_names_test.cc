/*
 * Checks the pipeline file names: TextStem keeps what comes before a name's first dot, and
 * TextBaseName puts a stem under the analysis folder, where a suffix is then appended.
 */
#include "pipeline/common/file_names.h"

#include <gtest/gtest.h>

namespace pipeline {
namespace {

TEST(FileNamesTest, StemIsTheNameBeforeItsFirstDot) {
  // A leading dot gives an empty stem, as an empty name does.
  const std::pair<std::string, std::string> cases[] = {
      {"tekst", "tekst"}, {"tekst.txt", "tekst"}, {"a.b.c", "a"}, {".hidden", ""}, {"", ""},
  };
  for (const auto& [name, stem] : cases) EXPECT_EQ(TextStem(name), stem) << name;
}

TEST(FileNamesTest, BaseNameLiesInTheAnalysisFolder) {
  EXPECT_EQ(TextBaseName("tekst"), "analyysi_vahetulemused/tekst");
  EXPECT_EQ(TextBaseName("tekst") + std::string(kSourceTextSuffix),
            "analyysi_vahetulemused/tekst_ela.txt");
}

}  // namespace
}  // namespace pipeline
