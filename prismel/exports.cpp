// Prismel: a stand-in for the rasteriser that the 3D effects import.

#include "prismel/tiles.h"

namespace {

uint8_t gDeep = 0;
uint8_t gDrawMode = kRasterDrawModePhong;
uint8_t gQuality = 1;

template <class T>
std::span<T> SpanOf(T* items, int count) {
  return {items, items && count > 0 ? size_t(count) : 0};
}

}  // namespace

void __SetDeep(uint8_t deep) { gDeep = deep; }
uint8_t __GetDeep() { return gDeep; }
void __SetDrawMode(uint8_t mode) { gDrawMode = mode; }
uint8_t __GetDrawMode() { return gDrawMode; }
void __SetQuality(uint8_t high) { gQuality = high; }

// The effects only ever switch these off, which is all that Prismel can do.
void __SetUsePhong2(uint8_t) {}
void __SetUseMultyRefract(uint8_t) {}
void __SetDubleSide(uint8_t) {}

// Depth decides what is seen, so any order will do. Nor could the points be read safely: their number isn't
// told, and no bound on an index follows from the number of triangles.
void __Sort(int, __Triangle3ds*, const __Point3ds*) {}

void __RasterScene(uint8_t* destination, const uint8_t* source, int width, int height, int stride,
                   int pointCount, int triangleCount, const __Triangle3ds* triangles,
                   const __Point3ds* points, int centerX, int centerY, int materialCount,
                   const material3ds* materials, const __Texture* textures, int lightCount,
                   const light3ds* lights, const GlassProp* glass) {
  if (!destination || width <= 0 || stride / 4 < width) return;
  DrawScene({.mode = gDrawMode <= kRasterDrawModeFlat ? RasterDrawMode(gDrawMode) : kRasterDrawModePhong,
             .highQuality = gQuality != 0,
             .deep = gDeep != 0,
             .destination = destination,
             .source = source,
             .width = width,
             .height = height,
             .stride = stride,
             .centerX = centerX,
             .centerY = centerY,
             .points = SpanOf(points, pointCount),
             .triangles = SpanOf(triangles, triangleCount),
             .materials = SpanOf(materials, materialCount),
             .lights = SpanOf(lights, lightCount),
             .textures = textures,
             .glass = glass});
}
