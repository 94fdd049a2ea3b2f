/*
 * Tests the table parse and lookup, the item split and the three C exports. The exports run over
 * one process-wide engine whose table comes from the file named by TORVELONE_TABLE or from the
 * bundled default. The fixture closes the library and unsets the variable after every test, so no
 * table or list carries over into the next test. The static asserts pin the result_node layout
 * that callers read.
 */
#include "outside/torvelone/torvelone.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "outside/torvelone/pronunciation_table.h"
#include "platform/cp1257.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_dir.h"

namespace torvelone {
namespace {

using platform::W;

// The record layout brenvik reads on 64-bit Linux.
static_assert(offsetof(result_node, next) == 0);
static_assert(offsetof(result_node, reserved) == 8);
static_assert(offsetof(result_node, text) == 16);
static_assert(offsetof(result_node, flags) == 24);
static_assert(sizeof(result_node) == 32);

// A parse failure is recorded as a test failure, and the test then goes on with the table parsed
// from empty contents, which holds no entries.
PronunciationTable Table(std::string_view contents) {
  std::string error;
  auto table = PronunciationTable::Parse(contents, &error);
  EXPECT_TRUE(table.has_value()) << error;
  return table.value_or(*PronunciationTable::Parse("", nullptr));
}

TEST(PronunciationTableTest, LooksUpAsWrittenThenLowerCasedElseLowerCasesTheWord) {
  PronunciationTable table =
      Table(W("kool\tk:ool\r\n\nTallinn\tt:allinn\nõun\t:õun\nkool\tsecond\n"));
  // The second "kool" entry is dropped and the empty line skipped, which leaves 3 entries.
  EXPECT_EQ(table.size(), 3u);
  // "tallinn" misses the key "Tallinn", and its lower-case form is itself, so it comes back
  // unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"kool", "k:ool"},
      {"KOOL", "k:ool"},
      {"Tallinn", "t:allinn"},
      {"tallinn", "tallinn"},
      {W("Õun"), W(":õun")},
      {"maja", "maja"},
      // Words the table lacks come back lower-cased by the code page's
      // letter pairs, not only A-Z.
      {"Maja", "maja"},
      {W("Üldiselt"), W("üldiselt")},
      {W("VÄÄR"), W("väär")},
      {W("ÕÄÖÜŠŽ"), W("õäöüšž")},
      {"T12", "t12"},
  };
  for (const auto& [word, form] : cases) EXPECT_EQ(table.MarkedForm(word), form) << word;
}

TEST(PronunciationTableTest, MalformedLineIsRefusedWithItsNumber) {
  for (std::string bad : {"kool k:ool\n", "ok\tok\n\tform\n", "word\t\n"}) {
    std::string error;
    EXPECT_FALSE(PronunciationTable::Parse(bad, &error).has_value()) << bad;
    EXPECT_NE(error.find("line "), std::string::npos);
  }
  std::string error;
  EXPECT_FALSE(PronunciationTable::Parse("ok\tok\n\tform\n", &error).has_value());
  EXPECT_EQ(error, "line 2: expected a word, a TAB and its marked form");
}

TEST(SplitIntoItemsTest, WordsAndMarkersInTextOrder) {
  PronunciationTable table = Table("kass\tk:as's\n");
  // "Kass" finds "kass" only after lower-casing, and a chunk of whitespace alone gives no items.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"Kass magab.\n", {"k:as's", "magab", "<.>"}},
      {"Ei, ei!\nJa?", {"ei", "<,>", "ei", "<!>", "ja", "<?>"}},
      {"\"Tartu-Tallinn\" pal'k", {"<\">", "tartu-tallinn", "<\">", "pal'k"}},
      {"pot' - a", {"pot", "<'>", "<->", "a"}},
      {W("Šokolaad, 12 tükki..."), {W("šokolaad"), "<,>", "12", W("tükki"), "<.>", "<.>", "<.>"}},
      {"  \r\n\t", {}},
  };
  for (const auto& [chunk, items] : cases) EXPECT_EQ(SplitIntoItems(chunk, table), items) << chunk;
}

// Walks next pointers until null, checking that every item carries the used flag.
std::vector<std::string> Texts(const result_node* node) {
  std::vector<std::string> texts;
  for (; node != nullptr; node = node->next) {
    EXPECT_EQ(node->flags & TORVELONE_ITEM_USED, TORVELONE_ITEM_USED);
    texts.push_back(node->text);
  }
  return texts;
}

class TorveloneExportsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CloseLibraries();
    unsetenv("TORVELONE_TABLE");
  }
  platform::testing::TempDir dir_;
};

TEST_F(TorveloneExportsTest, AnalysesAChunkWithTheTableTheVariableNames) {
  platform::testing::WriteBytes(dir_ / "t.tab", "kool\tk:ool\n");
  setenv("TORVELONE_TABLE", (dir_ / "t.tab").c_str(), 1);
  ASSERT_EQ(InitLibraries(), 0);
  EXPECT_EQ(Texts(Analyysi("Kool, kala.\n", 0x03063701)),
            (std::vector<std::string>{"k:ool", "<,>", "kala", "<.>"}));
  // The previous list is replaced by the next call.
  EXPECT_EQ(Texts(Analyysi("kool\n", 0x03063701)), std::vector<std::string>{"k:ool"});
  // A chunk with no items gives null rather than an empty list.
  EXPECT_EQ(Analyysi("\n", 0x03063701), nullptr);
}

// With the variable unset, the bundled sample table is read.
TEST_F(TorveloneExportsTest, BundledSampleIsTheDefaultTable) {
  ASSERT_EQ(InitLibraries(), 0);
  EXPECT_EQ(Texts(Analyysi("Tallinn on Eesti pealinn.\n", 0)),
            (std::vector<std::string>{"t:allinn", ":on", ":eesti", "p:ea+l:inn", "<.>"}));
}

TEST_F(TorveloneExportsTest, UnreadableTableFailsTheStartAndLeavesTheLibrarySafe) {
  setenv("TORVELONE_TABLE", (dir_ / "missing.tab").c_str(), 1);
  EXPECT_NE(InitLibraries(), 0);
  EXPECT_EQ(Analyysi("kala\n", 0), nullptr);
  EXPECT_EQ(CloseLibraries(), 0);
  platform::testing::WriteBytes(dir_ / "bad.tab", "no tab here\n");
  setenv("TORVELONE_TABLE", (dir_ / "bad.tab").c_str(), 1);
  // Init begins by closing, so a failed start leaves no table from an earlier start and Analyysi
  // keeps returning null.
  EXPECT_NE(InitLibraries(), 0);
  EXPECT_EQ(Analyysi("kala\n", 0), nullptr);
}

// Only the three C entry points are exported, so the C++ helpers are not visible to the programs
// that load the library.
TEST(TorveloneLibraryTest, ExportsExactlyTheThreeFunctions) {
  EXPECT_EQ(platform::testing::ExportedNames(TOOLSET_BINARY_DIR "/lib/libtorvelone.so"),
            (std::set<std::string>{"Analyysi", "CloseLibraries", "InitLibraries"}));
}

}  // namespace
}  // namespace torvelone
