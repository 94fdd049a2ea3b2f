// Binds the outside-service interface (outside_services.h) to the two
// shared libraries the analyser is linked against: kindscan's FindTypes and
// Stems' CreateLemma. Only the shared library's export layer (exports.cc)
// includes this, so the engine and its tests never need the libraries.
#ifndef ANALYSER_OUTSIDE_BINDING_H_
#define ANALYSER_OUTSIDE_BINDING_H_

#include "analyser/outside_services.h"
#include "outside/kindscan/kindscan.h"
#include "outside/stems/stems.h"

namespace sanvik {

class OutsideLibraries : public OutsideServices {
 public:
  void FindTypes(const char* word, char* types, int capacity, int reserved) override {
    ::FindTypes(word, types, capacity, reserved);
  }
  void CreateLemma(const char* stem, int type_number, const char* subtype, char* lemmas,
                   int lemmas_capacity, char* second, int second_capacity,
                   int reserved) override {
    ::CreateLemma(stem, type_number, subtype, lemmas, lemmas_capacity, second, second_capacity,
                  reserved);
  }
};

}  // namespace sanvik

#endif  // ANALYSER_OUTSIDE_BINDING_H_
