// The ten-slot type cache; see type_cache.h.
#include "analyser/type_cache.h"

#include <cstring>

namespace sanvik {

std::string TypeCache::find_types_cached(std::string_view word, OutsideServices& services) {
  for (const Slot& slot : slots_) {
    if (slot.word == word) return slot.type_string;
  }
  position_ = (position_ + 1) % kSlots;
  std::string key(word);
  services.FindTypes(key.c_str(), buffer_.data(), kCapacity, 0);
  Slot& slot = slots_[position_];
  slot.word = std::move(key);
  slot.type_string.assign(buffer_.data(), strnlen(buffer_.data(), kMaxAnswer));
  return slot.type_string;
}

}  // namespace sanvik
