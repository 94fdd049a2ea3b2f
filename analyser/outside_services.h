// The two outside services the analyser calls: the type service (FindTypes,
// answering the inflection types of a word) and the lemma service
// (CreateLemma, answering the lemma candidates of a stem under a type).
// The engine reaches them only through this interface, so unit tests can
// give it the answers they need; outside_binding.h binds it to the shared
// libraries. type_cache.h and create_lemma_candidates below hold the fixed
// buffers the services are called with.
#ifndef ANALYSER_OUTSIDE_SERVICES_H_
#define ANALYSER_OUTSIDE_SERVICES_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sanvik {

class OutsideServices {
 public:
  virtual ~OutsideServices() = default;
  // FindTypes (word, types, capacity, reserved): writes the type string of
  // `word` into `types` as NUL-terminated text.
  virtual void FindTypes(const char* word, char* types, int capacity, int reserved) = 0;
  // CreateLemma (stem, type number, subtype, lemmas, capacity, second,
  // second capacity, reserved): writes the lemma candidates into `lemmas` as
  // NUL-terminated text; `second` is never read.
  virtual void CreateLemma(const char* stem, int type_number, const char* subtype, char* lemmas,
                           int lemmas_capacity, char* second, int second_capacity,
                           int reserved) = 0;
};

// The buffers CreateLemma is called with: 256 bytes each, capacity 250 for
// both outputs. The outputs are not cleared between calls; they start zeroed
// so that a service that writes nothing leaves an empty answer.
inline constexpr size_t kLemmaBufferSize = 256;
inline constexpr int kLemmaCapacity = 250;
// The longest stem the 256-byte stem buffer holds with its NUL.
inline constexpr size_t kMaxStemLength = kLemmaBufferSize - 1;

struct LemmaBuffers {
  std::array<char, kLemmaBufferSize> stem{};
  std::array<char, kLemmaBufferSize> subtype{};
  std::array<char, kLemmaBufferSize> lemmas{};
  std::array<char, kLemmaBufferSize> second{};
};

// Asks the lemma service for the candidates of `stem` under (`type_number`,
// `subtype`) and answers its text up to the first NUL, at most 256 bytes.
// A stem longer than kMaxStemLength does not fit the stem buffer: the
// service is not asked and the answer is empty (no candidate), rather than
// asking about a stem cut short. A subtype is at most 3 characters.
std::string create_lemma_candidates(OutsideServices& services, LemmaBuffers& buffers,
                                    std::string_view stem, int type_number,
                                    std::string_view subtype);

}  // namespace sanvik

#endif  // ANALYSER_OUTSIDE_SERVICES_H_
