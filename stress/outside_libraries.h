// The outside functions quolder calls: `syllabify` and `deleteResults` of
// netsegmenta, `FindTypes` of netkindscan. The engine reaches them through
// this interface so that tests can hand it syllabifications and type strings
// of their own; the shared library binds it to the real functions
// (outside_binding.cc).
#ifndef STRESS_OUTSIDE_LIBRARIES_H_
#define STRESS_OUTSIDE_LIBRARIES_H_

#include "outside/netsegmenta/netsegmenta.h"

namespace quolder {

class OutsideLibraries {
 public:
  virtual ~OutsideLibraries() = default;

  // netsegmenta: the syllabifications of `word` (at most 255 bytes and a
  // NUL), a list to be handed back to DeleteResults; null for none.
  virtual syllabifyResult* Syllabify(const char* word) = 0;
  virtual void DeleteResults(syllabifyResult* head) = 0;

  // netkindscan: the type string of `word` as NUL-terminated text in
  // `types`, at most `capacity` bytes with the NUL.
  virtual void FindTypes(const char* word, char* types, int capacity, int flags) = 0;
};

}  // namespace quolder

#endif  // STRESS_OUTSIDE_LIBRARIES_H_
