/*
 * Gets zeroed memory from Windows in whole pages and gives it back.
 */
#include "platform/pages.h"

#include <windows.h>

void* AllocatePages(size_t bytes) {
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

// MEM_RELEASE demands a size of 0 and the address that VirtualAlloc returned.
void FreePages(void* pages) { VirtualFree(pages, 0, MEM_RELEASE); }
