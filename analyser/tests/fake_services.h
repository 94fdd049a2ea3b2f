// A fake of the two outside services for the analyser's tests: answers from
// maps and counts the calls.
#ifndef ANALYSER_TESTS_FAKE_SERVICES_H_
#define ANALYSER_TESTS_FAKE_SERVICES_H_

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "analyser/outside_services.h"

namespace sanvik::testing {

class FakeServices : public OutsideServices {
 public:
  // Type strings by word; words not listed get the empty text.
  std::map<std::string, std::string> types;
  // Lemma candidate texts by (stem, type number, subtype).
  std::map<std::tuple<std::string, int, std::string>, std::string> lemmas;
  std::vector<std::string> find_types_calls;
  int create_lemma_calls = 0;
  std::map<std::string, int> create_lemma_calls_by_stem;
  std::map<std::tuple<std::string, int, std::string>, int> create_lemma_calls_by_item;
  // The capacities and last arguments of the latest calls.
  int find_types_capacity = -1;
  int find_types_reserved = -1;
  int lemmas_capacity = -1;
  int second_capacity = -1;
  int create_lemma_reserved = -1;

  void FindTypes(const char* word, char* out, int capacity, int reserved) override {
    find_types_calls.push_back(word);
    find_types_capacity = capacity;
    find_types_reserved = reserved;
    auto it = types.find(word);
    std::string answer = it == types.end() ? "" : it->second;
    answer.resize(std::min<size_t>(answer.size(), static_cast<size_t>(capacity) - 1));
    std::memcpy(out, answer.c_str(), answer.size() + 1);
  }

  void CreateLemma(const char* stem, int type_number, const char* subtype, char* out,
                   int capacity, char* second, int given_second_capacity, int reserved) override {
    ++create_lemma_calls;
    ++create_lemma_calls_by_stem[stem];
    ++create_lemma_calls_by_item[{stem, type_number, subtype}];
    lemmas_capacity = capacity;
    second_capacity = given_second_capacity;
    create_lemma_reserved = reserved;
    auto it = lemmas.find({stem, type_number, subtype});
    std::string answer = it == lemmas.end() ? "" : it->second;
    answer.resize(std::min<size_t>(answer.size(), static_cast<size_t>(capacity) - 1));
    std::memcpy(out, answer.c_str(), answer.size() + 1);
  }
};

}  // namespace sanvik::testing

#endif  // ANALYSER_TESTS_FAKE_SERVICES_H_
