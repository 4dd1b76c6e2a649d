// Windows handles and their owners, for files that pass them on without calling Windows themselves.
#pragma once

#include <memory>

using HBITMAP = struct HBITMAP__*;
using HDC = struct HDC__*;
using HFONT = struct HFONT__*;
using HINSTANCE = struct HINSTANCE__*;
using HWND = struct HWND__*;

struct GdiDeleter {
  void operator()(HBITMAP bitmap) const;
  void operator()(HDC memoryContext) const;
  void operator()(HFONT font) const;
};

using OwnedBitmap = std::unique_ptr<HBITMAP__, GdiDeleter>;
using OwnedFont = std::unique_ptr<HFONT__, GdiDeleter>;

// A memory device context and the bitmap selected into it. Windows won't delete a bitmap that is still
// selected, so the context is declared last and goes first.
struct MemoryContext {
  OwnedBitmap bitmap;
  std::unique_ptr<HDC__, GdiDeleter> dc;
};
