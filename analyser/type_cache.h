// The type cache: the last ten answers of the type service (FindTypes, see
// outside_services.h), so that the lemma candidates one word proposes again
// and again are asked about once. Ten slots searched from the first, filled
// round a ring; never cleared while the library is loaded.
#ifndef ANALYSER_TYPE_CACHE_H_
#define ANALYSER_TYPE_CACHE_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "analyser/outside_services.h"

namespace sanvik {

class TypeCache {
 public:
  static constexpr int kSlots = 10;
  // FindTypes is called with an 84-byte buffer and the capacity 80; at most
  // 82 bytes of its answer are taken.
  static constexpr size_t kBufferSize = 84;
  static constexpr int kCapacity = 80;
  static constexpr size_t kMaxAnswer = 82;

  // `find_types_cached`: the type string of `word`. The first slot whose word
  // equals `word` answers; otherwise the ring position advances, the service
  // is asked and its answer replaces that slot. The position starts at 0, so
  // the first answer lands in the second slot. Never-used slots hold the
  // empty word with the empty answer, so the empty word is answered from
  // them without a call while one remains.
  std::string find_types_cached(std::string_view word, OutsideServices& services);

 private:
  struct Slot {
    std::string word;
    std::string type_string;
  };
  std::array<Slot, kSlots> slots_;
  int position_ = 0;
  // Not cleared between calls, as the service's contract allows.
  std::array<char, kBufferSize> buffer_{};
};

}  // namespace sanvik

#endif  // ANALYSER_TYPE_CACHE_H_
