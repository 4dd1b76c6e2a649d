// The real plug-ins' resources and windows. The dialog needs a display.

#include <windows.h>

#include <cstring>

#include "host/events.h"
#include "platform/handles.h"
#include "tests/support/imports.h"
#include "tests/support/ledger.h"
#include "tests/support/plugins.h"
#include "web_address.h"

namespace {

constexpr int kLeft = 20;
constexpr int kTop = 7;
constexpr int kScreenWidth = 520;
constexpr int kScreenHeight = 100;

struct ShellCall {
  HWND owner;
  std::string verb, file;

  bool operator==(const ShellCall&) const = default;
};
std::vector<ShellCall> gShellCalls;

HINSTANCE WINAPI RecordShellCall(HWND owner, const char* verb, const char* file, const char* arguments,
                                 const char* folder, int show) {
  EXPECT_TRUE(!arguments && !folder && show == SW_SHOW);
  gShellCalls.push_back({owner, verb, file});
  return nullptr;
}

// A plug-in with a screen of its own, whose calls to the shell are only recorded.
struct Panel {
  std::unique_ptr<Effect> effect;
  MemoryContext screen;
  uint32_t* pixels = nullptr;

  explicit Panel(const std::string& name = "TVXDovex") : effect(Apply(name)) {
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof info.bmiHeader, kScreenWidth, -kScreenHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    screen.dc.reset(CreateCompatibleDC(nullptr));
    screen.bitmap.reset(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels), nullptr, 0));
    SelectObject(screen.dc.get(), screen.bitmap.get());
    effect->mainWindow =
        CreateWindowA("STATIC", "host", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
    gShellCalls.clear();
    ReplaceImport(Module(), "ShellExecuteA", RecordShellCall);
  }
  ~Panel() { DestroyWindow(MainWindow()); }

  HMODULE Module() const { return static_cast<HMODULE>(effect->file.module.get()); }
  HWND MainWindow() const { return static_cast<HWND>(effect->mainWindow); }

  // Positions are from the banner's corner. Returns whether anything was drawn on a cleared screen.
  bool Send(ControlEvent event) {
    std::fill_n(pixels, kScreenWidth * kScreenHeight, 0);
    event.x += kLeft;
    event.y += kTop;
    event.deviceContext = screen.dc.get();
    SendEvent(*effect, event);
    GdiFlush();
    return std::any_of(pixels, pixels + kScreenWidth * kScreenHeight,
                       [](uint32_t pixel) { return pixel != 0; });
  }

  const void* Resource(const char* type, int id) const {
    return LockResource(LoadResource(Module(), FindResourceExA(Module(), type, MAKEINTRESOURCEA(id), 1033)));
  }

  bool Shows(int id, int left, int top, Size size) const {
    const auto* header = static_cast<const BITMAPINFOHEADER*>(Resource(RT_BITMAP, id));
    if (header->biWidth != size.width || header->biHeight != size.height || header->biBitCount != 24)
      return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(header) + header->biSize;
    for (int y = size.height - 1; y >= 0; --y) {
      for (int x = 0; x < size.width; ++x, bytes += 3) {
        if (std::memcmp(&pixels[(kTop + top + y) * kScreenWidth + kLeft + left + x], bytes, 3) != 0)
          return false;
      }
    }
    return true;
  }

  bool ShowsButtons(bool helpHot, bool aboutHot) const {
    return Shows(helpHot ? 782 : 783, 150, 10, {80, 44}) && Shows(aboutHot ? 780 : 781, 236, 9, {80, 44});
  }
};

