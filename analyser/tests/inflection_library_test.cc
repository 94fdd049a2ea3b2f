// Inflection through the real shared library and its two stand-ins, driven
// by the host program on a copy of the bundled sample data: sample word
// forms get their analyses in every output form, with the dictionary check
// off and on, and the sorted exception file is written into the copy.
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/cp1257.h"
#include "platform/testing/temp_dir.h"

namespace sanvik {
namespace {

using platform::W;

const std::string kHost = TOOLSET_BINARY_DIR "/bin/host";
const std::string kSample = TOOLSET_SOURCE_DIR "/data/sample";

class InflectionLibraryTest : public ::testing::Test {
 protected:
  InflectionLibraryTest() {
    std::filesystem::copy(kSample, data_.path() + "/data", std::filesystem::copy_options::recursive);
  }

  // The host's answers (Windows-1257) to `words` (UTF-8, one per line).
  std::string Ask(const std::string& words, const std::string& options) {
    platform::testing::WriteBytes(scratch_ / "in", W(words));
    const std::string data = data_ / "data";
    const std::string command = "EST_MORPHO_DATA=" + data + " STEMS_RULES=" + data +
                                "/stems.tab KINDSCAN_TABLE=" + data + "/kindscan.tab " + kHost +
                                " sanvik " + options + " <" + (scratch_ / "in") + " >" +
                                (scratch_ / "out");
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return platform::testing::ReadBytes(scratch_ / "out");
  }

  platform::testing::TempDir data_;
  platform::testing::TempDir scratch_;
};

TEST_F(InflectionLibraryTest, SampleFormsInEveryOutputForm) {
  const std::string words = "kaladega\nraamatuid\nkirjutanud\nläks\nmehe\nmeesi\nkätte\n";
  EXPECT_EQ(Ask(words, ""),
            W("kaladega =kala  (pl-kom--  >kala !17_S\r\n"
              "raamatuid =raamatu  (pl-par--  >raamat !02_S\r\n"
              "kirjutanud =kirjuta  (v-nud---  >kirjutama !27_V\r\n"
              "läks =läk  (v3sinip-  >minema !34_V\r\n"
              "mehe =mehe  (sg-gen--  >mees !22_S\r\n"
              "### meesi\r\n"
              "kätte =kätte  (sg-ill--  >käsi !15_S\r\n"));
  EXPECT_TRUE(std::filesystem::exists(data_ / "data/form.srt"));
  EXPECT_EQ(Ask("kaladega\nläks\n", "--form 1"),
            W("kaladega =kala  (pl_kom  >kala !17_S\r\n"
              "läks =läk  (ip_3sg  >minema !34_V\r\n"));
  EXPECT_EQ(Ask("kaladega\nläks\n", "--form 2"),
            W("kaladega =kala  (PL.COM  >kala !17_S\r\n"
              "läks =läk  (IND.PST.3SG  >minema !34_V\r\n"));
  EXPECT_EQ(Ask("kaladega\nkirjutanud\n", "--form 3"),
            W("    kala+dega //_S_ pl kom, // ¤ kaladega =kala  (pl-kom--  >kala !17_S\r\n"
              "    kirjuta+nud //_V_ nud, // ¤ kirjutanud =kirjuta  (v-nud---  >kirjutama "
              "!27_V\r\n"));
}

TEST_F(InflectionLibraryTest, DictionaryCheckAndGuessPass) {
  // "kala 22_S" is deleted by the user dictionary; "tibu" is in no dictionary.
  EXPECT_EQ(Ask("kala\ntibud\n", ""),
            W("kala =kala  (sg-nom--  >kala !17_S\r\n"
              "kala =kala  (sg-nom--  >kala !22_S\r\n"
              "kala =kala  (sg-gen--  >kala !17_S\r\n"
              "kala =kala  (sg-par--  >kala !17_S\r\n"
              "tibud =tibu  (pl-nom--  >tibu !17_S\r\n"));
  EXPECT_EQ(Ask("kala\ntibud\n", "--dictionary 1"),
            W("kala =kala  (sg-nom--  >kala !17_S\r\n"
              "kala =kala  (sg-gen--  >kala !17_S\r\n"
              "kala =kala  (sg-par--  >kala !17_S\r\n"
              "?tibud =tibu  (pl-nom--  >tibu !17_S\r\n"));
}

TEST_F(InflectionLibraryTest, TypesAnswerThroughTheTypeCache) {
  EXPECT_EQ(Ask("kala\nelama\nkala\ntundmatu\n", "--types"),
            "17_S|22_S\n27_V\n17_S|22_S\n\n");
}

}  // namespace
}  // namespace sanvik
