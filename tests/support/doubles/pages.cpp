// The heap in place of pages: the address sanitizer then guards every buffer to the byte.

#include "platform/pages.h"

#include <cstdlib>

#include "tests/support/ledger.h"

Ledger gLedger;

void OpenLedger(void*) { gLedger = {}; }

void* AllocatePages(size_t bytes) {
  void* pages = gLedger.Admit(bytes) ? std::calloc(bytes, 1) : nullptr;
  gLedger.pagesOut += pages != nullptr;
  return pages;
}

void FreePages(void* pages) {
  --gLedger.pagesOut;
  std::free(pages);
}
