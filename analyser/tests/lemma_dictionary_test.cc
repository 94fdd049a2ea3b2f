// The packed "lemma.dic", the plain "kasutaja.dic" and the packer.
#include "analyser/lemma_dictionary.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/temp_dir.h"

namespace sanvik {
namespace {

using platform::testing::TempDir;
using platform::testing::WriteBytes;
using namespace std::string_literals;

// Feeds the whole buffer in one call and returns every entry the callback reported, in order. An
// entry still being built when the bytes run out is never reported, as the "no count byte" cases
// show.
std::vector<std::string> Unpack(std::string_view bytes) {
  std::vector<std::string> entries;
  LemmaUnpacker unpacker([&entries](std::string_view e) { entries.emplace_back(e); });
  unpacker.Feed(bytes);
  return entries;
}

TEST(LemmaUnpackerTest, PackedFormatByteByByte) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> entries;
  };
  // A byte below 0x20 ends an entry and gives how many bytes from the end of the previous entry to
  // append to the text read since. For example, after "kala 22_S", the text "maj" and count 6
  // append "a 22_S" to give "maja 22_S". CR is count 13, which is more than the 9 bytes of "kala
  // 22_S", so all of it is appended to "m". The first entry has no previous entry, so its count is
  // ignored.
  const Case cases[] = {
      {"tail from the previous entry", "kala 22_S"s + "\x00"s + "maj" + "\x06",
       {"kala 22_S", "maja 22_S"}},
      {"first entry taken as written whatever its count", "kala 22_S" "\x05" "maj" "\x06",
       {"kala 22_S", "maja 22_S"}},
      {"count larger than the previous entry appends all of it", "ab"s + "\x00"s + "x" "\x1F",
       {"ab", "xab"}},
      {"CR and LF are count bytes", "kala 22_S" "\n" "m" "\r", {"kala 22_S", "mkala 22_S"}},
      {"empty entries chain on", "abc"s + "\x00"s + "\x00"s + "x" + "\x02",
       {"abc", "", "x"}},
      {"bytes after the last count byte are dropped", "kala 22_S"s + "\x00"s + "maja",
       {"kala 22_S"}},
      {"0x1A ends the file", "kala 22_S"s + "\x00"s + "\x1A" + "maja 22_S" + "\x00"s,
       {"kala 22_S"}},
      {"0x1A ends a half-built entry", "kala 22_S"s + "\x00"s + "ma" + "\x1A" + "j" + "\x06",
       {"kala 22_S"}},
      {"bytes 0x20 and above are text", "\xF5un \xFC" "\x01", {"\xF5un \xFC"}},
      {"no count byte at all", "kala 22_S", {}},
      {"empty file", "", {}},
  };
  // The case name is printed with any mismatch, so a failing row can be found among the eleven.
  for (const Case& c : cases) EXPECT_EQ(Unpack(c.bytes), c.entries) << c.name;
}

// The unpacker keeps its half-built entry and the previous entry between Feed calls. "pu" with
// count 5 after "kass 01_S" takes " 01_S" and gives "pu 01_S".
TEST(LemmaUnpackerTest, ChunksOfAnySizeGiveTheSameEntries) {
  const std::string bytes = "kala 22_S"s + "\x00"s + "maj" "\x06" "kass 01_S"s + "\x00"s + "pu" "\x05";
  const std::vector<std::string> whole = Unpack(bytes);
  ASSERT_EQ(whole, (std::vector<std::string>{"kala 22_S", "maja 22_S", "kass 01_S", "pu 01_S"}));
  std::vector<std::string> entries;
  LemmaUnpacker unpacker([&entries](std::string_view e) { entries.emplace_back(e); });
  // Each call passes a one-byte view, so every count byte arrives in a different call from the
  // text it closes.
  for (char c : bytes) unpacker.Feed(std::string_view(&c, 1));
  EXPECT_EQ(entries, whole);
}

TEST(LemmaUnpackerTest, EntriesAreNotTrimmed) {
  LemmaTree tree;
  // Entries pass through the same word/code split as dictionary lines: the first space splits
  // them, and nothing is trimmed.
  unpack_lemma_dictionary("kala 22_S "s + "\x00"s + " maja 01_S" + "\x00"s, tree);
  EXPECT_TRUE(tree.Find("kala", "22_S "));  // the trailing blank is part of the code
  EXPECT_FALSE(tree.Find("kala", "22_S"));
  EXPECT_TRUE(tree.Find("", "maja 01_S"));  // a leading blank leaves the word empty
}

