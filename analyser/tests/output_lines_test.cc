// "fcodes.ini", the form-code conversion and the output lines in the four
// output forms, on engines built from a fixture data folder.
#include <gtest/gtest.h>

#include <string>

#include "analyser/engine.h"
#include "analyser/tests/engine_testing.h"

namespace sanvik {
namespace {

using testing::EngineFolders;
using testing::kTestOutputCodes;

// The folder is removed when this returns, so every test that uses the engine afterwards relies on
// Build having read fcodes.ini already.
std::unique_ptr<Engine> EngineWithCodes(std::string_view fcodes) {
  EngineFolders folders;
  folders.WriteData("fcodes.ini", fcodes);
  return folders.Build();
}

// Column 1 is the internal code, and the file's fields go to form 2, form 3, internal and form 4
// in that order. For example, "a,b,c,d" gives internal c, form 2 a, form 3 b and form 4 d. Each
// comma cuts one field from the front, so the last field keeps every comma after the third, as in
// "d, e,f".
TEST(OutputCodesTest, FieldsAreCutAtCommasFromTheFront) {
  const struct {
    const char* line;
    const char* internal;
    const char* form2;
    const char* form3;
    const char* form4;
  } cases[] = {
      {"a,b,c,d", "c", "a", "b", "d"},
      {"a,b,c,d, e,f", "c", "a", "b", "d, e,f"},
      {"a,b,c,", "c", "a", "b", ""},
      {"a,b", "", "a", "", "b"},  // a missing comma leaves the rest for later fields
      {"abc", "", "", "", "abc"},
      {" \t a,b,c,d e \t ", "c", "a", "b", "d e"},  // trimmed at both ends
      {",,,", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Lines starting with ';' or '@' and empty lines are skipped, so the case line still fills row
    // 1.
    auto engine = EngineWithCodes(std::string("; comment\n@ comment\n\n") + c.line + "\n");
    EXPECT_EQ(engine->output_codes.at(1, 1), c.internal);
    EXPECT_EQ(engine->output_codes.at(1, 2), c.form2);
    EXPECT_EQ(engine->output_codes.at(1, 3), c.form3);
    EXPECT_EQ(engine->output_codes.at(1, 4), c.form4);
    // Row 2, which the file does not reach, keeps its preset.
    EXPECT_EQ(engine->output_codes.at(2, 1), "--------");
  }
}

// 120 lines are offered, but only rows 1 to 98 are filled. Row 99 keeps "--------" in all four
// columns, and "code99" is not found, so it converts to itself.
TEST(OutputCodesTest, NinetyEightRowsAreReadAndRowNinetyNineKeepsItsPreset) {
  std::string fcodes;
  for (int i = 1; i <= 120; ++i) {
    const std::string n = std::to_string(i);
    fcodes += "f2_" + n + ",f3_" + n + ",code" + n + ",text " + n + "\n";
  }
  auto engine = EngineWithCodes(fcodes);
  EXPECT_EQ(engine->output_codes.at(98, 1), "code98");
  for (int column = 1; column <= 4; ++column) EXPECT_EQ(engine->output_codes.at(99, column), "--------");
  EXPECT_EQ(engine->convert_code_for_form("code99", 2), "code99");
  // "--------" is found in row 99 when the file filled all the others.
  EXPECT_EQ(engine->convert_code_for_form("--------", 4), "--------");
}

TEST(OutputCodesTest, MissingFileKeepsPresetsAndFormOne) {
  EngineFolders folders;
  auto engine = folders.Build();
  // fcodes_loaded is 0 when no file was read. Conversion then returns the code unchanged in every
  // form.
  EXPECT_EQ(engine->fcodes_loaded, 0);
  EXPECT_EQ(engine->output_codes.at(1, 1), "--------");
  EXPECT_EQ(engine->convert_code_for_form("sg-nom--", 2), "sg-nom--");
}

TEST(OutputCodesTest, EmptyFileCountsAsFound) {
  auto engine = EngineWithCodes("");
  EXPECT_EQ(engine->fcodes_loaded, 1);
}

// A trailing '^' is split off before the look-up and added back in forms 2 and 3, while form 4
// drops it: "sg-all--^" gives "sg all". An unknown code is returned as given, '^' included, even
// in form 4. "------xx" has an empty form-4 text in the fixture.
TEST(OutputCodesTest, CodeConversionForEachForm) {
  auto engine = EngineWithCodes(kTestOutputCodes);
  const struct {
    const char* code;
    int form;
    const char* converted;
  } cases[] = {
      {"sg-all--", 1, "sg-all--"},   {"sg-all--", 2, "sg_all"},    {"sg-all--", 3, "SG.ALL"},
      {"sg-all--", 4, "sg all"},     {"sg-all--^", 1, "sg-all--^"}, {"sg-all--^", 2, "sg_all^"},
      {"sg-all--^", 3, "SG.ALL^"},   {"sg-all--^", 4, "sg all"},    {"unknown", 2, "unknown"},
      {"unknown^", 2, "unknown^"},   {"unknown^", 4, "unknown^"},  {"------xx", 4, ""},
      // "--------" is found in the first row the file did not fill.
      {"--------", 2, "--------"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " form " + std::to_string(c.form));
    EXPECT_EQ(engine->convert_code_for_form(c.code, c.form), c.converted);
  }
}

// SelectForm passes form - 1 to sea_vxljundvorm, while this test writes the form number itself
// into output_form. Only forms 2 and 3 rewrite the code after each '('.
TEST(OutputCodesTest, LineCodesAreConvertedOnlyInFormsTwoAndThree) {
  auto engine = EngineWithCodes(kTestOutputCodes);
  const std::string line = "kalale =kala  (sg-all--^  >kala !01_S";
  const struct {
    int form;
    const char* converted;
  } cases[] = {
      {1, "kalale =kala  (sg-all--^  >kala !01_S"},
      {2, "kalale =kala  (sg_all^  >kala !01_S"},
      {3, "kalale =kala  (SG.ALL^  >kala !01_S"},
      {4, "kalale =kala  (sg-all--^  >kala !01_S"},
  };
  for (const auto& c : cases) {
    engine->output_form = static_cast<std::uint16_t>(c.form);
    std::string converted = line;
    engine->convert_line_codes(converted);
    EXPECT_EQ(converted, c.converted) << "form " << c.form;
  }
  engine->output_form = 2;
  // Every "(" code in the line is converted, not only the first: sg-nom-- becomes sg_n and
  // pl-par-- becomes pl_p.
  std::string two_codes = "x  (sg-nom--  (pl-par--";
  engine->convert_line_codes(two_codes);
  EXPECT_EQ(two_codes, "x  (sg_n  (pl_p");
}

// An engine with the fixture codes, ready to write lines for one word.
class OutputLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = EngineWithCodes(kTestOutputCodes);
    // Cleared so that each test sees only the lines it writes itself.
    engine_->output_buffer.clear();
    engine_->current_word = "kalale";
  }

