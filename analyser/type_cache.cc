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
  // Both texts are made before the slot changes, and moved in without
  // allocating: memory running out here leaves the old pair whole, never a
  // word with another word's type string.
  std::string type_string(buffer_.data(), strnlen(buffer_.data(), kMaxAnswer));
  Slot& slot = slots_[position_];
  slot.word = std::move(key);
  slot.type_string = std::move(type_string);
  return slot.type_string;
}

}  // namespace sanvik