// Checks that the packer both round-trips and shares endings. The long "pikk" pair shares more
// than the largest count byte, 0x1F, can hold. The "zzz" pair shares exactly 26 bytes, and 26 is
// 0x1A, the byte that ends a packed file.
TEST(LemmaPackerTest, RoundTripsAndSharesEndings) {
  const std::vector<std::string> entries = {
      "kala 22_S", "maja 22_S", "aja 22_S", "maja 22_S", "x", "",
      "pikk-pikk-pikk-pikk-pikk-pikk-pikk-pikk 01_S",  // shares more than 31 bytes with the next
      "tikk-pikk-pikk-pikk-pikk-pikk-pikk-pikk 01_S",
      "a" + std::string(26, 'z'),  // shares exactly 26 bytes with the next: the end mark
      "b" + std::string(26, 'z')};
  LemmaPacker packer;
  // Add returns false for a refused entry. Every entry here has no control bytes, so each must be
  // taken.
  for (const std::string& e : entries) ASSERT_TRUE(packer.Add(e)) << e;
  EXPECT_EQ(packer.entry_count(), entries.size());
  // A 0x1A in the output would cut the file short when it is read back, so no count may use it.
  EXPECT_EQ(packer.bytes().find('\x1A'), std::string::npos);
  EXPECT_EQ(Unpack(packer.bytes()), entries);
  // "maja 22_S" after "kala 22_S" is stored as "maj" and a count of 6.
  EXPECT_EQ(packer.bytes().substr(0, 14), "kala 22_S"s + "\x00"s + "maj" + "\x06");
}

// A tab is below 0x20 and would read back as a count byte. Add refuses it and leaves both the
// bytes and the entry count as they were.
TEST(LemmaPackerTest, EntryWithAControlByteIsRefused) {
  LemmaPacker packer;
  EXPECT_FALSE(packer.Add("kala\t22_S"));
  EXPECT_TRUE(packer.bytes().empty());
  EXPECT_EQ(packer.entry_count(), 0u);
}

// The packed file is read first and the user dictionary is applied on top of it in the same tree.
// In the packed file, "-maja 22_S" kills the earlier "maja 22_S" and the later one is live again.
// The user file allows CRLF, trims blanks, ignores '#' lines, deletes with '-', re-inserts after a
// delete and stops at 0x1A. A missing file makes either reader return false.
TEST(DictionaryFilesTest, PackedFileAndUserDictionary) {
  TempDir dir;
  LemmaPacker packer;
  for (const char* e : {"kala 22_S", "maja 22_S", "-maja 22_S", "maja 22_S", "tuba 16_S"}) {
    packer.Add(e);
  }
  WriteBytes(dir / "lemma.dic", packer.bytes());
  WriteBytes(dir / "kasutaja.dic",
             "  kass 01_S  \r\n"  // trimmed
             "# pesa 22_S\n"
             "-kala 22_S\n"
             "-tuba 16_S\n"
             "tuba 16_S\n"
             "\x1A" "auto 01_S\n");
  LemmaTree tree;
  ASSERT_TRUE(read_packed_lemma_file(dir / "lemma.dic", tree));
  EXPECT_TRUE(tree.Find("maja", "22_S"));  // inserted again after its delete mark
  ASSERT_TRUE(read_user_dictionary(dir / "kasutaja.dic", tree));
  EXPECT_TRUE(tree.Find("kass", "01_S"));
  EXPECT_FALSE(tree.Find("pesa", "22_S"));
  EXPECT_FALSE(tree.Find("kala", "22_S"));
  EXPECT_TRUE(tree.Find("tuba", "16_S"));
  EXPECT_FALSE(tree.Find("auto", "01_S"));  // after the 0x1A line
  EXPECT_FALSE(read_packed_lemma_file(dir / "missing.dic", tree));
  EXPECT_FALSE(read_user_dictionary(dir / "missing.dic", tree));
}

TEST(DictionaryFilesTest, LargePackedFileCrossesReadBuffers) {
  TempDir dir;
  LemmaPacker packer;
  for (int i = 0; i < 5000; ++i) packer.Add("sona" + std::to_string(i) + " 22_S");
  // A 0x1A byte and one more entry follow the packed bytes. The count of 5000 shows that every
  // entry before that byte was kept and nothing after it was.
  WriteBytes(dir / "lemma.dic", packer.bytes() + "\x1A" + "tail 01_S" + "\x00"s);
  LemmaTree tree;
  ASSERT_TRUE(read_packed_lemma_file(dir / "lemma.dic", tree));
  EXPECT_EQ(tree.entries(), 5000u);
  EXPECT_TRUE(tree.Find("sona0", "22_S"));
  EXPECT_TRUE(tree.Find("sona4999", "22_S"));
  EXPECT_FALSE(tree.Find("tail", "01_S"));
}

}  // namespace
}  // namespace sanvik
