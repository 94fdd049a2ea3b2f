// Tests of inflection analysis through an engine built on a small data
// folder written by each test, with the outside services faked: the order of
// the lines, the type, clitic, exclusion and dictionary filters, the guess
// pass, refused analyses, and the loading of the three inflection tables
// with the sorted exception file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyser/engine.h"
#include "analyser/tests/engine_testing.h"
#include "analyser/tests/fake_services.h"
#include "platform/testing/temp_dir.h"

namespace sanvik {
namespace {

using platform::testing::ReadBytes;
using platform::testing::TempDir;
using platform::testing::WriteBytes;

using testing::Lines;

class InflectionTest : public ::testing::Test {
 protected:
  // Builds the engine over the files written so far.
  Engine& Load() {
    EngineSetup setup;
    setup.data_folder_variable = dir_.path();
    setup.current_folder = dir_.path();
    setup.outside_services = &services_;
    engine_ = std::make_unique<Engine>(setup);
    return *engine_;
  }

  // The lines inflection writes for `word` (as the normalised current word).
  std::vector<std::string> Inflect(const std::string& word, bool clitic_removed = false) {
    engine_->output_buffer.clear();
    engine_->current_word = word;
    sanvikblokk record;
    record.word = word;
    record.clitic_removed = clitic_removed ? 1 : 0;
    engine_->analyse_inflection(record);
    return Lines(engine_->output_buffer);
  }

  void Write(const std::string& name, const std::string& text) { WriteBytes(dir_ / name, text); }

  // Makes every read of `name` fail with an I/O error: /proc/self/mem is a
  // regular file that opens but cannot be read from its start.
  void MakeUnreadable(const std::string& name) {
    std::filesystem::remove(dir_ / name);
    std::filesystem::create_symlink("/proc/self/mem", dir_ / name);
  }

  void RemoveAll() {
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      std::filesystem::remove_all(entry.path());
    }
  }

  // The lines inflection writes for each word, one answer per word.
  std::vector<std::vector<std::string>> Answers(const std::vector<std::string>& words) {
    std::vector<std::vector<std::string>> answers;
    for (const std::string& word : words) answers.push_back(Inflect(word));
    return answers;
  }

  bool SortedFileExists() const { return std::filesystem::exists(dir_ / "form.srt"); }

