// The records in which a scene is handed to Prismel. Their layouts are fixed, and unnamed bytes stay zero.
#pragma once

#include <cstddef>
#include <cstdint>

// Positions are output pixels from the frame's centre: x to the right, y downwards, z towards the viewer.
struct __Point3ds {
  float x = 0, y = 0, z = 0;
  uint8_t mapped = 0;  // Whether u and v hold texture coordinates.
  uint8_t reserved13[3] = {};
  float u = 0, v = 0;  // From 0 at the texture's first column and row to 1 at its last.
  uint8_t hasNormal = 0;
  uint8_t reserved25[3] = {};
  float nx = 0, ny = 0, nz = 0;  // Of any length.
};

// (b - a) x (c - a) points out of the body.
struct __Triangle3ds {
  int32_t a = 0, b = 0, c = 0;
  int16_t reserved = 0;
  int16_t materialIndex = 0;
};

struct MaterialMap {
  char name[16] = {};  // Empty when the map is absent.
  float percent = 0;   // Its strength; 1 is full.
  uint8_t reserved20[20] = {};
  float scaleU = 0, scaleV = 0;
  float offsetU = 0, offsetV = 0;
  uint8_t reserved56[208] = {};
};

enum MaterialMapIndex { kMaterialMapTexture = 0, kMaterialMapBump = 3, kMaterialMapReflection = 7 };
constexpr int kMaterialMapCount = 8;

// Colours are red, green and blue from 0 to 1.
struct material3ds {
  char name[20] = {};
  float ambient[3] = {};
  float diffuse[3] = {};
  float specular[3] = {};
  float shininess = 0;
  float shineStrength = 0;
  uint8_t reserved64[4] = {};
  float transparency = 0;  // From 0, solid, to -1, clear.
  uint8_t reserved72[4] = {};
  float selfIllumination = 0;
  uint8_t reserved80[20] = {};
  MaterialMap maps[kMaterialMapCount] = {};
  uint8_t reserved2212[16] = {};
};

struct __Texture {
  uint8_t used = 0;
  uint8_t reserved1[3] = {};
  int32_t width = 0, height = 0;
  const void* pixels = nullptr;  // Packed rows of blue, green, red and straight alpha.
  uint8_t deep = 0;              // 16-bit channels whose full value is 32768.
  uint8_t reserved17[3] = {};
};

// Each material has its own run of slots.
enum TextureSlot { kTextureSlotScale, kTextureSlotReserved, kTextureSlotBump, kTextureSlotReflection };
constexpr int kTextureSlotsPerMaterial = 4;

struct light3ds {
  char name[12] = {};
  float position[3] = {};
  float color[3] = {};
  float multiplier = 0;
  uint8_t reserved40[24] = {};
};

// One for each material.
struct GlassProp {
  uint8_t enabled = 0;
  uint8_t reserved1[3] = {};
  float opticalCoefficient = 0;  // This and the refraction shrink with the resolution.
  float refraction = 0;
  float aberration = 0;
};

// clang-format off
static_assert(sizeof(__Point3ds) == 40 &&
              offsetof(__Point3ds, x) == 0 && offsetof(__Point3ds, y) == 4 && offsetof(__Point3ds, z) == 8 &&
              offsetof(__Point3ds, mapped) == 12 &&
              offsetof(__Point3ds, u) == 16 && offsetof(__Point3ds, v) == 20 &&
              offsetof(__Point3ds, hasNormal) == 24 && offsetof(__Point3ds, nx) == 28 &&
              offsetof(__Point3ds, ny) == 32 && offsetof(__Point3ds, nz) == 36);
static_assert(sizeof(__Triangle3ds) == 16 &&
              offsetof(__Triangle3ds, a) == 0 && offsetof(__Triangle3ds, b) == 4 &&
              offsetof(__Triangle3ds, c) == 8 && offsetof(__Triangle3ds, reserved) == 12 &&
              offsetof(__Triangle3ds, materialIndex) == 14);
static_assert(sizeof(MaterialMap) == 264 &&
              offsetof(MaterialMap, name) == 0 && offsetof(MaterialMap, percent) == 16 &&
              offsetof(MaterialMap, scaleU) == 40 && offsetof(MaterialMap, scaleV) == 44 &&
              offsetof(MaterialMap, offsetU) == 48 && offsetof(MaterialMap, offsetV) == 52);
static_assert(sizeof(material3ds) == 2228 &&
              offsetof(material3ds, name) == 0 && offsetof(material3ds, ambient) == 20 &&
              offsetof(material3ds, diffuse) == 32 && offsetof(material3ds, specular) == 44 &&
              offsetof(material3ds, shininess) == 56 && offsetof(material3ds, shineStrength) == 60 &&
              offsetof(material3ds, transparency) == 68 && offsetof(material3ds, selfIllumination) == 76 &&
              offsetof(material3ds, maps) == 100 && offsetof(material3ds, reserved2212) == 2212);
static_assert(sizeof(light3ds) == 64 &&
              offsetof(light3ds, name) == 0 && offsetof(light3ds, position) == 12 &&
              offsetof(light3ds, color) == 24 && offsetof(light3ds, multiplier) == 36);
static_assert(sizeof(GlassProp) == 16 &&
              offsetof(GlassProp, enabled) == 0 && offsetof(GlassProp, opticalCoefficient) == 4 &&
              offsetof(GlassProp, refraction) == 8 && offsetof(GlassProp, aberration) == 12);
// A 64-bit build is of use only for profiling, and needs no fixed layout.
static_assert(sizeof(void*) != 4 || (sizeof(__Texture) == 20 &&
              offsetof(__Texture, used) == 0 && offsetof(__Texture, width) == 4 &&
              offsetof(__Texture, height) == 8 && offsetof(__Texture, pixels) == 12 &&
              offsetof(__Texture, deep) == 16));
// clang-format on