TEST(Pipl, IsExactToTheByte) {
  using namespace std::string_literals;
  const std::string names[] = {"\6Markal\0"s,
                               "\13Markal Ring"s,
                               "\11Markal 3D\0\0"s,
                               "\16Markal 3D Ring\0"s,
                               "\24Markal 3D Protractor\0\0\0"s,
                               "\22Markal 3D Triangle\0"s};
  const auto property = [](const std::string& key, const std::string& data) {
    return "MIB8" + key + "\0\0\0\0"s + char(data.size()) + "\0\0\0"s + data;
  };
  for (size_t i = 0; i < kAllPlugins.size(); ++i) {
    const std::string expected = "\1\0\0\0\0\0\13\0\0\0"s + property("dnik", "TKFe") +
                                 property("eman", names[i]) + property("gtac", "\15Tavrix Effect\0\0"s) +
                                 property("68xw", "main\0\0\0\0"s) + property("RVPe", "\2\0\0\0"s) +
                                 property("RVSe", "\14\0\5\0"s) + property("REVe", "\0\6\10\0"s) +
                                 property("FNIe", "\0\0"s) + "\0\0"s + property("OLGe", "\x54\x84\0\6"s) +
                                 property("ANMe", names[i]) + property("LFea", "\0\0\0\0"s);
    const Panel panel(kAllPlugins[i]);
    const DWORD size =
        SizeofResource(panel.Module(), FindResourceA(panel.Module(), MAKEINTRESOURCEA(16000), "PiPL"));
    EXPECT_EQ(std::string(static_cast<const char*>(panel.Resource("PiPL", 16000)), size), expected);
  }
}

TEST(Banner, IsDrawnWithItsButtonsPaintedIn) {
  for (const std::string& name : kAllPlugins) {
    Panel panel(name);
    OpenLedger(panel.Module());
    panel.Send({PF_Event_DRAW});
    EXPECT_TRUE(panel.Shows(779, 0, 0, {360, 60})) << name;
    EXPECT_TRUE(panel.ShowsButtons(false, false)) << name;
    EXPECT_FALSE(panel.ShowsButtons(true, false) || panel.ShowsButtons(false, true)) << name;
    EXPECT_EQ(panel.pixels[kTop * kScreenWidth + kLeft + 360], 0u);
    panel.Send({PF_Event_ADJUST_CURSOR, 160, 20});
    EXPECT_EQ(gLedger.objectsTaken, 6);
    EXPECT_EQ(gLedger.objectsOut, 0);
  }
}

TEST(Banner, ButtonsLightUpWithinTheirHitAreas) {
  Panel panel;
  panel.Send({PF_Event_DRAW});
  const int cases[][4] = {{150, 10, 1, 0}, {230, 44, 1, 0}, {149, 20, 0, 0}, {231, 20, 0, 0},
                          {150, 45, 0, 0}, {150, 9, 0, 0},  {236, 10, 0, 1}, {316, 44, 0, 1},
                          {235, 20, 0, 0}, {317, 20, 0, 0}, {300, 9, 0, 0},  {300, 45, 0, 0}};
  for (const auto& [x, y, help, about] : cases) {
    panel.Send({PF_Event_ADJUST_CURSOR, x, y});
    EXPECT_TRUE(panel.ShowsButtons(help, about)) << x << "," << y;
  }
}

TEST(Banner, StaysAwayWhenSuppressedCollapsedOrElsewhere) {
  Panel panel;
  const ControlEvent hover = {PF_Event_ADJUST_CURSOR, 160, 20};
  EXPECT_FALSE(panel.Send({.type = PF_Event_DRAW, .param = 2}));
  EXPECT_FALSE(panel.Send({.type = PF_Event_DRAW, .window = PF_Window_COMP}));
  EXPECT_FALSE(panel.Send({PF_Event_IDLE}));
  EXPECT_FALSE(panel.Send(hover));
  EXPECT_TRUE(panel.Send({PF_Event_DRAW}));
  EXPECT_TRUE(panel.Send(hover));
  EXPECT_FALSE(panel.Send({.type = PF_Event_ADJUST_CURSOR, .window = PF_Window_LAYER}));
  EXPECT_FALSE(panel.Send({.type = PF_Event_DRAW, .flags = PF_EI_DONT_DRAW}));
  EXPECT_FALSE(panel.Send(hover));
  EXPECT_TRUE(panel.Send({PF_Event_DRAW}));
  panel.effect->params[1].flags = PF_ParamFlag_COLLAPSE_TWIRLY;
  EXPECT_FALSE(panel.Send(hover));

  panel.Send({PF_Event_DO_CLICK, 200, 70});
  panel.Send({.type = PF_Event_DO_CLICK, .x = 200, .y = 20, .window = PF_Window_COMP});
  EXPECT_TRUE(gShellCalls.empty());
  panel.Send({PF_Event_DO_CLICK, 200, 20});
  ASSERT_EQ(gShellCalls.size(), 1u);
  EXPECT_TRUE(std::filesystem::equivalent(gShellCalls[0].file, DIST_FOLDER "/TVXMarkalAE.chm"))
      << gShellCalls[0].file;
}

