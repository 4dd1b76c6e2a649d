// Lines and arcs, drawn into the renderer's target. Widths are reaches, as in scale/plot.h.
#pragma once

#include "platform/color.h"
#include "scale/plot.h"

// Anti-aliased with round caps in high quality; one aliased pixel wide in draft.
void DrawThickLine(UnitColor color, Point from, Point to, float width);
void DrawTaperedLine(UnitColor color, Point from, Point to, float fromWidth, float toWidth);

// A line of gLineWidth, with x and y exchanged on request.
void DrawLineSwapped(Point from, Point to, bool swapAxes, UnitColor color);

// Angles are radians from 0 to 2 pi, clockwise on the screen from +x. Equal angles mean a full circle.
struct Arc {
  float angle1, angle2;
  bool wraps;  // The arc passes through angle 0.
};

// Anti-aliased in both qualities.
void DrawArcBand(UnitColor color, Point center, float radius, const Arc& arc, float width);
