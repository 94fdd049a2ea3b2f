// Binds the outside-library interface to the linked netsegmenta and
// netkindscan libraries. Part of libquolder.so only; tests use their own
// OutsideLibraries.
#include "outside/netkindscan/netkindscan.h"
#include "outside/netsegmenta/netsegmenta.h"
#include "stress/outside_binding.h"

namespace quolder {

namespace {

class LinkedLibraries final : public OutsideLibraries {
 public:
  syllabifyResult* Syllabify(const char* word) override { return ::syllabify(word); }
  void DeleteResults(syllabifyResult* head) override { ::deleteResults(head); }
  void FindTypes(const char* word, char* types, int capacity, int flags) override {
    ::FindTypes(word, types, capacity, flags);
  }
};

}  // namespace

OutsideLibraries& LinkedOutsideLibraries() {
  static LinkedLibraries libraries;
  return libraries;
}

}  // namespace quolder
