// Where the data files are looked for, the start-up log, and the order in
// which the load resolves them.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "analyser/engine.h"
#include "analyser/tests/engine_testing.h"

namespace sanvik {
namespace {

using testing::AskText;
using testing::EngineFolders;

// Splits the log at each CR LF pair and keeps the text before it, moving past both bytes. For
// "a\r\nb\r\n" this gives {"a", "b"}, and start ends at 6, the log's size. Text after the last
// pair is never returned, but the check below then fails. An empty log gives no lines and passes.
std::vector<std::string> LogLines(const std::string& log) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = log.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(log.substr(start, end - start));
  }
  EXPECT_EQ(start, log.size()) << "every log line ends in CR LF";
  return lines;
}

// Only the variable differs between calls, and the current folder is a path the test never
// creates, so the result shows what Engine derives from the variable alone.
std::string DataFolderFor(std::optional<std::string> variable) {
  EngineSetup setup;
  setup.data_folder_variable = std::move(variable);
  setup.current_folder = "/nonexistent-folder";
  return Engine(setup).data_folder;
}

TEST(DataFolderTest, FromTheVariable) {
  const struct {
    std::optional<std::string> variable;
    const char* folder;
  } cases[] = {
      {std::nullopt, ""},
      {"", ""},
      {"/data/morf", "/data/morf/"},
      {"/data/morf/", "/data/morf/"},
      {"//data//morf", "/data/morf/"},
      {"/data/morf//", "/data/morf//"},  // with the appended one, three in a row
      {"/data///morf", "/data//morf/"},  // non-overlapping pairs: three become two
      {"rel", "rel/"},
      {std::string(511, 'a'), nullptr},  // the longest value that fits
      {std::string(512, 'a'), ""},       // does not fit: not used
  };
  // Unset and empty both give no folder. A single slash is appended unless one already ends the
  // value. Doubled separators collapse in non-overlapping pairs. A 512-byte value is dropped
  // entirely.
  for (const auto& c : cases) {
    // The trace is cut to 20 characters so the long cases stay readable; an unset variable shows
    // as "(unset)".
    SCOPED_TRACE(c.variable.value_or("(unset)").substr(0, 20));
    // A null folder stands for the value with one slash appended. The value is dereferenced only
    // in that case, and only the 511-byte row, which has a value, uses it.
    const std::string expected = c.folder != nullptr ? c.folder : *c.variable + "/";
    EXPECT_EQ(DataFolderFor(c.variable), expected);
  }
}

// With no variable the bare name is logged and opened. The "jooksvast kataloogist" prefix never
// appears, because there is no data folder to fall back from.
TEST(DataFilesTest, WithoutTheVariableBareNamesAreOpenedFromTheCurrentFolder) {
  EngineFolders folders;
  folders.WriteCurrent("fcodes.ini", "a,b,c,d\n");
  auto engine = folders.Build(/*with_variable=*/false);
  const auto lines = LogLines(engine->output_buffer);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Avan: fcodes.ini");
  // The third field of the single fcodes.ini row, "c", is read back at (1, 1).
  EXPECT_EQ(engine->output_codes.at(1, 1), "c");
  EXPECT_EQ(engine->output_buffer.find("Avan jooksvast kataloogist: "), std::string::npos);
}

// fcodes.ini is missing from the data folder, so it comes from the current folder under the
// fallback prefix. chars.ini exists in both places and is still logged with its data-folder path.
TEST(DataFilesTest, CurrentFolderWhenTheDataFolderLacksTheFile) {
  EngineFolders folders;
  folders.WriteCurrent("fcodes.ini", "a,b,current,d\n");
  folders.WriteCurrent("chars.ini", "V aeiou\n");
  folders.WriteData("chars.ini", "V aeiou\n");
  auto engine = folders.Build();
  const auto lines = LogLines(engine->output_buffer);
  EXPECT_EQ(lines[0], "Avan jooksvast kataloogist: fcodes.ini");
  EXPECT_EQ(engine->output_codes.at(1, 1), "current");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Avan: " + folders.data_folder() + "/chars.ini"),
            lines.end());
}

