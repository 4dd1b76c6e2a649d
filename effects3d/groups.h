// The parameters that the four 3D effects share, and their reading into plain records.
#pragma once

#include "effects2d/scale_rows.h"
#include "frame/worlds.h"
#include "render3d/pipeline.h"

// Runs of rows that always stand together. An effect's enumeration takes their members under its own prefix.
#define MARKAL_HEAD_PARAMS(p) p##Input, p##Information, p##RenderingMode
#define MARKAL_PLACEMENT_PARAMS(p)                                                       \
  p##Position, p##Scale, p##RotationX, p##RotationY, p##RotationZ, p##NormalOscillation, \
      p##OscillationFrequency
#define MARKAL_LINE_PARAMS(p) p##LineWidth, p##LineColor, p##LineRelief
#define MARKAL_DIGITS_PARAMS(p) \
  p##Digits, p##DrawDigits, p##DigitsSize, p##DigitsColor, p##DigitsRotation, p##DigitsEnd, p##RulerEnd
#define MARKAL_SURFACE_PARAMS(p)                                                                            \
  p##Material, p##Ambient, p##Diffuse, p##Speculare, p##Shininess, p##Shinstrength, p##SelfIllumination,    \
      p##Transparancy, p##Glass, p##Refraction, p##OpticalCoefficient, p##Aberration, p##TextureReflection, \
      p##ReflectionPercent, p##MaterialEnd, p##Light, p##Multiply, p##LightColor, p##RotateUV, p##RotateWV, \
      p##BackupLight, p##LightEnd, p##CutAlpha

// clang-format off
constexpr auto kHeadRows = Rows(
    Banner(),
    Popup("Rendering Mode", "Rough|Line|Wire|Flat|Phong", kRenderingModePhong));

constexpr auto PlacementRows(double scale, double rotationZ) {
  return Rows(
      CenteredPoint("Position"),
      Slider("Scale", Valid{-1000, 1000}, Shown{10, 150}, scale),
      Angle("Rotation X", 0),
      Angle("Rotation Y", 0),
      Angle("Rotation Z", rotationZ),
      Slider("Normal Oscillation", Valid{-30000, 30000}, Shown{-45, 45}, 0),
      Slider("Oscillation Frequency", Valid{-30000, 30000}, Shown{-100, 100}, 0));
}

constexpr auto kLineRows = Rows(
    kLineWidthRow,
    kLineColorRow,
    Slider("Line Relief", Valid{-10000, 10000}, Shown{-100, 100}, 0));

// The "Digits" group, and the end of the "Ruler" group around it.
constexpr auto DigitsRows(bool rotated) {
  return Rows(kDigitsRows, Checkbox("Digits Rotation", rotated), GroupEnd(), GroupEnd());
}

constexpr auto kSurfaceRows = Rows(
    Group("Material"),
    Color("Ambient", {0, 128, 50}),
    Color("Diffuse", {200, 128, 50}),
    Color("Speculare", {255, 255, 255}),
    Slider("Shininess", Valid{-1000, 1000}, Shown{0, 100}, 15),
    Slider("Shinstrength", Valid{-1000, 1000}, Shown{0, 500}, 100),
    Slider("Self Illumination", Valid{-1000, 1000}, Shown{0, 100}, 0),
    Slider("Transparancy", Valid{0, 100}, Shown{0, 100}, 0),
    Checkbox("Glass", false),
    Slider("Refraction", Valid{-1000, 1000}, Shown{-100, 100}, -50),
    Slider("Optical Coefficient", Valid{-1000, 1000}, Shown{-100, 100}, 15),
    Slider("Aberration", Valid{0, 1000}, Shown{0, 100}, 20),
    Layer("Texture Reflection"),
    Slider("Reflection Percent", Valid{-1000, 1000}, Shown{0, 100}, 100),
    GroupEnd(),
    Group("Light"),
    Slider("Multiply", Valid{-1000, 1000}, Shown{0, 150}, 100),
    Color("Light Color", {255, 255, 255}),
    Angle("Rotate UV", 0),
    Slider("Rotate WV", Valid{-10000, 10000}, Shown{0, 180}, 45),
    Checkbox("Backup Light", true),
    GroupEnd(),
    Checkbox("Cut Alpha", false));
// clang-format on

constexpr ParamRow SizeRow(const char* name, double initial) {
  return Slider(name, Valid{0.001, 1000}, Shown{10, 110}, initial);
}
constexpr ParamRow BevelRow(const char* name, double initial) {
  return Slider(name, Valid{0.001, 1000}, Shown{1, 100}, initial);
}
constexpr ParamRow HeightScaleRow(double initial) {
  return Slider("Height Scale", Valid{0, 300}, Shown{0.1, 200}, initial);
}

constexpr ParamRow kThicknessRow = Slider("Thickness", Valid{0.001, 1000}, Shown{1, 25}, 5);
constexpr ParamRow kInnerRadiusRow = Slider("Radius2", Valid{0, 100}, Shown{1, 99}, 50);
constexpr ParamRow kOffsetHeightRow = Slider("Offset Height ", Valid{-1000, 1000}, Shown{-100, 100}, 0);
constexpr ParamRow kRadiusOffsetRow = Slider("Radius Offset", Valid{-1000, 1000}, Shown{-50, 50}, 0);

// Where an effect keeps the shared rows; for a run, the index of its first.
struct SharedIndices {
  int placement, rulerType, underline, heightScale, line, digits, surface;
};

// The look of a scale, whatever its shape. Sizes are output pixels.
struct RulerStyle {
  TickPattern pattern;
  UnderlineStyle underline;
  float heightScale;  // 1 makes a medium tick span half of the room that there is.
  float lineWidth;
  UnitColor lineColor;
  bool drawDigits;
  float digitSize;
  ByteColor digitColor;
  bool digitRotation;
};

// Both need BeginRender to have run.
SceneSettings ReadScene(PF_ParamDef* params[], const SharedIndices& indices);
RulerStyle ReadRulerStyle(PF_ParamDef* params[], const SharedIndices& indices);
