#include "tests/support/ledger.h"

#include <windows.h>

#include "tests/support/imports.h"

Ledger gLedger;

namespace {

// The test program's own imports may be replaced too, so the real functions are looked up.
#define REAL(library, function)          \
  reinterpret_cast<decltype(&function)>( \
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(library), #function)))

void* WINAPI CountedAlloc(void* address, SIZE_T bytes, DWORD type, DWORD protection) {
  void* pages =
      gLedger.Admit(bytes) ? REAL("kernel32", VirtualAlloc)(address, bytes, type, protection) : nullptr;
  gLedger.pagesOut += pages != nullptr;
  return pages;
}

BOOL Counted(BOOL released, int& out) {
  out -= released != FALSE;
  return released;
}

BOOL WINAPI CountedFree(void* pages, SIZE_T bytes, DWORD type) {
  return Counted(REAL("kernel32", VirtualFree)(pages, bytes, type), gLedger.pagesOut);
}

HDC WINAPI CountedCreateDC(HDC dc) { return gLedger.Take(REAL("gdi32", CreateCompatibleDC)(dc)); }

HBITMAP WINAPI CountedCreateBitmap(HDC dc, int width, int height) {
  return gLedger.Take(REAL("gdi32", CreateCompatibleBitmap)(dc, width, height));
}

HBITMAP WINAPI CountedLoadBitmap(HINSTANCE module, const char* name) {
  return gLedger.Take(REAL("user32", LoadBitmapA)(module, name));
}

HFONT WINAPI CountedCreateFont(int a, int b, int c, int d, int e, DWORD f, DWORD g, DWORD h, DWORD i, DWORD j,
                               DWORD k, DWORD l, DWORD m, const char* face) {
  return gLedger.Take(REAL("gdi32", CreateFontA)(a, b, c, d, e, f, g, h, i, j, k, l, m, face));
}

BOOL WINAPI CountedDeleteDC(HDC dc) { return Counted(REAL("gdi32", DeleteDC)(dc), gLedger.objectsOut); }

BOOL WINAPI CountedDeleteObject(HGDIOBJ object) {
  return Counted(REAL("gdi32", DeleteObject)(object), gLedger.objectsOut);
}

}  // namespace

void OpenLedger(void* module) {
  gLedger = {};
  ReplaceImport(module, "VirtualAlloc", CountedAlloc);
  ReplaceImport(module, "VirtualFree", CountedFree);
  ReplaceImport(module, "CreateCompatibleDC", CountedCreateDC);
  ReplaceImport(module, "CreateCompatibleBitmap", CountedCreateBitmap);
  ReplaceImport(module, "LoadBitmapA", CountedLoadBitmap);
  ReplaceImport(module, "CreateFontA", CountedCreateFont);
  ReplaceImport(module, "DeleteDC", CountedDeleteDC);
  ReplaceImport(module, "DeleteObject", CountedDeleteObject);
}
