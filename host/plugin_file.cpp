/*
 * Loads a plug-in's DLL, parses the PiPL resource inside it and looks up the function that the
 * PiPL names as its entry point. A failure on the way surfaces as one HostError that starts with
 * the path.
 */
#include "host/plugin_file.h"

#include <windows.h>

#include "host/error.h"

namespace {

constexpr int kPiplId = 16000;

std::string_view PiplBytes(HMODULE module) {
  const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(kPiplId), "PiPL");
  if (!resource) throw HostError("it has no PiPL");
  // The view points into the loaded module, so it must not outlive it.
  return {static_cast<const char*>(LockResource(LoadResource(module, resource))),
          SizeofResource(module, resource)};
}

}  // namespace

PluginFile LoadPluginFile(const std::filesystem::path& path) try {
  // Keeps Windows from halting the process with a message box; the load just fails instead.
  SetErrorMode(SEM_FAILCRITICALERRORS);
  // The altered search path is defined only for absolute paths, and LoadLibraryExW wants
  // backslashes.
  std::filesystem::path exact = std::filesystem::absolute(path).make_preferred();
  if (!exact.has_extension()) exact += ".";  // Or Windows would add ".dll".
  // The altered search path finds Prismel.dll beside the plug-in.
  const HMODULE module = LoadLibraryExW(exact.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!module) {
    throw HostError(GetLastError() == ERROR_MOD_NOT_FOUND ? "it or a DLL that it needs is missing"
                                                          : "it is not a 32-bit Windows DLL");
  }
  PluginFile file;
  // Owned before anything below can throw, so that a failure unloads the DLL.
  file.module = {module, FreeLibrary};
  file.pipl = ParsePipl(PiplBytes(module));
  file.main = reinterpret_cast<EntryPoint*>(
      reinterpret_cast<void*>(GetProcAddress(module, file.pipl.entryPoint.c_str())));
  if (!file.main) throw HostError("it doesn't export \"" + file.pipl.entryPoint + "\"");
  return file;
} catch (const HostError& error) {
  throw HostError("can't load the plug-in " + path.string() + ": " + error.what());
}
