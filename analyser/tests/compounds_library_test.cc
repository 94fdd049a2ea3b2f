// Compounds through the real shared library over the bundled sample data:
// real compounds in output forms 1 and 4, a particle verb, boundaries refused
// and allowed by the sample rule files, compounds switched off, and the
// rule files at the end of the start-up log.
#include <string>

#include <gtest/gtest.h>

#include "analyser/tests/sample_library.h"
#include "platform/cp1257.h"

namespace sanvik {
namespace {

using platform::W;

using CompoundsLibraryTest = testing::SampleLibraryTest;

TEST_F(CompoundsLibraryTest, SampleCompoundsInFormOne) {
  EXPECT_EQ(Ask("majauks\nraamatukogus\nkoolimaja\nraudteejaam\näraläinud\n", ""),
            W("# ---------- \r\n"
              "majauks =uks  (sg-nom--  >maja+uks !22_S\r\n"
              "# ---------- \r\n"
              "raamatukogus =kogu  (sg-ine--  >raamatu+kogu !17_S\r\n"
              "# ---------- \r\n"
              "koolimaja =maja  (sg-nom--  >kooli+maja !17_S\r\n"
              "koolimaja =maja  (sg-gen--  >kooli+maja !17_S\r\n"
              "koolimaja =maja  (sg-par--  >kooli+maja !17_S\r\n"
              "# ---------- \r\n"
              "raudteejaam =jaam  (sg-nom--  >raud+tee+jaam !22_S\r\n"
              // Only the participle used as an adjective (code '4...') passes.
              "# ---------- \r\n"
              "äraläinud =läi  (4-nud--A  >ära+_minema !34_V\r\n"));
}

TEST_F(CompoundsLibraryTest, SampleCompoundsInFormFour) {
  EXPECT_EQ(Ask("majauks\nraudteejaam\näraläinud\n", "--form 3"),
            W("    maja_uks+0 //_S_ sg n, // ¤ majauks =uks  (sg-nom--  >maja+uks !22_S\r\n"
              "    raud_tee_jaam+0 //_S_ sg n, // ¤ raudteejaam =jaam  (sg-nom--  >raud+tee+jaam "
              "!22_S\r\n"
              "    ära_mine+0 //_V_ nud a, // ¤ äraläinud =läi  (4-nud--A  >ära+_minema !34_V\r\n"));
}

TEST_F(CompoundsLibraryTest, BoundaryRules) {
  // "^maja_ka" in reeglid.ls refuses maja|kale; "^maja=kass" in kompo.ls
  // allows maja|kass all the same.
  EXPECT_EQ(Ask("majakale\nmajakass\n", ""),
            "### majakale\r\n"
            "# ---------- \r\n"
            "majakass =kass  (sg-nom--  >maja+kass !22_S\r\n");
}

TEST_F(CompoundsLibraryTest, CompoundsSwitchedOff) {
  EXPECT_EQ(Ask("majauks\n", "--compounds 0"), "### majauks\r\n");
}

TEST_F(CompoundsLibraryTest, TheStartUpLogEndsWithTheRuleFiles) {
  const std::string log = Ask("?\n", "");
  const std::string data = data_folder();
  const std::string tail = "Avan: " + data + "/fonoer.ls\r\n... max 100, kasutatud 13\r\n" +
                           "Avan: " + data + "/erandid.ls\r\nAvan: " + data + "/reeglid.ls\r\nAvan: " +
                           data + "/kompo.ls\r\n";
  ASSERT_GE(log.size(), tail.size());
  EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
}

}  // namespace
}  // namespace sanvik
