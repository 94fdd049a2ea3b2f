// Outside libraries for the engine tests: syllabifications and type strings
// chosen by the test, with the rule-based syllabifier for every other word.
// Every list it hands out must come back through DeleteResults exactly once.
#ifndef STRESS_TESTS_FAKE_OUTSIDE_H_
#define STRESS_TESTS_FAKE_OUTSIDE_H_

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "outside/netsegmenta/syllabifier.h"
#include "stress/outside_libraries.h"

namespace quolder::testing {

class FakeOutside : public OutsideLibraries {
 public:
  ~FakeOutside() override { EXPECT_TRUE(open_lists_.empty()) << "a list was never handed back"; }

  // The nodes (text, count) `syllabify` answers for `word`; an empty list
  // answers null.
  void SetSyllabifications(const std::string& word, std::vector<std::pair<std::string, int>> nodes) {
    syllabifications_[word] = std::move(nodes);
  }
  // What `FindTypes` writes for `word` (the empty text for others).
  void SetTypes(const std::string& word, const std::string& types) { types_[word] = types; }

  syllabifyResult* Syllabify(const char* word) override {
    ++syllabify_calls;
    syllabify_inputs.emplace_back(word);
    std::vector<std::pair<std::string, int>> nodes;
    auto it = syllabifications_.find(word);
    if (it != syllabifications_.end()) {
      nodes = it->second;
    } else if (*word != '\0') {
      outside::Syllabification s = outside::SyllabifyWord(word);
      nodes.emplace_back(s.text, s.count);
    }
    syllabifyResult* head = nullptr;
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
      auto* n = new syllabifyResult;
      std::memset(n->text, 0, sizeof n->text);
      std::memcpy(n->text, node->first.data(), std::min(node->first.size(), sizeof n->text));
      n->count = node->second;
      n->next = head;
      head = n;
    }
    open_lists_.insert(head);
    return head;
  }

  void DeleteResults(syllabifyResult* head) override {
    ++delete_calls;
    auto open = open_lists_.find(head);
    EXPECT_NE(open, open_lists_.end()) << "handed back a list twice or one never given";
    if (open != open_lists_.end()) open_lists_.erase(open);
    while (head != nullptr) {
      syllabifyResult* next = head->next;
      delete head;
      head = next;
    }
  }

  void FindTypes(const char* word, char* types, int capacity, int flags) override {
    ++find_types_calls;
    EXPECT_EQ(capacity, 255);
    EXPECT_EQ(flags, 0);
    auto it = types_.find(word);
    std::string answer = it == types_.end() ? "" : it->second;
    answer.resize(std::min<size_t>(answer.size(), static_cast<size_t>(capacity) - 1));
    std::memcpy(types, answer.c_str(), answer.size() + 1);
  }

  int syllabify_calls = 0;
  int delete_calls = 0;
  int find_types_calls = 0;
  std::vector<std::string> syllabify_inputs;

 private:
  std::map<std::string, std::vector<std::pair<std::string, int>>> syllabifications_;
  std::map<std::string, std::string> types_;
  std::multiset<syllabifyResult*> open_lists_;
};

}  // namespace quolder::testing

#endif  // STRESS_TESTS_FAKE_OUTSIDE_H_
