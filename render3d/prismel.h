// The exports of Prismel.dll. Its switches are process-wide, so every render sets them anew.
#pragma once

#include "render3d/scene_records.h"

enum RasterDrawMode : uint8_t {
  kRasterDrawModeRough = 0,
  kRasterDrawModeLine = 1,
  kRasterDrawModeWire = 2,
  kRasterDrawModeFlat = 3,
  kRasterDrawModePhong = 6,
};

extern "C" {

void __SetDeep(uint8_t deep);
uint8_t __GetDeep();
void __SetDrawMode(uint8_t mode);
uint8_t __GetDrawMode();
void __SetQuality(uint8_t high);
void __SetUsePhong2(uint8_t on);
void __SetUseMultyRefract(uint8_t on);
void __SetDubleSide(uint8_t on);

// May reorder the triangles, which changes nothing in the picture.
void __Sort(int triangleCount, __Triangle3ds* triangles, const __Point3ds* points);

// Draws the scene over `destination`; glass shows `source`. Both are rows of red, green, blue and straight
// alpha at the depth of __SetDeep, `stride` channels apart.
void __RasterScene(uint8_t* destination, const uint8_t* source, int width, int height, int stride,
                   int pointCount, int triangleCount, const __Triangle3ds* triangles,
                   const __Point3ds* points, int centerX, int centerY, int materialCount,
                   const material3ds* materials, const __Texture* textures, int lightCount,
                   const light3ds* lights, const GlassProp* glass);
}
