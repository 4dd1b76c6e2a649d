// Everything that the frame asks of Windows: its bitmaps, the About dialog and the help. Failures are silent.
#pragma once

#include "platform/handles.h"
#include "platform/host_api.h"

// The plug-in's module, stored by DllMain.
extern HINSTANCE gHInstance;

HWND HostMainWindow(PF_InData* in_data);

void DrawBitmapResource(HDC dc, int y, int x, int width, int height, int bitmapId);

// Modal to the host's main window.
PF_Err ShowAboutDialog(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[], PF_LayerDef* output);

// Opens the help file that lies beside the plug-in.
void OpenHelpFile(HWND owner);
