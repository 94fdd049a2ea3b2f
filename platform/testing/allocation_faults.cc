// The replaced operator new behind allocation_faults.h.
#include "platform/testing/allocation_faults.h"

#include <dlfcn.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Allocations still to let through before the failure; negative: unarmed.
long allocations_left = -1;
bool failure_happened = false;

using OperatorNew = void* (*)(std::size_t);

// The operator new this one stands in for: the next definition after the
// test program's own.
OperatorNew NextOperatorNew() {
  static const OperatorNew next = [] {
    void* found = dlsym(RTLD_NEXT, "_Znwm");
    if (found == nullptr) std::abort();
    return reinterpret_cast<OperatorNew>(found);
  }();
  return next;
}

}  // namespace

void* operator new(std::size_t size) {
  if (allocations_left >= 0 && allocations_left-- == 0) {
    failure_happened = true;
    throw std::bad_alloc();
  }
  return NextOperatorNew()(size);
}

namespace platform::testing {

void FailAllocationAfter(long count) {
  failure_happened = false;
  allocations_left = count;
}

bool StopFailingAllocations() {
  allocations_left = -1;
  return failure_happened;
}

}  // namespace platform::testing
