// The packing tool as a program: the sample dictionary is what the tool
// makes of its plain list, and bad input fails with a message.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "analyser/lemma_dictionary.h"
#include "platform/testing/temp_dir.h"

namespace {

using platform::testing::ReadBytes;
using platform::testing::TempDir;
using platform::testing::WriteBytes;

// Both paths are pasted from string literals, so the build must define these two macros as quoted
// strings.
const std::string kTool = TOOLSET_BINARY_DIR "/bin/lemma_pack";
const std::string kSample = TOOLSET_SOURCE_DIR "/data/sample";

// Runs the tool through the shell with its stdout in out.txt and its stderr in err.txt inside dir,
// so tests can inspect both afterwards.
int RunTool(const std::string& arguments, const TempDir& dir) {
  const int raw = std::system((kTool + " " + arguments + " >" + (dir / "out.txt") + " 2>" +
                               (dir / "err.txt")).c_str());
  // A run ended by a signal yields -1, which no test expects.
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Fails whenever the checked-in sample dictionary differs byte for byte from a fresh pack of its
// list.
TEST(LemmaPackToolTest, SampleDictionaryIsThePackedSampleList) {
  TempDir dir;
  ASSERT_EQ(RunTool(kSample + "/lemma.txt " + (dir / "lemma.dic"), dir), 0) << ReadBytes(dir / "err.txt");
  EXPECT_EQ(ReadBytes(dir / "lemma.dic"), ReadBytes(kSample + "/lemma.dic"))
      << "data/sample/lemma.dic is stale: regenerate it with lemma_pack from lemma.txt";
}

TEST(LemmaPackToolTest, PacksAPlainListSkippingEmptyLines) {
  TempDir dir;
  // Mixes a CR LF ending, an empty line and a last line with no line end; only the empty line is
  // skipped, giving three entries.
  WriteBytes(dir / "list.txt", "kala 22_S\r\n\r\nmaja 22_S\n-kala 22_S");
  ASSERT_EQ(RunTool((dir / "list.txt") + " " + (dir / "lemma.dic"), dir), 0);
  EXPECT_EQ(ReadBytes(dir / "out.txt"), "3 entries, 19 bytes\n");
  sanvik::LemmaTree tree;
  sanvik::unpack_lemma_dictionary(ReadBytes(dir / "lemma.dic"), tree);
  EXPECT_FALSE(tree.Find("kala", "22_S"));
  EXPECT_TRUE(tree.Find("maja", "22_S"));
}

TEST(LemmaPackToolTest, BadInputFails) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "kala 22_S\nmaja\t22_S\n");
  EXPECT_EQ(RunTool((dir / "list.txt") + " " + (dir / "lemma.dic"), dir), 1);
  EXPECT_NE(ReadBytes(dir / "err.txt").find("list.txt:2:"), std::string::npos);
  EXPECT_EQ(RunTool((dir / "missing.txt") + " " + (dir / "lemma.dic"), dir), 1);
  // One argument instead of two is a usage error.
  EXPECT_EQ(RunTool((dir / "list.txt"), dir), 1);  // usage
  WriteBytes(dir / "good.txt", "kala 22_S\n");
  // The folder does not exist, so creating the output fails.
  EXPECT_EQ(RunTool((dir / "good.txt") + " " + (dir / "no/such/folder/lemma.dic"), dir), 1);
}

}  // namespace
