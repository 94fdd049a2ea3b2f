#include "pipeline/brenvik/transcription_driver.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/allocation_faults.h"
#include "platform/testing/temp_dir.h"

namespace brenvik {
namespace {

using platform::testing::ReadBytes;
using platform::testing::ScopedCurrentDir;
using platform::testing::TempDir;
using platform::testing::WriteBytes;

// A morphology library that records the chunks and answers each with one
// word item per chunk, "kala".
class RecordingLibrary : public MorphologyLibrary {
 public:
  int InitLibraries() override {
    ++inits;
    return inits <= failing_inits ? 1 : 0;
  }
  const result_node* Analyysi(const char* chunk, int32_t flags) override {
    chunks.emplace_back(chunk);
    EXPECT_EQ(flags, 0x03063701);
    node_ = result_node{nullptr, nullptr, text_, kUsed};
    return &node_;
  }
  void CloseLibraries() override { ++closes; }

  int failing_inits = 0;
  int inits = 0;
  int closes = 0;
  std::vector<std::string> chunks;

 private:
  static constexpr int32_t kUsed = 0x10;
  char text_[5] = "kala";
  result_node node_{};
};

std::vector<std::string> Chunks(const std::string& text) {
  TempDir dir;
  WriteBytes(dir / "source", text);
  auto source = platform::TextFile::Open(dir / "source", platform::TextFile::Mode::kRead);
  auto list = platform::TextFile::Open(dir / "list", platform::TextFile::Mode::kWrite);
  RecordingLibrary library;
  EXPECT_EQ(analyse_stream(*source, *list, library), kStreamDone);
  list->Close();
  // Every chunk's items reach the list.
  std::string expected;
  for (size_t i = 0; i < library.chunks.size(); ++i) expected += "%ka$la\r\n";
  EXPECT_EQ(ReadBytes(dir / "list"), expected);
  return library.chunks;
}

std::string Lines(size_t count, size_t length) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += std::string(length, 'a' + i % 26) + "\r\n";
  return text;
}

std::string Folded(std::string text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

TEST(AnalyseStreamTest, ChunksOfWholeLinesUpToTheThreshold) {
  // 101 folded bytes a line: 485 lines reach 48,985 bytes.
  const std::string text = Lines(1000, 100);
  std::vector<std::string> chunks = Chunks(text);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].size(), 485u * 101);
  EXPECT_EQ(chunks[1].size(), 485u * 101);
  EXPECT_EQ(chunks[2].size(), 30u * 101);
  EXPECT_EQ(chunks[0] + chunks[1] + chunks[2], Folded(text));
  for (const std::string& chunk : chunks) EXPECT_EQ(chunk.back(), '\n');
}

TEST(AnalyseStreamTest, ChunkReachesItsLargestSize) {
  // 48,975 bytes stay below the threshold; one more read of 1,023 bytes.
  std::string text = Lines(47, 1021) + std::string(940, 'b') + "\r\n" +
                     std::string(1022, 'c') + "\r\n" + "loppu\r\n";
  std::vector<std::string> chunks = Chunks(text);
  ASSERT_EQ(chunks.size(), 2u);
  EXPECT_EQ(chunks[0].size(), 49998u);
  EXPECT_LE(chunks[0].size(), kChunkBufferSize - 2);
  EXPECT_EQ(chunks[1], "loppu\n");
}