  TempDir dir_;
  testing::FakeServices services_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(InflectionTest, LinesFollowStemLengthRowTypeCandidateAndCode) {
  Write("form-tab",
        "0,sg_n,,22,17\n"
        "le,sg_all,,22\n"
        "e,pl_p,,22\n"
        "0,sg_g,W,17\n");
  services_.lemmas[{"kooli", 22, ""}] = "kool";
  services_.lemmas[{"koolil", 22, ""}] = "koolil(x)|kool";
  services_.types["kool"] = "22_S|22_A|17_S";
  Load();
  EXPECT_EQ(Inflect("koolile"), (std::vector<std::string>{
                                    "koolile =kooli  (sg_all  >kool !22_S",
                                    "koolile =kooli  (sg_all  >kool !22_A",
                                    "koolile =koolil  (pl_p  >kool !22_S",
                                    "koolile =koolil  (pl_p  >kool !22_A",
                                }));
  // "koolile" as a whole with the ending "0": the lemma service has no
  // candidate, so neither row 1 nor row 4 gives a line; "17_S" never
  // matches a row's type 22.
}

TEST_F(InflectionTest, ShortWordsAndTypeFortyOne) {
  Write("form-tab", "0,sg_n,,41\n");  // type 41: the stem is its own lemma
  services_.types["a"] = "41_D";
  services_.types["ab"] = "41_D";
  Load();
  EXPECT_TRUE(Inflect("a").empty());
  EXPECT_EQ(Inflect("ab"), (std::vector<std::string>{"ab =ab  (sg_n  >ab !41_D"}));
  EXPECT_EQ(services_.create_lemma_calls, 0);
}

TEST_F(InflectionTest, StemsTriedFromLengthFourInATwelveCharacterWord) {
  std::string table;
  for (int length = 1; length <= 10; ++length) table += std::string(length, 'x') + ",e" + std::to_string(length) + ",,22\n";
  Write("form-tab", table);
  Load();
  Inflect("abxxxxxxxxxx");  // 12 characters
  // Endings of 9 and 10 x's would need stems of 3 and 2 characters.
  EXPECT_EQ(services_.create_lemma_calls, 8);
}

TEST_F(InflectionTest, MaForVerbTypesAndTypeMatch) {
  Write("form-tab", "b,b,,27\nb,b,,41\n");
  services_.lemmas[{"ela", 27, ""}] = "ela";
  services_.types["elama"] = "12_S|27_V";
  services_.types["ela"] = "41_X";
  Load();
  EXPECT_EQ(Inflect("elab"), (std::vector<std::string>{"elab =ela  (b  >elama !27_V",
                                                       "elab =ela  (b  >ela !41_X"}));
  EXPECT_EQ(services_.find_types_calls, (std::vector<std::string>{"elama", "ela"}));
}

TEST_F(InflectionTest, SubtypesAndRemarksReachTheServices) {
  Write("form-tab", "u,pl_p,C,17u,22\n");
  services_.lemmas[{"kal", 17, "u"}] = "kala(harv)|kali";
  services_.types["kala"] = "17_S";
  services_.types["kali"] = "17_S";
  Load();
  EXPECT_EQ(Inflect("kalu"), (std::vector<std::string>{"kalu =kal  (pl_p  >kala !17_S",
                                                       "kalu =kal  (pl_p  >kali !17_S"}));
}

TEST_F(InflectionTest, CliticRemovedSkipsInterjectionsAndParticles) {
  Write("form-tab", "0,x,,41\n");
  services_.types["aga"] = "41_J|41_I|41_D|41_SJ";
  Load();
  EXPECT_EQ(Inflect("aga").size(), 4u);
  EXPECT_EQ(Inflect("aga", /*clitic_removed=*/true),
            (std::vector<std::string>{"aga =aga  (x^  >aga !41_D"}));
}

TEST_F(InflectionTest, BadTypeItemsAreSkipped) {
  Write("form-tab", "0,x,,=zz,q\n0,y,,,4,,41,x1,41a\n");
  services_.types["ab"] = "41_D";
  Load();
  EXPECT_NE(engine_->output_buffer.find("vale viit formtabis: zz\r\n"), std::string::npos);
  EXPECT_EQ(Inflect("ab"), (std::vector<std::string>{"ab =ab  (y  >ab !41_D",
                                                     "ab =ab  (y  >ab !41_D"}));
}

TEST_F(InflectionTest, ExceptionsComeFirstAndExclusionRowsSuppress) {
  Write("fcodes.ini", "SgN,Sg.Nom,sg_n,ainsuse nimetav\nPlP,Pl.Part,pl_p,mitmuse osastav\n");
  Write("form.exc",
        "22_S,mees,mehi,pl_p,!\n"
        "17_S,kala,kal[u,pl_p,*\n");
  Write("form2.exc", "mehi =meh  (PlP  >mees2 !22_S\n");
  Write("form-tab", "i,pl_p,,22\nu,pl_p,,17\n");
  services_.lemmas[{"meh", 22, ""}] = "mees";
  services_.lemmas[{"kal", 17, ""}] = "kala|kalu";
  services_.types["mees"] = "22_S";
  services_.types["kala"] = "17_S";
  services_.types["kalu"] = "17_S";
  Load();
  EXPECT_EQ(Inflect("mehi"), (std::vector<std::string>{"mehi =mehi  (pl_p  >mees !22_S",
                                                       "mehi =meh  (pl_p  >mees2 !22_S"}));
  EXPECT_EQ(services_.create_lemma_calls, 0);
  // An exclusion row is still an analysis of its own key.
  EXPECT_EQ(Inflect("kalu"), (std::vector<std::string>{"kalu =kal  (pl_p  >kala !17_S"}));
}

TEST_F(InflectionTest, ExclusionRowSuppressesRegularAnalysisOnly) {
  Write("form.exc", "17_S,kala,kal[u,pl_p,*\n");
  Write("form-tab", "u,pl_p,,17\n");
  services_.lemmas[{"kal", 17, ""}] = "kala|kali";
  services_.lemmas[{"pal", 17, ""}] = "kala";
  services_.types["kala"] = "17_S";
  services_.types["kali"] = "17_S";
  Load();
  // A different word whose regular analysis has the excluded form code,
  // lemma and type: not written.
  EXPECT_TRUE(Inflect("palu").empty());
}

TEST_F(InflectionTest, DictionaryCheckGuessPassAndPendingAnalysis) {
  Write("form-tab", "0,sg_n,,17,80\n");
  services_.lemmas[{"kala", 17, ""}] = "kala";
  services_.lemmas[{"kala", 80, ""}] = "kala";
  services_.types["kala"] = "17_S|80_S";
  Load();
  engine_->lemma_tree.Insert("kala", "11_S");  // the key of "80_S"
  engine_->derivation_enabled = 0;

  // Off: both codes, no lookup.
  EXPECT_EQ(Inflect("kala"), (std::vector<std::string>{"kala =kala  (sg_n  >kala !17_S",
                                                       "kala =kala  (sg_n  >kala !11_S~09_S"}));
  // On: "17_S" is refused and kept as the pending analysis.
  engine_->dictionary_check = 1;
  EXPECT_EQ(Inflect("kala"), (std::vector<std::string>{"kala =kala  (sg_n  >kala !11_S~09_S"}));
  EXPECT_EQ(engine_->main_analysis_accepted, 1);
  engine_->lemma_tree.Free();
  EXPECT_TRUE(Inflect("kala").empty());
  EXPECT_EQ(engine_->main_analysis_accepted, 0);
  EXPECT_EQ(engine_->pending_analysis.type_code, "80_S");
  EXPECT_EQ(engine_->pending_analysis.lemma, "kala");
  EXPECT_EQ(engine_->pending_analysis.form_code, "sg_n");
  // The guess pass skips the lookup.
  engine_->guess_pass = 1;
  EXPECT_EQ(Inflect("kala").size(), 2u);
  engine_->guess_pass = 0;
  // Output form 4 checks too.
  engine_->dictionary_check = 0;
  engine_->form4_selected = 1;
  engine_->output_form = 4;
  EXPECT_TRUE(Inflect("kala").empty());
}

TEST_F(InflectionTest, SortedFileIsWrittenReadBackAndPreferred) {
  Write("form.exc", "17_S,kala,kal[u,pl_p,!\n22_S,mees,mehi,pl_p,!\n");
  Load();
  EXPECT_NE(engine_->output_buffer.find("Ei leia faili form.srt\r\nTeen uue\r\n"),
            std::string::npos);
  EXPECT_EQ(ReadBytes(dir_ / "form.srt"),
            "17_S,kala,kal,kalu,pl_p,!\r\n22_S,mees,mehi,mehi,pl_p,!\r\n");

  // A changed source has no effect while the sorted file is there.
  Write("form.exc", "17_S,kala,kal[u,pl_p,!\n");
  Load();
  EXPECT_EQ(engine_->output_buffer.find("form.exc"), std::string::npos);
  EXPECT_NE(engine_->output_buffer.find("... max 3000, kasutatud 2\r\n"), std::string::npos);
  EXPECT_EQ(Inflect("mehi"), (std::vector<std::string>{"mehi =mehi  (pl_p  >mees !22_S"}));
}

TEST_F(InflectionTest, HandEditedSortedFileIsSortedAndEmptyLinesDropped) {
  Write("form.srt", "22_S,mees,mehi,mehi,pl_p,!\r\n\r\n17_S,kala,kal,kalu,pl_p,!\r\n");
  Load();
  EXPECT_NE(engine_->output_buffer.find("... max 3000, kasutatud 2\r\n"), std::string::npos);
  EXPECT_EQ(Inflect("kalu").size(), 1u);
  EXPECT_EQ(Inflect("mehi").size(), 1u);
}

TEST_F(InflectionTest, LoadLogOfTheInflectionTables) {
  Write("form.exc", "17_S,kala,kalu,pl_p,!\n");
  Write("form-tab", "u,pl_p,,17\nd,pl_n,,=q,w\n");
  Write("yla-tab", "i,sg_g\n");
  Load();
  const std::string& log = engine_->output_buffer;
  std::string prefix = "Avan: " + dir_.path() + "/";
  std::vector<std::string> expected = {
      "Ei leia faili form.srt",
      "Teen uue",
      prefix + "form.exc",
      "Ei leia faili form2.exc",
      "... max 3000, kasutatud 1",
      prefix + "form-tab.",
      "... max 300, kasutatud 2",
      "vale viit formtabis: q",
      prefix + "yla-tab.",
  };
  size_t at = 0;
  for (const std::string& line : expected) {
    size_t found = log.find(line + "\r\n", at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << log;
    at = found + line.size();
  }
  EXPECT_EQ(engine_->apostrophe_endings.row(1).form_code, "sg_g");
}

TEST_F(InflectionTest, UnwritableSortedFileChangesNothingElse) {
  // A folder where the sorted file should go: it cannot be replaced.
  std::filesystem::create_directories(dir_ / "form.srt");
  Write("form.exc", "17_S,kala,kalu,pl_p,!\n");
  Load();
  EXPECT_EQ(Inflect("kalu"), (std::vector<std::string>{"kalu =kalu  (pl_p  >kala !17_S"}));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "form.srt"));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    left.push_back(entry.path().filename().string());
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"form.exc", "form.srt"}));
}