std::string gPretendedPath;

DWORD WINAPI PretendModulePath(HMODULE, char* path, DWORD size) {
  path[gPretendedPath.copy(path, size - 1)] = '\0';
  return std::min<DWORD>(gPretendedPath.size(), size);
}

TEST(Help, LiesBesideThePlugInWhateverItsName) {
  Panel panel;
  panel.Send({PF_Event_DRAW});
  ReplaceImport(panel.Module(), "GetModuleFileNameA", PretendModulePath);
  const auto folder = [](int length) { return "C:\\" + std::string(length - 4, 'x') + "\\"; };
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Plug-ins\\Renamed by the user.AEX", "C:\\Plug-ins\\TVXMarkalAE.chm"},
      {"C:\\a", "C:\\TVXMarkalAE.chm"},
      {folder(1008) + "a.AEX", folder(1008) + "TVXMarkalAE.chm"},
      {folder(1009) + "a.AEX", ""},
      {"C:\\" + std::string(1100, 'x') + "\\a.AEX", ""},
      {"", ""},
  };
  for (const auto& [module, help] : cases) {
    gPretendedPath = module;
    gShellCalls.clear();
    panel.Send({PF_Event_DO_CLICK, 160, 20});
    const std::vector<ShellCall> expected(!help.empty(), {panel.MainWindow(), "open", help});
    EXPECT_TRUE(gShellCalls == expected) << module.size();
  }
}

HWND gDialogOwner;
int gDialogsClosed;

// Runs in the dialog's own message loop.
void CALLBACK UseDialog(HWND, UINT, UINT_PTR, DWORD) {
  const HWND dialog = FindWindowA(nullptr, "About Markal");
  if (!dialog || !IsWindowVisible(dialog)) return;
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), gDialogOwner);
  EXPECT_FALSE(IsWindowEnabled(gDialogOwner));
  BITMAP picture = {};
  const LRESULT bitmap =
      SendMessageA(FindWindowExA(dialog, nullptr, "Static", nullptr), STM_GETIMAGE, IMAGE_BITMAP, 0);
  GetObjectA(reinterpret_cast<HBITMAP>(bitmap), sizeof picture, &picture);
  EXPECT_TRUE(picture.bmWidth == 480 && picture.bmHeight == 320);

  gShellCalls.clear();
  SendMessageA(dialog, WM_COMMAND, 7774, 0);
  EXPECT_TRUE((gShellCalls == std::vector<ShellCall>{{dialog, "open", kWebAddress}}));
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_SETFOCUS), 0);
  EXPECT_TRUE(IsWindowVisible(dialog));
  SendMessageA(dialog, WM_COMMAND, ++gDialogsClosed % 2 ? IDCANCEL : IDOK, 0);
}

TEST(About, OpensFromTheCommandAndTheButtonAndCloses) {
  Panel panel("TVXDovex3DRing");
  gDialogOwner = panel.MainWindow();
  ASSERT_TRUE(gDialogOwner) << "needs a display";
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, UseDialog);
  EXPECT_EQ(Send(*panel.effect, PF_Cmd_ABOUT), 0);
  panel.Send({PF_Event_DRAW});
  panel.Send({PF_Event_DO_CLICK, 300, 30});
  KillTimer(nullptr, timer);
  EXPECT_EQ(gDialogsClosed, 2);
  EXPECT_FALSE(FindWindowA(nullptr, "About Markal"));
}

}  // namespace
