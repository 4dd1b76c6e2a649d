/*
 * Shows an effect's custom control in a window and passes painting, mouse moves and clicks on to
 * the plug-in. RunPanel stores the effect in gEffect, where PanelProc finds it, and runs the
 * message loop. If an event throws, Forward keeps the exception in gFailure and ends the loop, and
 * RunPanel throws it again outside the window procedure.
 */
#include "host/panel.h"

#include <windows.h>

#include <windowsx.h>

#include "host/error.h"
#include "host/events.h"

namespace {

constexpr int kMargin = 12;
constexpr char kClassName[] = "MarkalPanel";

Effect* gEffect;
std::exception_ptr gFailure;  // Nothing may be thrown through Windows.

void Forward(HWND window, int type, int x, int y) {
  const HDC dc = GetDC(window);
  try {
    SendEvent(*gEffect, {type, x, y, dc});
  } catch (...) {
    gFailure = std::current_exception();
    PostQuitMessage(0);
  }
  ReleaseDC(window, dc);
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_PAINT:
      // This also marks the window as painted; without it Windows would keep sending WM_PAINT. It
      // must precede the draw event, or the background would cover the control.
      DefWindowProcA(window, message, wParam, lParam);  // Erases the background.
      Forward(window, PF_Event_DRAW, kMargin, kMargin);
      return 0;
    case WM_MOUSEMOVE: Forward(window, PF_Event_ADJUST_CURSOR, x, y); return 0;
    case WM_LBUTTONDOWN: Forward(window, PF_Event_DO_CLICK, x, y); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

HWND OpenWindow(const std::string& title, const PF_ParamDef& control) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = PanelProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = kClassName;
  RegisterClassA(&windowClass);

  constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
  // First the client area: a control of 200x50 with its margins takes 224x74. AdjustWindowRect
  // then adds the caption and borders outwards, so left and top turn negative and the size is a
  // difference.
  RECT frame = {0, 0, control.ui_width + 2 * kMargin, control.ui_height + 2 * kMargin};
  AdjustWindowRect(&frame, kStyle, FALSE);
  return CreateWindowA(kClassName, title.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                       frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                       windowClass.hInstance, nullptr);
}

}  // namespace

void RunPanel(Effect& effect) {
  // Parameter 0 is the input layer, so the control has to be the first one declared.
  if (effect.params.size() < 2 || !(effect.params[1].ui_flags & PF_PUI_CONTROL)) {
    throw HostError("\"" + effect.file.pipl.name + "\" has no custom control to show");
  }
  // Must be set before the window exists, as its messages are forwarded to this effect.
  gEffect = &effect;
  effect.mainWindow = OpenWindow(effect.file.pipl.name, effect.params[1]);
  if (!effect.mainWindow) throw HostError("the panel needs a display, and there is none");
  for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;) DispatchMessageA(&message);
  if (gFailure) std::rethrow_exception(gFailure);
}
