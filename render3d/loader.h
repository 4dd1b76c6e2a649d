// Loads Prismel at run time. The renders don't need this: they import it by name.
#pragma once

#include <span>

#include "platform/handles.h"
#include "render3d/prismel.h"

using RasterSceneProc = decltype(&__RasterScene);

extern HINSTANCE gRasteriserModule;
extern RasterSceneProc gRasterSceneProc;

// `folder` holds a path that ends in its separator; the library's name is appended in place.
// Null when that doesn't fit, or when there is no such library.
RasterSceneProc LoadRasteriser(std::span<char> folder);

void UnloadRasteriser();
