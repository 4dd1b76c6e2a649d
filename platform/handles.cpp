/*
 * Frees bitmaps and fonts with DeleteObject, but memory contexts with DeleteDC, as GDI requires.
 */
#include "platform/handles.h"

#include <windows.h>

void GdiDeleter::operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
void GdiDeleter::operator()(HDC memoryContext) const { DeleteDC(memoryContext); }
void GdiDeleter::operator()(HFONT font) const { DeleteObject(font); }
