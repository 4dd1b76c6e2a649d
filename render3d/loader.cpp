/*
 * Keeps at most one rasteriser library loaded, with its module and entry point in two globals that
 * are set and cleared together.
 */
#include "render3d/loader.h"

#include <windows.h>

#include <algorithm>

HINSTANCE gRasteriserModule = nullptr;
RasterSceneProc gRasterSceneProc = nullptr;

RasterSceneProc LoadRasteriser(std::span<char> folder) {
  constexpr char kLibraryName[] = "Prismel.dll";
  const auto end = std::ranges::find(folder, '\0');
  // The name needs 12 characters with its terminator. A folder without a terminator leaves no room
  // and is refused too.
  if (folder.end() - end < std::ssize(kLibraryName)) return nullptr;
  std::ranges::copy(kLibraryName, end);

  const HINSTANCE module = LoadLibraryA(folder.data());
  if (!module) return nullptr;
  // The old library goes only after the new one has loaded, so a failed load leaves the old one in
  // use.
  UnloadRasteriser();
  gRasteriserModule = module;
  gRasterSceneProc =
      reinterpret_cast<RasterSceneProc>(reinterpret_cast<void*>(GetProcAddress(module, "__RasterScene")));
  return gRasterSceneProc;
}

void UnloadRasteriser() {
  if (gRasteriserModule) FreeLibrary(gRasteriserModule);
  gRasteriserModule = nullptr;
  gRasterSceneProc = nullptr;
}