TEST(AnalyseStreamTest, ChunksEndAtLineEndsOrAfterABlankOfALongLine) {
  // A line of up to kLongestWholeLine characters, line end included, goes
  // whole into the chunk it begins in. A longer one is cut after the
  // chunk's last blank; the word after the cut begins the next chunk, which
  // reads on in the line. A run without a blank is never cut: its chunk
  // reads on until a blank follows it. No line end is added to a piece.
  const auto run = [](size_t n, char c) { return std::string(n, c); };
  const std::string longer = run(60000, 'a');
  // 30,000 + 1 + 30,000 + 1 + 30,000 characters: the first read of 49,999
  // ends inside the b's.
  const std::string three_runs = run(30000, 'a') + " " + run(30000, 'b') + " " + run(30000, 'c');
  // 25,000 + 1 + 24,997 characters and a line end: the longest whole line.
  const std::string longest = run(25000, 'a') + " " + run(24997, 'b');
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> chunks;
  };
  const Case cases[] = {
      {"one character over a read of 1,023", run(1023, 'c') + "\r\nd\r\n",
       {run(1023, 'c') + "\nd\n"}},
      {"the longest whole line", longest + "\r\nd\r\n", {longest + "\n", "d\n"}},
      {"one character longer: cut, the rest followed by whole lines",
       longest + "b\r\nd\r\ne\r\n", {run(25000, 'a') + " ", run(24998, 'b') + "\nd\ne\n"}},
      {"the longest whole line last, without a line end", "d\r\n" + longest + "b",
       {"d\n" + longest + "b"}},
      {"one character longer, last, without a line end", "d\r\n" + longest + "bb",
       {"d\n" + run(25000, 'a') + " ", run(24999, 'b')}},
      {"cut after the last blank of the first read", three_runs + "\r\nd\r\n",
       {run(30000, 'a') + " ", run(30000, 'b') + " " + run(30000, 'c') + "\n", "d\n"}},
      {"earlier whole lines share the first piece's chunk", Lines(10, 100) + three_runs + "\r\n",
       {Folded(Lines(10, 100)) + run(30000, 'a') + " ",
        run(30000, 'b') + " " + run(30000, 'c') + "\n"}},
      {"a TAB is a blank", run(30000, 'a') + "\t" + run(30000, 'b'),
       {run(30000, 'a') + "\t", run(30000, 'b')}},
      {"a NUL is read as a blank", run(30000, 'a') + '\0' + run(30000, 'b'),
       {run(30000, 'a') + " ", run(30000, 'b')}},
      // Runs without a blank longer than a chunk.
      {"a run to the line end", longer + "\r\nb\r\n", {longer + "\n", "b\n"}},
      {"a run after short lines: cut at the earlier line end",
       Lines(10, 100) + longer + "\r\nb\r\n",
       {Folded(Lines(10, 100)), longer + "\n", "b\n"}},
      {"a run after a full chunk", Lines(485, 100) + longer + "\r\n",
       {Folded(Lines(485, 100)), longer + "\n"}},
      {"two runs in a row", longer + "\r\n" + longer + "\r\n", {longer + "\n", longer + "\n"}},
      {"a run last, without a line end", "b\r\n" + longer, {"b\n", longer}},
      {"a run cut at the last blank after it",
       "kala " + longer + " maja " + run(60000, 'b') + "\r\n",
       {"kala ", longer + " maja ", run(60000, 'b') + "\n"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Chunks(c.text), c.chunks) << c.what;
}

// Words of several lengths on one line of 250 KB, after a short line and
// before two, at a few offsets against the reads: the line goes in pieces of
// about a chunk, each ending after a blank, and the pieces make up the text.
TEST(AnalyseStreamTest, LongLineOfWordsGoesInPiecesOfAboutAChunk) {
  const std::string words[] = {"Kalad", "ujuvad", "ja", "vanad", "majad", "seisavad",
                               "tanaval,", "kus", "on", "palju", "turiste."};
  std::string line;
  for (size_t i = 0; line.size() < 250000; ++i) line += words[i % std::size(words)] + " ";
  for (size_t blanks = 0; blanks < 4; ++blanks) {
    const std::string text =
        "Kala ujub.\r\n" + std::string(blanks, ' ') + line + "\r\nMaja.\r\nLopp.";
    const std::vector<std::string> chunks = Chunks(text);
    std::string joined;
    for (const std::string& chunk : chunks) joined += chunk;
    EXPECT_EQ(joined, Folded(text)) << blanks;
    ASSERT_GE(chunks.size(), 5u) << blanks;
    EXPECT_LE(chunks.size(), 6u) << blanks;
    for (size_t i = 0; i + 1 < chunks.size(); ++i) {
      EXPECT_EQ(chunks[i].back(), ' ') << blanks << ", chunk " << i;
      EXPECT_GE(chunks[i].size(), kChunkThreshold - 10) << blanks << ", chunk " << i;
      EXPECT_LE(chunks[i].size(), kChunkThreshold + kLongestWholeLine) << blanks << ", chunk " << i;
    }
    EXPECT_TRUE(chunks.back().ends_with(" \nMaja.\nLopp.")) << blanks;
  }
}

TEST(AnalyseStreamTest, NulBytesReachTheLibraryAsBlanks) {
  const std::string longer = "kala" + std::string(3000, '\0') + "maja";
  const std::string text = std::string("ka\0la\r\n", 7) + longer + "\r\n";
  EXPECT_EQ(Chunks(text), std::vector<std::string>{"ka la\n" + std::string("kala") +
                                                   std::string(3000, ' ') + "maja\n"});
}

TEST(AnalyseStreamTest, EmptyTextAndLastLineWithoutLineEnd) {
  EXPECT_TRUE(Chunks("").empty());
  EXPECT_EQ(Chunks("kala\r\nmaja"), std::vector<std::string>{"kala\nmaja"});
}

TEST(AnalyseStreamTest, ReadErrorIsNotTheEndOfTheText) {
  TempDir dir;
  std::filesystem::create_symlink("/proc/self/mem", dir / "source");
  auto source = platform::TextFile::Open(dir / "source", platform::TextFile::Mode::kRead);
  auto list = platform::TextFile::Open(dir / "list", platform::TextFile::Mode::kWrite);
  ASSERT_NE(source, nullptr);
  RecordingLibrary library;
  EXPECT_EQ(analyse_stream(*source, *list, library), kStreamReadError);
  EXPECT_TRUE(library.chunks.empty());
}

TEST(AnalyseStreamTest, RunWithoutABlankThatDoesNotFitInMemoryIsAReadError) {
  TempDir dir;
  WriteBytes(dir / "source", std::string(200000, 'a') + " kala\r\nmaja\r\n");
  auto source = platform::TextFile::Open(dir / "source", platform::TextFile::Mode::kRead);
  auto list = platform::TextFile::Open(dir / "list", platform::TextFile::Mode::kWrite);
  RecordingLibrary library;
  // The two reserved chunk buffers and the file's read block are allocated;
  // growing the chunk past its reserve, to read on in the run, fails.
  platform::testing::FailAllocationAfter(3);
  const int result = analyse_stream(*source, *list, library);
  ASSERT_TRUE(platform::testing::StopFailingAllocations());
  EXPECT_EQ(result, kStreamReadError);
  EXPECT_TRUE(source->HasError());
  EXPECT_TRUE(library.chunks.empty());
}

// The merge pass over a phonetic list of the given lines.
std::string Merge(const std::string& list, int* code = nullptr) {
  TempDir dir;
  WriteBytes(dir / "t_hl.txt", list);
  int result = merge_marker_lines(dir / "t_hl.txt", dir / "t_hld.txt", kExitDone);
  if (code != nullptr) *code = result;
  return ReadBytes(dir / "t_hld.txt");
}

TEST(MarkerMergeTest, KeepsTheStrongestMarkerOfEachRun) {
  // Each list follows a word line, as every marker that the merge keeps does.
  const std::pair<std::string, std::string> cases[] = {
      // Two markers: the higher rank, the later one on equal ranks.
      {"<,>\r\n<.>\r\n", "<.>\r\n"},
      {"<.>\r\n<,>\r\n", "<.>\r\n"},
      {"<?>\r\n<!>\r\n", "<!>\r\n"},
      {"<,>\r\n<;>\r\n", "<;>\r\n"},
      {"<(>\r\n<)>\r\n", "<)>\r\n"},
      {"<\">\r\n<,>\r\n", "<,>\r\n"},
      {"<,>\r\n<\">\r\n", "<,>\r\n"},
      {"<\">\r\n<.>\r\n", "<.>\r\n"},
      {"<.>\r\n<\">\r\n", "<.>\r\n"},
      // Runs of three and more, as "-". ?!" ... "). leave them: one
      // marker between two words.
      {"%ka\r\n<\">\r\n<->\r\n<\">\r\n<.>\r\n%la\r\n", "%ka\r\n<.>\r\n%la\r\n"},
      {"%ka\r\n<?>\r\n<!>\r\n<\">\r\n%la\r\n", "%ka\r\n<!>\r\n%la\r\n"},
      {"%ka\r\n<.>\r\n<.>\r\n<.>\r\n%la\r\n", "%ka\r\n<.>\r\n%la\r\n"},
      {"%ka\r\n<\">\r\n<)>\r\n<.>\r\n", "%ka\r\n<.>\r\n"},
      {"<,>\r\n<.>\r\n<->\r\n%ka\r\n", "<.>\r\n%ka\r\n"},
      {"<.>\r\n<,>\r\n<\">\r\n<(>\r\n%ka\r\n", "<.>\r\n%ka\r\n"},
      // Equal ranks anywhere in a run: the later one.
      {"<,>\r\n<.>\r\n<!>\r\n", "<!>\r\n"},
      {"<,>\r\n<.>\r\n<!>\r\n<?>\r\n", "<?>\r\n"},
      {"<(>\r\n<\">\r\n<)>\r\n", "<)>\r\n"},
      {"<;>\r\n<,>\r\n<\">\r\n", "<,>\r\n"},
      // Each run on its own.
      {"<,>\r\n<;>\r\n<:>\r\n%ka\r\n<\">\r\n<.>\r\n<\">\r\n%la\r\n",
       "<:>\r\n%ka\r\n<.>\r\n%la\r\n"},
      // A last line without its line end is written as read.
      {"%ka\r\n<,>\r\n<.>", "%ka\r\n<.>"},
      // Markers beside words stay.
      {"<.>\r\n%ka\r\n<,>\r\n", "<.>\r\n%ka\r\n<,>\r\n"},
      {"%ka\r\n<.>\r\n", "%ka\r\n<.>\r\n"},
      {"%ka\r\n", "%ka\r\n"},
      {"<.>\r\n", "<.>\r\n"},
      {"%ka$la\r\n%ka$la\r\n", "%ka$la\r\n%ka$la\r\n"},
  };
  for (const auto& [list, merged] : cases) {
    int code = 0;
    EXPECT_EQ(Merge("%ma\r\n" + list, &code), "%ma\r\n" + merged) << list;
    EXPECT_EQ(code, kExitDone);
  }
}

TEST(MarkerMergeTest, MarkersBeforeTheFirstWordAreDropped) {
  // A text opening with a quotation mark, a parenthesis, a dash or an
  // ellipsis: the merged list begins with the first word.
  const std::pair<std::string, std::string> cases[] = {
      {"<\">\r\n%te$re\r\n<,>\r\n<\">\r\n", "%te$re\r\n<,>\r\n"},
      {"<(>\r\n%te$re\r\n<)>\r\n<.>\r\n<.>\r\n<.>\r\n", "%te$re\r\n<.>\r\n"},
      {"<->\r\n%te$re\r\n<!>\r\n", "%te$re\r\n<!>\r\n"},
      {"<.>\r\n<.>\r\n<.>\r\n%ja\r\n%siis\r\n", "%ja\r\n%siis\r\n"},
      {"<,>\r\n<.>\r\n<->\r\n%ka\r\n", "%ka\r\n"},
      {"<.>\r\n%ka\r\n<,>\r\n", "%ka\r\n<,>\r\n"},
  };
  for (const auto& [list, merged] : cases) {
    int code = 0;
    EXPECT_EQ(Merge(list, &code), merged) << list;
    EXPECT_EQ(code, kExitDone);
  }
}

// A list without a word line gives what an empty one gives: an empty merged
// list and a failed run, with a message that says why.
TEST(MarkerMergeTest, ListWithoutAWordFailsAndLeavesAnEmptyMergedList) {
  for (const std::string list : {"<.>\r\n", "<.>\r\n<.>\r\n<.>\r\n", "<\">\r\n<!>\r\n<\">"}) {
    TempDir dir;
    WriteBytes(dir / "t_hl.txt", list);
    testing::internal::CaptureStdout();
    EXPECT_EQ(merge_marker_lines(dir / "t_hl.txt", dir / "t_hld.txt", kExitDone), kExitFailure)
        << list;
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Failis " + (dir / "t_hl.txt") + " pole ühtegi sõna\n")
        << list;
    EXPECT_TRUE(std::filesystem::exists(dir / "t_hld.txt")) << list;
    EXPECT_EQ(ReadBytes(dir / "t_hld.txt"), "") << list;
  }
}

TEST(MarkerMergeTest, LongLinesAreReadWhole) {
  const std::string word = "%" + std::string(200, 'a') + "\r\n";
  EXPECT_EQ(Merge(word + "<.>\r\n" + word), word + "<.>\r\n" + word);
  const std::string exact = std::string(79, 'b') + "\r\n";
  EXPECT_EQ(Merge(exact + "<,>\r\n"), exact + "<,>\r\n");
  // Only the start of a line makes it a marker: text that looks like one
  // far into a long line does not, and the marker after it stays.
  const std::string lookalike = std::string(79, 'c') + "<.>\r\n";
  EXPECT_EQ(Merge(lookalike + "<,>\r\n"), lookalike + "<,>\r\n");
}

TEST(MarkerMergeTest, EmptyListFailsAndLeavesAnEmptyMergedList) {
  TempDir dir;
  WriteBytes(dir / "t_hl.txt", "");
  testing::internal::CaptureStdout();
  EXPECT_EQ(merge_marker_lines(dir / "t_hl.txt", dir / "t_hld.txt", kExitDone), kExitFailure);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Fail " + (dir / "t_hl.txt") + " tyhi fail\n");
  EXPECT_TRUE(std::filesystem::exists(dir / "t_hld.txt"));
  EXPECT_EQ(ReadBytes(dir / "t_hld.txt"), "");
}

TEST(BrenvikMainTest, FailedStartMovesOnToTheNextText) {
  TempDir dir;
  ScopedCurrentDir cwd(dir.path());
  WriteBytes("analyysi_vahetulemused/a_ela.txt", "Kala.\r\n");
  WriteBytes("analyysi_vahetulemused/b_ela.txt", "Maja.\r\n");
  RecordingLibrary library;
  library.failing_inits = 1;
  char arg0[] = "brenvik", arg1[] = "data", arg2[] = "a", arg3[] = "b.txt", arg4[] = "c";
  char* argv[] = {arg0, arg1, arg2, arg3, arg4};
  testing::internal::CaptureStdout();
  EXPECT_EQ(brenvik_main(5, argv, library), kExitDone);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "TORVELi initsialiseerimine ebaõnnestus!");
  EXPECT_EQ(library.inits, 2);
  EXPECT_EQ(library.closes, 2);
  EXPECT_EQ(library.chunks, std::vector<std::string>{"Maja.\n"});
  EXPECT_EQ(ReadBytes("analyysi_vahetulemused/a_hl.txt"), "");
  EXPECT_FALSE(std::filesystem::exists("analyysi_vahetulemused/a_hld.txt"));
  EXPECT_EQ(ReadBytes("analyysi_vahetulemused/b_hl.txt"), "%ka$la\r\n");
  EXPECT_EQ(ReadBytes("analyysi_vahetulemused/b_hld.txt"), "%ka$la\r\n");
  EXPECT_FALSE(std::filesystem::exists("analyysi_vahetulemused/c_hl.txt"));
}

}  // namespace
}  // namespace brenvik
