// The outside libraries as libquolder.so links them (netsegmenta,
// netkindscan). See outside_libraries.h for the interface.
#ifndef STRESS_OUTSIDE_BINDING_H_
#define STRESS_OUTSIDE_BINDING_H_

#include "stress/outside_libraries.h"

namespace quolder {

OutsideLibraries& LinkedOutsideLibraries();

}  // namespace quolder

#endif  // STRESS_OUTSIDE_BINDING_H_
