// Counts the pages and GDI objects that are taken and given back, and makes a chosen allocation fail.
// Under Wine it sits in a module's import table; in the native build the doubles keep it.
#pragma once

#include <algorithm>
#include <cstddef>

struct Ledger {
  int pagesTaken = 0;
  int pagesOut = 0;
  size_t largestBytes = 0;
  int objectsTaken = 0;
  int objectsOut = 0;
  int failingAllocation = 0;  // Counted from 1; none at 0.

  // False when this allocation is to fail.
  bool Admit(size_t bytes) {
    largestBytes = std::max(largestBytes, bytes);
    return ++pagesTaken != failingAllocation;
  }

  template <class Handle>
  Handle Take(Handle object) {
    objectsTaken += object != nullptr;
    objectsOut += object != nullptr;
    return object;
  }
};

extern Ledger gLedger;

// Starts a new ledger for what a loaded plug-in does, or with null, for the test program itself.
void OpenLedger(void* module = nullptr);
