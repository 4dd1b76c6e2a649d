// How the 3D effects lay their scales into textures. Ticks start at a body's edge and point inwards.
#pragma once

#include "effects3d/groups.h"

// A straight scale that is to be laid along an edge.
struct EdgeScale {
  float startValue;
  float spacing;  // Pixels between ticks at full resolution.
  float divisionValue;
  float offsetLeft, offsetRight;  // Percent of the texture's width. The first tick is at the right.
};

// Ticks rise from `baseline` into a band `room` pixels high.
StraightScaleSettings MakeEdgeScale(const RulerStyle& style, const EdgeScale& scale, float baseline,
                                    float room);

// A flat band that runs on down a bevel.
struct BevelledBand {
  float length, width, thickness;
  float bevel;         // Percent of the width.
  float offsetHeight;  // How far the scale is moved outwards, in percent of the bevel's slope.
};

// The band unfolded, with the scale along the bevel's lower edge.
ScaleTexture MakeBandTexture(const RulerStyle& style, const EdgeScale& scale, const BevelledBand& band);

// A dial about the middle of a texture `textureWidth` wide, with ticks in a ring `room` pixels wide.
// Its `centerY`, its arc and its divisions are left to the caller.
RingScaleSettings MakeRimScale(const RulerStyle& style, int textureWidth, float room, float radiusOffset);
