#include "pipeline/brenvik/word_list.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/cp1257.h"

namespace brenvik {
namespace {

TEST(SuffixRulesTest, Table) {
  const std::pair<std::string, std::string> cases[] = {
      {"perekond", "pere+kond"},
      {"perekonna", "pere+konna"},
      {"ametl:ik", "ametlik"},
      // An occurrence at the start is passed over, even if it comes again.
      {"l:ikel:ik", "l:ikel:ik"},
      {"kond", "kond"},
      // Both kinds of rule in one token.
      {"perek:ondl:ik", "pere+k:ondlik"},
      // "l:ik" not at the end ends the rules: the final "n:ik" stays.
      {"al:ikan:ik", "al:ikan:ik"},
      {"kan:ik", "kanik"},
      {"kad:ik", "kadik"},
      {"kav:ik", "kavik"},
      {"kam:ik", "kamik"},
      // A '+' already before "kond" gets a second one.
      {"pere+kond", "pere++kond"},
      {"kala", "kala"},
  };
  for (auto [token, rewritten] : cases) {
    std::string t = token;
    apply_suffix_rules(t);
    EXPECT_EQ(t, rewritten) << token;
  }
}

TEST(SuffixRulesTest, LowerCasesAsciiOnly) {
  std::string token = platform::W("TALLINN ÕUN Äh");
  lower_ascii(token);
  EXPECT_EQ(token, platform::W("tallinn Õun Äh"));
}

// A result list built by the test.
class ItemList {
 public:
  ItemList& Add(std::string text, int32_t flags = kItemUsed) {
    texts_.push_back(std::move(text));
    nodes_.push_back(result_node{nullptr, nullptr, texts_.back().data(), flags});
    if (nodes_.size() > 1) nodes_[nodes_.size() - 2].next = &nodes_.back();
    return *this;
  }
  ItemList& AddNullText() {
    nodes_.push_back(result_node{nullptr, nullptr, nullptr, kItemUsed});
    if (nodes_.size() > 1) nodes_[nodes_.size() - 2].next = &nodes_.back();
    return *this;
  }
  const result_node* first() const { return nodes_.empty() ? nullptr : &nodes_.front(); }

 private:
  std::deque<std::string> texts_;
  std::deque<result_node> nodes_;
};

std::string Write(const ItemList& list) {
  std::string out;
  std::string too_long;
  EXPECT_TRUE(write_word_list(list.first(), out, &too_long));
  return out;
}

TEST(WriteWordListTest, MarkersWordsAndUnusedItems) {
  ItemList list;
  list.Add("kala    //_S_ sg n //")
      .Add("<.>")
      .Add("puudub", 0x01)
      .Add("  <,>  more")
      .Add("ab>x")
      .Add("a")
      .Add("   ")
      .AddNullText()
      .Add("Perekond");
  EXPECT_EQ(Write(list), "%ka$la\n<.>\n<,>\nab>x\n%a\n%pe$re\n%kond\n");
  EXPECT_EQ(Write(ItemList()), "");
}

TEST(WriteWordListTest, TokenOverTheBufferStopsTheList) {
  ItemList list;
  list.Add("kala").Add(std::string(kMaxTokenLength + 1, 'a')).Add("maja");
  std::string out;
  std::string too_long;
  EXPECT_FALSE(write_word_list(list.first(), out, &too_long));
  EXPECT_EQ(out, "%ka$la\n");
  EXPECT_EQ(too_long.size(), kMaxTokenLength + 1);

  ItemList fits;
  fits.Add(std::string(kMaxTokenLength, 'a'));
  out.clear();
  EXPECT_TRUE(write_word_list(fits.first(), out, &too_long));
  // The transcription bound keeps 1,022 letters: '%', the letters, '\n'.
  EXPECT_EQ(out.size(), 1024u);
}

}  // namespace
}  // namespace brenvik
