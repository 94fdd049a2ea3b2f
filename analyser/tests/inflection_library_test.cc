// Inflection through the real shared library and its two stand-ins, driven
// by the host program on a copy of the bundled sample data: sample word
// forms get their analyses in every output form, with the dictionary check
// off and on, and the sorted exception file is written into the copy.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "analyser/tests/sample_library.h"
#include "platform/cp1257.h"

namespace sanvik {
namespace {

using platform::W;

using InflectionLibraryTest = testing::SampleLibraryTest;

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
  EXPECT_TRUE(std::filesystem::exists(data_folder() + "/form.srt"));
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