// The sources of the exception table: a row of "form.exc", and a row of
// "form2.exc" whose form-2 code "fcodes.ini" converts.
constexpr char kExceptionCodes[] = "PlP,Pl.Part,pl_p,mitmuse osastav\n";
constexpr char kFormExc[] = "17_S,kala,kal[u,pl_p,!\n";
constexpr char kForm2Exc[] = "mehi =meh  (PlP  >mees !22_S\n";

TEST_F(InflectionTest, ReadErrorInASourceWritesNoSortedFile) {
  const std::vector<std::string> words = {"kalu", "mehi"};
  const std::vector<std::vector<std::string>> sound = {{"kalu =kal  (pl_p  >kala !17_S"},
                                                       {"mehi =meh  (pl_p  >mees !22_S"}};
  struct Case {
    const char* unreadable;
    std::vector<std::vector<std::string>> answers;  // while it cannot be read
  } cases[] = {
      // Unconverted codes must not outlive the read error.
      {"fcodes.ini", {sound[0], {"mehi =meh  (PlP  >mees !22_S"}}},
      {"form.exc", {{}, sound[1]}},
      {"form2.exc", {sound[0], {}}},
  };
  for (const Case& c : cases) {
    RemoveAll();
    Write("fcodes.ini", kExceptionCodes);
    Write("form.exc", kFormExc);
    Write("form2.exc", kForm2Exc);
    MakeUnreadable(c.unreadable);
    Load();
    EXPECT_EQ(engine_->output_codes_read_failed, std::string(c.unreadable) == "fcodes.ini");
    EXPECT_EQ(Answers(words), c.answers) << c.unreadable;
    EXPECT_FALSE(SortedFileExists()) << c.unreadable;
    Load();
    EXPECT_EQ(Answers(words), c.answers) << c.unreadable;

    // Once the file reads again, the table and the sorted file are sound.
    std::filesystem::remove(dir_ / c.unreadable);
    Write(c.unreadable, c.unreadable == std::string("fcodes.ini") ? kExceptionCodes
                        : c.unreadable == std::string("form.exc") ? kFormExc
                                                                  : kForm2Exc);
    Load();
    EXPECT_FALSE(engine_->output_codes_read_failed);
    EXPECT_TRUE(SortedFileExists()) << c.unreadable;
    Load();
    EXPECT_EQ(Answers(words), sound) << c.unreadable;
  }
}

