#pragma once

#include "platform/color.h"
#include "platform/handles.h"
#include "scale/plot.h"

// Draws one character, turned about the centre of its box by `angle` degrees clockwise. The left edge of the
// turned box stands at `anchor.x`, and the baseline lies `baselineOffset` - 5 pixels below `anchor.y`.
// In high quality the font must be kGlyphSupersample times the size wanted.
// False when no outline could be had. Nothing is kept from one character to the next.
bool DrawGlyph(HFONT font, char character, ByteColor color, const ScaleTarget& target, int baselineOffset,
               Point anchor, float angle);
