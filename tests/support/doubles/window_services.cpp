// The native build has no windows; the banner and the dialog are tested under Wine.

#include "frame/window_services.h"

HWND HostMainWindow(PF_InData*) { return nullptr; }
void DrawBitmapResource(HDC, int, int, int, int, int) {}
PF_Err ShowAboutDialog(PF_InData*, PF_OutData*, PF_ParamDef*[], PF_LayerDef*) { return PF_Err_NONE; }
void OpenHelpFile(HWND) {}