TEST_F(InflectionTest, RowsTheSortedFileCannotHoldKeepItUnwritten) {
  struct Case {
    const char* what;
    std::string form_exc;
    std::string form2_exc;
    std::vector<std::string> words;
    bool written;
  } cases[] = {
      {"every row fits", kFormExc, kForm2Exc, {"kalu", "mehi"}, true},
      // The line of "mehi" would end the file before "teed".
      {"type code beginning with 0x1A", std::string(kFormExc) + "22_S,tee,teed,pl_n,!\n",
       "mehi =meh  (PlP  >mees !\x1A" "22_S\n", {"kalu", "mehi", "teed"}, false},
      {"comma in the key", kFormExc, "mehi,x =meh  (PlP  >mees !22_S\n", {"mehi", "mehi,x"},
       false},
      {"comma in the type code", kFormExc, "mehi =meh  (PlP  >mees !22_S,x\n", {"mehi", "meh"},
       false},
      {"blank before the type code", kFormExc, "mehi =meh  (PlP  >mees ! 22_S\n", {"mehi"},
       false},
      // A row without a lemma sorts first and ends every lookup.
      {"row without a lemma", std::string(kFormExc) + "02_S\n", kForm2Exc, {"kalu", "mehi"},
       false},
  };
  for (const Case& c : cases) {
    RemoveAll();
    Write("fcodes.ini", kExceptionCodes);
    Write("form.exc", c.form_exc);
    Write("form2.exc", c.form2_exc);
    Load();
    const std::vector<std::vector<std::string>> first = Answers(c.words);
    EXPECT_EQ(SortedFileExists(), c.written) << c.what;
    Load();
    EXPECT_EQ(Answers(c.words), first) << c.what;
  }
}

}  // namespace
}  // namespace sanvik
