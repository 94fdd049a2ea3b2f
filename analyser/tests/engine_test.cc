// The work behind the exports: the buffer contract, the busy flag, "?",
// the not-found lines, the setters and the result cache as callers see it.
#include <gtest/gtest.h>

#include <string>

#include "analyser/engine.h"
#include "analyser/tests/engine_testing.h"

namespace sanvik {
namespace {

using testing::Ask;
using testing::AskText;
using testing::EngineFolders;
using testing::kTestOutputCodes;

// Each test gets a fresh engine built after the fixture writes the test output codes into the data
// folder, so every test starts with output codes loaded and an empty cache.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file must be written before Build is called. The test without output codes below shows
    // what changes when it is missing.
    folders_.WriteData("fcodes.ini", kTestOutputCodes);
    engine_ = folders_.Build();
  }

  EngineFolders folders_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(EngineTest, DefaultsAfterTheLoad) {
  EXPECT_EQ(engine_->busy, 0);
  EXPECT_EQ(engine_->fcodes_loaded, 1);
  EXPECT_EQ(engine_->output_form, 1);
  EXPECT_EQ(engine_->form4_selected, 0);
  EXPECT_EQ(engine_->dictionary_check, 0);
  EXPECT_EQ(engine_->derivation_enabled, 1);
  EXPECT_EQ(engine_->compounds_enabled, 1);
}

// Only the low 16 bits of the size count. The answer is cut to that many bytes minus one, plus a
// NUL. So size 5 keeps "### " (4 bytes) and size 14 drops the final LF of the 14-byte answer.
// Sizes 65536 and 65537 have low bits 0 and 1: 0 writes nothing and leaves the input, 1 writes
// only the NUL.
TEST_F(EngineTest, BufferContract) {
  const std::string answer = "### Kalamaja\r\n";
  const struct {
    std::int32_t size;
    const char* text;
  } cases[] = {
      {65535, "### Kalamaja\r\n"},
      {1, ""},
      {65537, ""},                                  // only the low 16 bits count
      {5, "### "},                                  // cut inside the line
      {static_cast<std::int32_t>(answer.size()), "### Kalamaja\r"},
      {static_cast<std::int32_t>(answer.size() + 1), "### Kalamaja\r\n"},
      {65536, "Kalamaja"},                          // nothing written at all
      {-1, "### Kalamaja\r\n"},                     // 0xFFFF
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const auto got = Ask(*engine_, "Kalamaja", c.size);
    EXPECT_EQ(got.text, c.text);
    // No byte from the allowed room onward may change, whatever the size.
    EXPECT_TRUE(got.guard_intact);
  }
}

// "?" gives back the whole stored answer, not the cut one it was first delivered as. It can be
// repeated, and its own size still cuts it: size 6 gives five bytes.
TEST_F(EngineTest, QuestionMarkReturnsTheWholeAnswerAfterACut) {
  EXPECT_EQ(Ask(*engine_, "Kalamaja", 4).text, "###");
  EXPECT_EQ(AskText(*engine_, "?"), "### Kalamaja\r\n");
  EXPECT_EQ(AskText(*engine_, "?"), "### Kalamaja\r\n");
  EXPECT_EQ(Ask(*engine_, "?", 6).text, "### K");
}

TEST_F(EngineTest, QuestionMarkBeforeTheFirstWordReturnsTheLog) {
  // Before any word is asked, the stored output is the start-up log. rfind at position 0 checks
  // that the log starts with the line naming the opened fcodes file.
  const std::string log = engine_->output_buffer;
  ASSERT_EQ(log.rfind("Avan: " + folders_.data_folder() + "/fcodes.ini\r\n", 0), 0u);
  EXPECT_EQ(AskText(*engine_, "?"), log);
  EXPECT_EQ(AskText(*engine_, "?"), log);
  AskText(*engine_, "maja");
  EXPECT_EQ(AskText(*engine_, "?"), "### maja\r\n");
  EXPECT_EQ(AskText(*engine_, "??"), "### ??\r\n");  // only "?" alone repeats
}

// While busy is set, each call answers "#:(" and leaves busy and the stored output untouched. The
// earlier answer is therefore still what "?" returns once busy is cleared.
TEST_F(EngineTest, BusyAnswersAndChangesNothing) {
  AskText(*engine_, "maja");
  engine_->busy = 1;
  const auto got = Ask(*engine_, "kala");
  EXPECT_EQ(got.text, "#:(");
  EXPECT_EQ(engine_->busy, 1);
  EXPECT_EQ(engine_->output_buffer, "### maja\r\n");
  EXPECT_EQ(Ask(*engine_, "kala", 2).text, "#");  // cut like any answer
  EXPECT_TRUE(Ask(*engine_, "kala", 2).guard_intact);
  engine_->busy = 0;
  EXPECT_EQ(AskText(*engine_, "?"), "### maja\r\n");
}

TEST_F(EngineTest, NotFoundLinesShowTheWordAsWritten) {
  const std::string word = "Tere, Maailm!";
  EXPECT_EQ(AskText(*engine_, word), "### Tere, Maailm!\r\n");
  // The setter's argument n selects form n + 1. So 3 picks form 4, whose not-found line has a
  // different layout, and 1 picks form 2, which writes the same "###" line as the default form 1.
  engine_->sea_vxljundvorm(3);
  EXPECT_EQ(AskText(*engine_, word), "    Tere, Maailm!+0 //_Y_ ?, //\r\n");
  engine_->sea_vxljundvorm(1);
  EXPECT_EQ(AskText(*engine_, word), "### Tere, Maailm!\r\n");
}

TEST_F(EngineTest, AnswersAreCachedUnderTheWordAsWritten) {
  AskText(*engine_, "Tallinn");
  AskText(*engine_, "tallinn");
  // The cache is keyed by the word as written, so "Tallinn" and "tallinn" take separate entries, 2
  // and 3.
  const int entry = engine_->result_cache.find_cached_result("Tallinn");
  ASSERT_EQ(entry, 2);
  EXPECT_EQ(engine_->result_cache.entry(2).result, "### Tallinn\r\n");
  EXPECT_EQ(engine_->result_cache.entry(3).word, "tallinn");
  AskText(*engine_, "Tallinn");
  // After two asks of the same word its use count reads 3.
  EXPECT_EQ(engine_->result_cache.entry(2).uses, 3);
}

// The cache is cleared even when the value is unchanged or out of range (7). Afterwards the word
// is no longer found and entry 1 holds the empty word.
TEST_F(EngineTest, EverySetterClearsTheCache) {
  const struct {
    const char* name;
    void (Engine::*setter)(std::int32_t);
    std::int32_t value;
  } setters[] = {
      {"sea_vxljundvorm", &Engine::sea_vxljundvorm, 0},
      {"sea_vxljundvorm out of range", &Engine::sea_vxljundvorm, 7},
      {"sea_sqnastikuga", &Engine::sea_sqnastikuga, 0},  // same value as before
      {"sea_tuletusega", &Engine::sea_tuletusega, 1},
      {"sea_liitsqna", &Engine::sea_liitsqna, 1},
  };
  for (const auto& s : setters) {
    SCOPED_TRACE(s.name);
    AskText(*engine_, "maja");
    ASSERT_EQ(engine_->result_cache.find_cached_result("maja"), 2);
    (engine_.get()->*s.setter)(s.value);
    EXPECT_EQ(engine_->result_cache.find_cached_result("maja"), 0);
    EXPECT_EQ(engine_->result_cache.entry(1).word, "");
  }
}

TEST_F(EngineTest, FlagSettersStoreTheLowByte) {
  // Only the low byte is kept: 0x101 stores 1 and 0x100 stores 0.
  engine_->sea_sqnastikuga(0x101);
  engine_->sea_tuletusega(0x100);
  engine_->sea_liitsqna(0);
  EXPECT_EQ(engine_->dictionary_check, 1);
  EXPECT_EQ(engine_->derivation_enabled, 0);
  EXPECT_EQ(engine_->compounds_enabled, 0);
}

TEST_F(EngineTest, OutputFormSelection) {
  engine_->sea_vxljundvorm(1);  // start from form 2
  const struct {
    std::int32_t n;
    int form;
    int form4;
  } cases[] = {
      {-1, 2, 0},      // v = 0: unchanged
      {4, 2, 0},       // v = 5: unchanged
      {3, 4, 1},
      {-2, 4, 1},      // v = 0xFFFF: unchanged
      {65536, 1, 0},   // v = 65537, low 16 bits 1
      {65538, 3, 0},
      {2, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    engine_->sea_vxljundvorm(c.n);
    EXPECT_EQ(engine_->output_form, c.form);
    EXPECT_EQ(engine_->form4_selected, c.form4);
  }
}

// Without fcodes.ini the form setter does nothing, not even clear the cache. The other setters
// still store their value and clear it.
TEST(EngineWithoutOutputCodesTest, FormSelectionIsIgnoredEntirely) {
  EngineFolders folders;
  auto engine = folders.Build();
  AskText(*engine, "maja");
  engine->sea_vxljundvorm(3);
  EXPECT_EQ(engine->output_form, 1);
  EXPECT_EQ(engine->form4_selected, 0);
  EXPECT_EQ(engine->result_cache.find_cached_result("maja"), 2);  // not cleared
  EXPECT_EQ(AskText(*engine, "kala"), "### kala\r\n");
  engine->sea_liitsqna(0);  // the other setters still work
  EXPECT_EQ(engine->compounds_enabled, 0);
  EXPECT_EQ(engine->result_cache.find_cached_result("maja"), 0);
  // tyybituvastus works too and leaves "?" alone.
  EXPECT_EQ(Ask(*engine, "maja", 65535, /*types=*/true).text, "");
  EXPECT_EQ(AskText(*engine, "?"), "### kala\r\n");
}

TEST_F(EngineTest, EmptyWordIsAnsweredFromItsEntryWhileItLives) {
  EXPECT_EQ(AskText(*engine_, ""), "");
  // Fill the cache so that the next store compacts: the empty word has two
  // uses by then and is dropped with everything else.
  for (int i = 2; i <= ResultCache::kEntries; ++i) AskText(*engine_, "sõna" + std::to_string(i));
  AskText(*engine_, "one more");
  // Once its entry has been dropped by compaction, the empty word is answered as a not-found word.
  EXPECT_EQ(AskText(*engine_, ""), "### \r\n");
  // Asked often enough, it survives compaction.
  engine_->sea_liitsqna(1);
  // The cache was just cleared. These two asks raise the empty word's uses above those of the
  // words filled in after it.
  AskText(*engine_, "");
  AskText(*engine_, "");
  for (int i = 2; i <= ResultCache::kEntries + 1; ++i) AskText(*engine_, "sõna" + std::to_string(i));
  EXPECT_EQ(engine_->result_cache.entry(1).word, "");
  EXPECT_EQ(AskText(*engine_, ""), "");
}

// tyybituvastus ignores busy and changes neither the stored "?" answer nor the cached analyses.
TEST_F(EngineTest, TypeQueriesLeaveTheAnalysisStateAlone) {
  AskText(*engine_, "maja");
  engine_->busy = 1;  // not tested by tyybituvastus
  EXPECT_EQ(Ask(*engine_, "maja", 65535, /*types=*/true).text, "");
  engine_->busy = 0;
  EXPECT_EQ(AskText(*engine_, "?"), "### maja\r\n");
  EXPECT_EQ(engine_->result_cache.find_cached_result("maja"), 2);
}

}  // namespace
}  // namespace sanvik
