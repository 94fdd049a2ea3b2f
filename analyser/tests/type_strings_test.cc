// Tests of the type-string walks, the type-code rewriting, the type cache
// and the fixed-buffer call of the lemma service.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyser/outside_services.h"
#include "analyser/tests/fake_services.h"
#include "analyser/type_cache.h"
#include "analyser/type_strings.h"

namespace sanvik {
namespace {

std::vector<std::string> Tokens(std::string rest) {
  std::vector<std::string> out;
  std::string token, number, part_of_speech;
  while (next_type_token(rest, token, number, part_of_speech)) {
    out.push_back(token + "/" + number + "/" + part_of_speech);
  }
  out.push_back("rest:" + rest);
  return out;
}

TEST(NextTypeToken, WalksTypeStrings) {
  struct Case {
    const char* text;
    std::vector<std::string> want;
  } cases[] = {
      {"12_S|22_V?", {"12_S/12/S", "22_V/22/V", "rest:"}},
      {"22|17~16", {"22/22/", "17/17/", "rest:16"}},  // length test on the whole rest
      {"12|34_S", {"12/12/", "34_S/34/S", "rest:"}},
      {"01_SA", {"01_SA/01/SA", "rest:"}},
      {"", {"rest:"}},
      {"x1_S|22_S", {"rest:x1_S|22_S"}},
      {"22_S||17_S", {"22_S/22/S", "rest:|17_S"}},  // a doubled separator ends the walk
      {"80_S~09_S", {"80_S/80/S", "09_S/09/S", "rest:"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tokens(c.text), c.want) << c.text;
}

TEST(NextLemmaCandidate, SplitsAtBarsAndDropsRemarks) {
  struct Case {
    const char* text;
    std::vector<std::string> want;
  } cases[] = {
      {"kala(1)|kali", {"kala", "kali"}},
      {"kala", {"kala"}},
      {"a||b(x|", {"a", "", "b"}},
      {"maja(harv)", {"maja"}},
  };
  for (const Case& c : cases) {
    std::string rest = c.text, candidate;
    std::vector<std::string> got;
    while (!rest.empty()) {
      next_lemma_candidate(rest, candidate);
      got.push_back(candidate);
    }
    EXPECT_EQ(got, c.want) << c.text;
  }
}

TEST(TypeCodes, SubstitutionAndNormalisation) {
  struct Case {
    const char* code;
    const char* substituted;
    const char* normalised;
  } cases[] = {
      {"80_S", "11_S~09_S", "11_S"},
      {"80_SA", "11_S~09_SA", "11_S"},
      {"80_S|80_S", "11_S~09_S|80_S", "11_S"},
      {"12_S", "12_S", "12_S"},
      {"22_V?", "22_V?", "22_V"},
      {"~2_S", "~2_S", "~2_S"},  // a separator in position 1 does not cut
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(substitute_type_code(c.code), c.substituted) << c.code;
    EXPECT_EQ(normalise_type_code(c.code), c.normalised) << c.code;
  }
}

TEST(TypeCache, TenSlotRing) {
  testing::FakeServices services;
  TypeCache cache;
  for (int i = 0; i < 10; ++i) services.types["w" + std::to_string(i)] = std::to_string(i) + "_S";

  EXPECT_EQ(cache.find_types_cached("w0", services), "0_S");
  EXPECT_EQ(cache.find_types_cached("w0", services), "0_S");
  EXPECT_EQ(services.find_types_calls.size(), 1u);
  EXPECT_EQ(services.find_types_capacity, 80);
  EXPECT_EQ(services.find_types_reserved, 0);

  // The first answer went into the second slot, so the empty first slot
  // still answers the empty word without a call ...
  EXPECT_EQ(cache.find_types_cached("", services), "");
  EXPECT_EQ(services.find_types_calls.size(), 1u);
  for (int i = 1; i < 10; ++i) cache.find_types_cached("w" + std::to_string(i), services);
  EXPECT_EQ(services.find_types_calls.size(), 10u);
  // ... until the tenth answer fills it: now the empty word is asked about.
  EXPECT_EQ(cache.find_types_cached("", services), "");
  EXPECT_EQ(services.find_types_calls.size(), 11u);
  // That eleventh answer replaced w0 (second slot); w1 is still there.
  cache.find_types_cached("w1", services);
  EXPECT_EQ(services.find_types_calls.size(), 11u);
  EXPECT_EQ(cache.find_types_cached("w0", services), "0_S");
  EXPECT_EQ(services.find_types_calls.size(), 12u);
  EXPECT_EQ(services.find_types_calls.back(), "w0");
}

// A type service that writes a whole buffer without a NUL.
class UnterminatedTypes : public testing::FakeServices {
 public:
  void FindTypes(const char*, char* out, int, int) override {
    std::memset(out, '7', TypeCache::kBufferSize);
  }
};

TEST(TypeCache, ReadsAtMost82Bytes) {
  UnterminatedTypes services;
  TypeCache cache;
  EXPECT_EQ(cache.find_types_cached("x", services), std::string(82, '7'));
}

// A lemma service that fills its whole output buffer without a NUL.
class UnterminatedLemmas : public testing::FakeServices {
 public:
  void CreateLemma(const char*, int, const char*, char* out, int, char*, int, int) override {
    std::memset(out, 'k', kLemmaBufferSize);
  }
};

TEST(CreateLemmaCandidates, ReadsAtMost256Bytes) {
  UnterminatedLemmas services;
  LemmaBuffers buffers;
  EXPECT_EQ(create_lemma_candidates(services, buffers, "kal", 17, ""), std::string(256, 'k'));
}

TEST(CreateLemmaCandidates, PassesFixedBuffersAndRefusesLongStems) {
  testing::FakeServices services;
  services.lemmas[{"kal", 22, "b"}] = "kala|kale(harv)";
  LemmaBuffers buffers;
  EXPECT_EQ(create_lemma_candidates(services, buffers, "kal", 22, "b"), "kala|kale(harv)");
  EXPECT_EQ(services.create_lemma_calls, 1);
  EXPECT_EQ(services.lemmas_capacity, 250);
  EXPECT_EQ(services.second_capacity, 250);
  EXPECT_EQ(services.create_lemma_reserved, 0);
  EXPECT_EQ(create_lemma_candidates(services, buffers, std::string(255, 'a'), 22, ""), "");
  EXPECT_EQ(services.create_lemma_calls, 2);
  EXPECT_EQ(create_lemma_candidates(services, buffers, std::string(256, 'a'), 22, ""), "");
  EXPECT_EQ(services.create_lemma_calls, 2);
}

}  // namespace
}  // namespace sanvik