// A file present in both folders is read from the data folder, so "data" wins over "current".
TEST(DataFilesTest, AFileInBothPlacesIsTakenFromTheDataFolder) {
  EngineFolders folders;
  folders.WriteCurrent("fcodes.ini", "a,b,current,d\n");
  folders.WriteData("fcodes.ini", "a,b,data,d\n");
  auto engine = folders.Build();
  EXPECT_EQ(LogLines(engine->output_buffer)[0], "Avan: " + folders.data_folder() + "/fcodes.ini");
  EXPECT_EQ(engine->output_codes.at(1, 1), "data");
}

TEST(DataFilesTest, DoubledSeparatorsInTheVariableStillFindTheFiles) {
  EngineFolders folders;
  folders.WriteData("fcodes.ini", "a,b,data,d\n");
  EngineSetup setup;
  // The variable holds the absolute folder wrapped in extra slashes. The leading pair is
  // collapsed, so the log shows the plain single-slash path.
  setup.data_folder_variable = "/" + folders.data_folder() + "/";
  setup.current_folder = folders.current_folder();
  Engine engine(setup);
  EXPECT_EQ(LogLines(engine.output_buffer)[0], "Avan: " + folders.data_folder() + "/fcodes.ini");
  EXPECT_EQ(engine.fcodes_loaded, 1);
}

// The file is written without the dot. The log shows the name with its trailing dot, while
// resolve_data_file drops the dot before building the path.
TEST(DataFilesTest, NamesEndingInADotAreOpenedWithoutIt) {
  EngineFolders folders;
  folders.WriteData("form-tab", "");
  auto engine = folders.Build();
  const auto lines = LogLines(engine->output_buffer);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Avan: " + folders.data_folder() + "/form-tab."),
            lines.end());
  EXPECT_EQ(engine->resolve_data_file("form-tab."), folders.data_folder() + "/form-tab");
}

// With no data anywhere every file is looked for once, in load order, and
// the library still loads.
TEST(DataFilesTest, EmptyFoldersLogEveryFileInLoadOrder) {
  EngineFolders folders;
  auto engine = folders.Build();
  const std::vector<std::string> expected = {
      "Ei leia faili fcodes.ini",
      "Ei leia faili der.srt",
      "Teen uue",
      "Ei leia faili der.exc",
      "Ei leia faili form.srt",
      "Teen uue",
      "Ei leia faili form.exc",
      "Ei leia faili der-tab.",
      "Ei leia faili form-tab.",
      "Ei leia faili yla-tab.",
      "Ei leia faili osised.ls",
      "Ei leia faili tervik.ls",
      "Ei leia faili indekl.ls",
      "Ei leia faili osad.ls",
      "...esikomponente tuli 0",
      "...tagakomponente tuli 0",
      "Ei leia faili yh_verb.ls",
      "Ei leia faili lemma.dic",
      "Ei leia faili chars.ini",
      "Ei leia faili fonoer.ls",
      "... max 100, kasutatud 12",  // the built-in short tails
      "Ei leia faili erandid.ls",
      "Ei leia faili reeglid.ls",
      "Ei leia faili kompo.ls",
  };
  // Every file is tried once. Each missing ".srt" is followed by "Teen uue" before its ".exc" is
  // tried.
  const auto lines = LogLines(engine->output_buffer);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Lines are compared by prefix, since lines such as "Ei leia faili" may carry more text after
    // the expected part.
    EXPECT_EQ(lines[i].substr(0, expected[i].size()), expected[i]) << "line " << i;
  }
  // busy is back to 0 after loading. The query "?" returns the whole start-up log, and an unknown
  // word comes back as "### maja".
  EXPECT_EQ(engine->busy, 0);
  EXPECT_EQ(AskText(*engine, "?"), engine->output_buffer);
  EXPECT_EQ(AskText(*engine, "maja"), "### maja\r\n");
}

TEST(DataFilesTest, LogMessagesAndCapacityLines) {
  EngineFolders folders;
  auto engine = folders.Build();
  engine->output_buffer.clear();
  engine->log_message("rida");
  // log_message and log_capacity each append one CR LF line; the capacity line has the form "...
  // max N, kasutatud M".
  engine->log_capacity(300, 212);
  EXPECT_EQ(engine->output_buffer, "rida\r\n... max 300, kasutatud 212\r\n");
}

}  // namespace
}  // namespace sanvik
