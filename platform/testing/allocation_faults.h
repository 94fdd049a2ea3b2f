// Test helper: an allocation that fails on purpose, to see what code does
// when memory runs out at one particular point.
//
// A test program that links allocation_faults.cc has its global operator
// new replaced, for the shared libraries it loads as well. Unarmed, the
// replacement hands every request on to the operator new it stands in for
// (the C++ runtime's, or a sanitizer's), so nothing else changes; armed, it
// throws std::bad_alloc once, at the chosen allocation.
#ifndef PLATFORM_TESTING_ALLOCATION_FAULTS_H_
#define PLATFORM_TESTING_ALLOCATION_FAULTS_H_

namespace platform::testing {

// Lets `count` more allocations through operator new succeed and makes the
// one after them throw std::bad_alloc.
void FailAllocationAfter(long count);

// Disarms the failure; answers whether it happened since it was armed.
bool StopFailingAllocations();

}  // namespace platform::testing

#endif  // PLATFORM_TESTING_ALLOCATION_FAULTS_H_
