// Reading of "quolda.era" lines into keyed entries.
#include "stress/exception_list.h"

#include <gtest/gtest.h>

namespace quolder {
namespace {

// Each case parses one line. An accepted line gives one key holding one entry: the key is sisend
// without its ' and ` marks, tp is everything after the first space, and rg and mall stay empty.
TEST(QuolderExceptionListTest, AcceptsAndDropsLines) {
  struct Case {
    std::string line;
    bool accepted;
    std::string key, sisend, tp;
  } cases[] = {
      {"telef'on 22", true, "telefon", "telef'on", "22"},
      {"k`ool 22", true, "kool", "k`ool", "22"},
      {"kala  17", true, "kala", "kala", " 17"},          // two spaces: type starts with one
      {"kala 17 22\t\r", true, "kala", "kala", "17 22"},  // further spaces kept, end trimmed
      {"'` 17", true, "", "'`", "17"},                     // the empty key
      {"kala 17_S", true, "kala", "kala", "17_S"},
      {" kala 17", false, "", "", ""},
      {"kala", false, "", "", ""},
      {"kala ", false, "", "", ""},  // the space is trimmed away
      {"#kala 17", false, "", "", ""},
      {"/kala 17", false, "", "", ""},
      {";kala 17", false, "", "", ""},
      {"", false, "", "", ""},
  };
  for (const Case& c : cases) {
    ExceptionList list = ExceptionList::Parse({c.line});
    ASSERT_EQ(list.key_count(), c.accepted ? 1u : 0u) << c.line;
    if (!c.accepted) continue;
    const std::vector<Treegel>* entries = list.Find(c.key);
    ASSERT_NE(entries, nullptr) << c.line;
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ((*entries)[0].sisend, c.sisend);
    EXPECT_EQ((*entries)[0].tp, c.tp);
    EXPECT_EQ((*entries)[0].rg, "");
    EXPECT_EQ((*entries)[0].mall, "");
  }
}

// A 300-byte type keeps only its first 255 bytes.
TEST(QuolderExceptionListTest, TypeIsCutTo255Bytes) {
  std::string type(300, '7');
  ExceptionList list = ExceptionList::Parse({"kala " + type});
  ASSERT_NE(list.Find("kala"), nullptr);
  EXPECT_EQ(list.Find("kala")->front().tp, std::string(255, '7'));
}

// "k'ala", "kal'a" and "ka`la" all reduce to the key "kala" and gather under it in file order,
// even with another key's line between them.
TEST(QuolderExceptionListTest, EntriesOfOneKeyKeepFileOrder) {
  ExceptionList list = ExceptionList::Parse({"k'ala 17", "maja 17", "kal'a 22", "ka`la 17"});
  const std::vector<Treegel>* entries = list.Find("kala");
  ASSERT_NE(entries, nullptr);
  ASSERT_EQ(entries->size(), 3u);
  EXPECT_EQ((*entries)[0].sisend, "k'ala");
  EXPECT_EQ((*entries)[1].sisend, "kal'a");
  EXPECT_EQ((*entries)[2].sisend, "ka`la");
  // A key that differs only in case, or one that still carries marks, finds nothing.
  EXPECT_EQ(list.Find("Kala"), nullptr);  // keys compare exactly
  EXPECT_EQ(list.Find("k'ala"), nullptr);
}

}  // namespace
}  // namespace quolder
