/*
 * Does the frame's work with Windows. DllMain stores the module handle, and the bitmaps, the
 * dialog and the path of the help file are then found through it.
 */
#include "frame/window_services.h"

#include <windows.h>

#include <shellapi.h>

#include <cstring>

#include "frame/identity.h"
#include "web_address.h"

HINSTANCE gHInstance;

// Resources must be looked up in this module; a null handle would mean the host's executable.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) gHInstance = module;
  return TRUE;
}

namespace {

constexpr size_t kModulePathSize = 1024;
constexpr char kHelpFileName[] = "TVXMarkalAE.chm";

char gModulePath[kModulePathSize];
char gHelpPath[kModulePathSize];

void OpenInShell(HWND owner, const char* what) {
  ShellExecuteA(owner, "open", what, nullptr, nullptr, SW_SHOW);
}

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND) return message == WM_INITDIALOG || message == WM_DESTROY;
  const int control = LOWORD(wParam);
  // Escape also arrives as IDCANCEL, with a high word of zero, which equals BN_CLICKED, so it
  // closes the dialog too.
  if ((control == IDOK || control == IDCANCEL) && HIWORD(wParam) == BN_CLICKED) {
    EndDialog(dialog, control);
    return FALSE;
  }
  if (control == kAboutWebButton) OpenInShell(dialog, kWebAddress);
  return TRUE;
}

// With its final separator. Steps by characters: in some code pages a trail byte looks like a backslash.
size_t FolderLength(const char* path) {
  // For C:\fx\a.aex the last separator is at index 5, so the result is 6. A path without one gives
  // 0.
  size_t length = 0;
  for (const char* at = path; *at; at = CharNextA(at)) {
    if (*at == '\\' || *at == '/') length = at + 1 - path;
  }
  return length;
}

}  // namespace

HWND HostMainWindow(PF_InData* in_data) {
  HWND window = nullptr;
  in_data->utils->get_platform_data(in_data->effect_ref, PF_PlatData_MAIN_WND, &window);
  return window;
}

// Takes y before x, unlike BitBlt, and copies from the bitmap's top left corner without scaling.
void DrawBitmapResource(HDC dc, int y, int x, int width, int height, int bitmapId) {
  MemoryContext source;
  source.dc.reset(CreateCompatibleDC(dc));
  source.bitmap.reset(LoadBitmapA(gHInstance, MAKEINTRESOURCEA(bitmapId)));
  SelectObject(source.dc.get(), source.bitmap.get());
  BitBlt(dc, x, y, width, height, source.dc.get(), 0, 0, SRCCOPY);
}

PF_Err ShowAboutDialog(PF_InData* in_data, PF_OutData*, PF_ParamDef*[], PF_LayerDef*) {
  DialogBoxParamA(gHInstance, MAKEINTRESOURCEA(kAboutDialog), HostMainWindow(in_data), AboutDialogProc, 0);
  return PF_Err_NONE;
}

void OpenHelpFile(HWND owner) {
  const DWORD length = GetModuleFileNameA(gHInstance, gModulePath, kModulePathSize);
  // A path that doesn't fit is cut and reported with the buffer's full size, hence the upper test.
  if (length == 0 || length >= kModulePathSize) return;
  const size_t folder = FolderLength(gModulePath);
  // Without a folder the shell would look for the file wherever the host happens to be.
  if (folder == 0 || folder + sizeof kHelpFileName > kModulePathSize) return;
  std::memcpy(gHelpPath, gModulePath, folder);
  // The size includes the terminator, so this copy also ends the string. With 16 bytes for the
  // name, the folder may take up to 1008.
  std::memcpy(gHelpPath + folder, kHelpFileName, sizeof kHelpFileName);
  OpenInShell(owner, gHelpPath);
}
