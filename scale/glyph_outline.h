// A character's outline as closed cubic Beziers, in font pixels.
#pragma once

#include "scale/glyph_gdi.h"
#include "scale/plot.h"

struct GlyphOutline {
  char ch = '\0';
  bool hasOutline = false;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;  // Control points included.
  PathPoint* points = nullptr;
  PathPoint* workPoints = nullptr;  // Turned and placed.
  uint8_t* types = nullptr;
  uint8_t* workTypes = nullptr;  // Without the close flags.
  int count = 0;
  Pages<uint8_t> storage;  // Holds the four arrays.
};

// Takes the outline from the font selected in `dc`. False when there is none or memory has run out.
bool ExtractGlyphOutline(char ch, HDC dc, GlyphOutline& outline);

// The box around the outline's box, once that is turned about its centre. Degrees, clockwise on the screen.
Box TurnedGlyphBox(const GlyphOutline& outline, float angle);

// Turns the outline about the centre of its box, shifts it, rounds it to whole pixels and inks it.
void FillGlyphOutline(HDC dc, float angle, GlyphOutline& outline, float dx, float dy);