  void SelectForm(int form) {
    // The setter takes the form zero-based. The buffer is cleared after the call so that only the
    // emitted lines are compared.
    engine_->sea_vxljundvorm(form - 1);
    engine_->output_buffer.clear();
  }

  // "kalale" analysed as stem "kala" plus ending "le", form code sg-all--, lemma "kala" with type
  // 01_S.
  static sanvikblokk Kalale() {
    sanvikblokk record;
    record.shown_stem = "kala";
    record.ending = "le";
    record.form_code = "sg-all--";
    record.lemma = "kala";
    record.type_code = "01_S";
    return record;
  }

  std::unique_ptr<Engine> engine_;
};

// The form-1 line is word, '=' shown stem, '(' form code, '>' lemma, '!' type code and CRLF, with
// '^' after the code when a clitic was removed. Form 4 puts "stem+ending //_P_ text, // " and byte
// 0xA4 in front of the form-1 line, where P is the part-of-speech letter from the type code.
TEST_F(OutputLinesTest, AnalysisLineInEachForm) {
  const struct {
    int form;
    bool clitic;
    const char* text;
  } cases[] = {
      {1, false, "kalale =kala  (sg-all--  >kala !01_S\r\n"},
      {1, true, "kalale =kala  (sg-all--^  >kala !01_S\r\n"},
      {2, true, "kalale =kala  (sg_all^  >kala !01_S\r\n"},
      {3, false, "kalale =kala  (SG.ALL  >kala !01_S\r\n"},
      {4, false, "    kala+le //_S_ sg all, // \xA4 kalale =kala  (sg-all--  >kala !01_S\r\n"},
      {4, true, "    kala+le //_S_ sg all, // \xA4 kalale =kala  (sg-all--^  >kala !01_S\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SelectForm(c.form);
    sanvikblokk record = Kalale();
    record.clitic_removed = c.clitic ? 1 : 0;
    // Reset before each emit, so every case shows that emitting sets the flag to 1.
    engine_->analysis_line_emitted = 0;
    engine_->emit_analysis_line(record);
    EXPECT_EQ(engine_->output_buffer, c.text);
    EXPECT_EQ(engine_->analysis_line_emitted, 1);
  }
}

TEST_F(OutputLinesTest, FormFourPartPieces) {
  SelectForm(4);
  const struct {
    const char* name;
    void (*change)(Engine&, sanvikblokk&);
    const char* text;
  } cases[] = {
      {"verb lemma loses ma only in the form-4 part",
       [](Engine& e, sanvikblokk& r) {
         e.current_word = "lugema";
         r.shown_stem = "luge";
         r.form_code = "v-ma----";
         r.lemma = "lugema";
         r.type_code = "27_V";
       },
       "    luge+ma //_V_ ma, // \xA4 lugema =luge  (v-ma----  >lugema !27_V\r\n"},
      {"compound prefix joined with '_'",
       [](Engine& e, sanvikblokk& r) { e.compound_prefix = "maja+"; },
       "    maja_kala+le //_S_ sg all, // \xA4 kalale =kala  (sg-all--  >maja+kala !01_S\r\n"},
      {"'+' and '_' runs fold once from the left",
       [](Engine& e, sanvikblokk& r) { e.compound_prefix = "a_+_b+"; },
       "    a__b_kala+le //_S_ sg all, // \xA4 kalale =kala  (sg-all--  >a_+_b+kala !01_S\r\n"},
      {"stem not at the word's start: the record's ending",
       [](Engine& e, sanvikblokk& r) { r.shown_stem = "kali"; },
       "    kala+le //_S_ sg all, // \xA4 kalale =kali  (sg-all--  >kala !01_S\r\n"},
      {"no ending left: 0",
       [](Engine& e, sanvikblokk& r) { r.shown_stem = "kalale"; },
       "    kala+0 //_S_ sg all, // \xA4 kalale =kalale  (sg-all--  >kala !01_S\r\n"},
      {"empty form-4 text",
       [](Engine& e, sanvikblokk& r) {
         r.form_code = "------xx";
         r.type_code = "xx_N";
       },
       "    kala+le //_N_ // \xA4 kalale =kala  (------xx  >kala !xx_N\r\n"},
      {"unknown code stands for its text",
       [](Engine& e, sanvikblokk& r) { r.form_code = "--------"; },
       "    kala+le //_S_ --------, // \xA4 kalale =kala  (--------  >kala !01_S\r\n"},
      {"guess pass marks only the form-1 line",
       [](Engine& e, sanvikblokk& r) { e.guess_pass = 1; },
       "    kala+le //_S_ sg all, // \xA4 ?kalale =kala  (sg-all--  >kala !01_S\r\n"},
      {"type code without a part-of-speech letter",
       [](Engine& e, sanvikblokk& r) { r.type_code = "01_"; },
       "    kala+le //__ sg all, // \xA4 kalale =kala  (sg-all--  >kala !01_\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The lambdas change engine fields, so the fields every case relies on are restored here
    // before each one.
    engine_->output_buffer.clear();
    engine_->current_word = "kalale";
    engine_->compound_prefix.clear();
    engine_->guess_pass = 0;
    sanvikblokk record = Kalale();
    c.change(*engine_, record);
    engine_->emit_analysis_line(record);
    EXPECT_EQ(engine_->output_buffer, c.text);
  }
}

TEST_F(OutputLinesTest, FormFourEndingIsCutAtOneHundredCharacters) {
  SelectForm(4);
  // The word is "kala" plus 150 'e', so the ending after the stem is 150 bytes long and only 100
  // of them are shown.
  engine_->current_word = "kala" + std::string(150, 'e');
  sanvikblokk record = Kalale();
  engine_->emit_analysis_line(record);
  EXPECT_NE(engine_->output_buffer.find("kala+" + std::string(100, 'e') + " //_S_"), std::string::npos);
}

TEST_F(OutputLinesTest, TwoPartOfSpeechLettersGiveTwoFormFourLines) {
  SelectForm(4);
  sanvikblokk record = Kalale();
  // Each part-of-speech letter after '_' gives a form-4 line of its own. Here S and A each give
  // one, and the X gives none.
  record.type_code = "01_SAX";
  engine_->emit_analysis_line(record);
  EXPECT_EQ(engine_->output_buffer,
            "    kala+le //_S_ sg all, // \xA4 kalale =kala  (sg-all--  >kala !01_SAX\r\n"
            "    kala+le //_A_ sg all, // \xA4 kalale =kala  (sg-all--  >kala !01_SAX\r\n");
}

TEST_F(OutputLinesTest, CollectedFirstComponentsWriteNothing) {
  // While first components are being collected in compound mode, analyses and derivations are
  // stored instead of written, and the emitted flag stays 0.
  engine_->collecting_first_components = 1;
  engine_->compound_mode = 1;
  sanvikblokk record = Kalale();
  engine_->emit_analysis_line(record);
  sanvikblokk derived = record;
  derived.type_code = "27_V";
  engine_->emit_derivation_line(derived);
  EXPECT_EQ(engine_->output_buffer, "");
  ASSERT_EQ(engine_->first_components.size(), 2u);
  EXPECT_EQ(engine_->first_components[0].analysis.lemma, "kala");
  EXPECT_EQ(engine_->first_components[1].analysis.type_code, "27_V");
  EXPECT_EQ(engine_->analysis_line_emitted, 0);

  // The compound check reads a component's word, type code and form code:
  // an analysis equal to a kept one in all three is not kept again.
  sanvikblokk same = record;
  // A different lemma with the same word, type code and form code counts as a duplicate. The
  // repeated derivation is a duplicate too, so the size stays 2.
  same.lemma = "kalu";
  engine_->emit_analysis_line(same);
  engine_->emit_derivation_line(derived);
  EXPECT_EQ(engine_->first_components.size(), 2u);
  sanvikblokk other_form = record;
  // Only the form code differs here, and that is enough to keep the analysis.
  other_form.form_code = "sg-ade--";
  engine_->emit_analysis_line(other_form);
  EXPECT_EQ(engine_->first_components.size(), 3u);
}

// "ilusus" in the nominative singular, lemma "ilusus" with type 11_S.
sanvikblokk Ilusus() {
  sanvikblokk record;
  record.shown_stem = "ilusus";
  record.ending = "e";
  record.form_code = "sg-nom--";
  record.lemma = "ilusus";
  record.type_code = "11_S";
  return record;
}

// The same record marked as derived by "us" from the base lemma "ilus", typed 02_A.
sanvikblokk IlususDerivation(const std::string& base) {
  sanvikblokk record = Ilusus();
  record.derivation_base = base;
  record.derivation_label = "us";
  record.base_lemma = "ilus";
  record.type_code = "02_A";
  return record;
}

// The derivation line is '"' word, '%' base, ')' label, '<' base lemma and ';' type, with '^'
// after the label when a clitic was removed. A guess pass puts '?' in front, and a compound prefix
// goes before both the word and the base lemma.
TEST_F(OutputLinesTest, DerivationLineInFormsOneToThree) {
  const struct {
    int form;
    bool guess;
    bool clitic;
    const char* prefix;
    const char* text;
  } cases[] = {
      {1, false, false, "", "\"ilusus %ilus  )us  <ilus ;02_A\r\n"},
      {2, true, true, "", "?\"ilusus %ilus  )us^  <ilus ;02_A\r\n"},
      {3, false, false, "suur+", "\"suur+ilusus %ilus  )us  <suur+ilus ;02_A\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SelectForm(c.form);
    engine_->guess_pass = c.guess ? 1 : 0;
    engine_->compound_prefix = c.prefix;
    // Set to 1 to show that writing a derivation line clears it.
    engine_->analysis_line_emitted = 1;
    sanvikblokk record = IlususDerivation("ilus");
    record.clitic_removed = c.clitic ? 1 : 0;
    engine_->emit_derivation_line(record);
    EXPECT_EQ(engine_->output_buffer, c.text);
    EXPECT_EQ(engine_->analysis_line_emitted, 0);
  }
}

// In form 4 no derivation line is written. The derivation marks the base with '=' in the form-4
// part of the analysis line just written, and leaves the earlier line untouched. "ilu" is found at
// position 0 and ends before the last character, giving "ilu=sus". "usus" ends on the last
// character, so nothing changes. Once marked, a second derivation adds nothing. The stem takes the
// whole word "ilusus", so the ending shows as +0.
TEST_F(OutputLinesTest, FormFourDerivationMarksTheBaseInTheLineBefore) {
  SelectForm(4);
  engine_->current_word = "ilusus";
  const std::string before = "### first line\r\n";
  const struct {
    const char* name;
    const char* base;
    bool second_derivation;
    const char* lemma_shown;
  } cases[] = {
      {"base found", "ilus", false, "    ilus=us+0"},
      {"second derivation changes nothing", "ilus", true, "    ilus=us+0"},
      {"base only at the very end", "usus", false, "    ilusus+0"},
      {"the rightmost occurrence before the last character", "ilu", false, "    ilu=sus+0"},
      {"base absent", "kala", false, "    ilusus+0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine_->output_buffer = before;
    sanvikblokk analysis = Ilusus();
    engine_->emit_analysis_line(analysis);
    sanvikblokk derivation = IlususDerivation(c.base);
    engine_->emit_derivation_line(derivation);
    if (c.second_derivation) engine_->emit_derivation_line(derivation);
    const std::string expected = before + c.lemma_shown +
                                 " //_S_ sg n, // \xA4 ilusus =ilusus  (sg-nom--  >ilusus !11_S\r\n";
    EXPECT_EQ(engine_->output_buffer, expected);
  }
}

// With two form-4 lines, only the last one written, the A line, gets the '=' mark.
TEST_F(OutputLinesTest, FormFourDerivationMarksOnlyTheSecondOfTwoLines) {
  SelectForm(4);
  engine_->current_word = "ilusus";
  sanvikblokk analysis = Ilusus();
  analysis.type_code = "11_SA";
  engine_->emit_analysis_line(analysis);
  sanvikblokk derivation = IlususDerivation("ilus");
  engine_->emit_derivation_line(derivation);
  EXPECT_EQ(engine_->output_buffer,
            "    ilusus+0 //_S_ sg n, // \xA4 ilusus =ilusus  (sg-nom--  >ilusus !11_SA\r\n"
            "    ilus=us+0 //_A_ sg n, // \xA4 ilusus =ilusus  (sg-nom--  >ilusus !11_SA\r\n");
}

// The ending resets to "0", not to empty, and the clitic flag to 0. The lemma and the shown stem
// survive the reset.
TEST(ResetAnalysisTest, ClearsTheWordFieldsOnly) {
  sanvikblokk record;
  record.word = "w";
  record.stem = "s";
  record.ending = "e";
  record.type_item = "01";
  record.lemma_candidate = "c";
  record.clitic_removed = 1;
  record.lemma = "l";
  record.shown_stem = "ss";
  reset_analysis(record);
  EXPECT_EQ(record.word, "");
  EXPECT_EQ(record.stem, "");
  EXPECT_EQ(record.ending, "0");
  EXPECT_EQ(record.type_item, "");
  EXPECT_EQ(record.lemma_candidate, "");
  EXPECT_EQ(record.clitic_removed, 0);
  EXPECT_EQ(record.lemma, "l");
  EXPECT_EQ(record.shown_stem, "ss");
}

}  // namespace
}  // namespace sanvik
