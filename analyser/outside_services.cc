// The fixed-buffer call of the lemma service; see outside_services.h.
#include "analyser/outside_services.h"

#include <algorithm>
#include <cstring>

namespace sanvik {

std::string create_lemma_candidates(OutsideServices& services, LemmaBuffers& buffers,
                                    std::string_view stem, int type_number,
                                    std::string_view subtype) {
  // A stem of 255 bytes still fits with its NUL in the 256-byte buffer; at 256 bytes or more the
  // service is not called at all.
  if (stem.size() > kMaxStemLength) return std::string();
  std::memcpy(buffers.stem.data(), stem.data(), stem.size());
  buffers.stem[stem.size()] = '\0';
  // Only the first three characters of the subtype are sent, so "abcd" goes to the service as
  // "abc".
  size_t subtype_length = std::min<size_t>(subtype.size(), 3);
  std::memcpy(buffers.subtype.data(), subtype.data(), subtype_length);
  buffers.subtype[subtype_length] = '\0';
  services.CreateLemma(buffers.stem.data(), type_number, buffers.subtype.data(),
                       buffers.lemmas.data(), kLemmaCapacity, buffers.second.data(),
                       kLemmaCapacity, 0);
  const char* text = buffers.lemmas.data();
  // strnlen stops at 256 bytes, so an output left without a NUL is not read past the end of the
  // buffer.
  return std::string(text, strnlen(text, kLemmaBufferSize));
}

}  // namespace sanvik
