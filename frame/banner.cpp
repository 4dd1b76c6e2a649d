/*
 * Paints the banner and answers the pointer over its two buttons. HandleEvent sorts the host's
 * events; a draw stores the banner's origin and whether it is on the screen, and hover and click
 * measure the pointer against that stored origin. Hover therefore does nothing until a first draw
 * has cleared gBannerSuppressed.
 */
#include "frame/banner.h"

#include "frame/identity.h"
#include "frame/window_services.h"

namespace {

constexpr int kBannerWidth = 360;
constexpr int kBannerHeight = 60;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 44;

// From the banner's origin.
constexpr int kHelpButtonX = 150;
// The Help button spans x 150 to 230 and this one 236 to 316, so no point can hit both.
constexpr int kAboutButtonX = 236;
constexpr int kBannerButtonTop = 10;
constexpr int kAboutButtonDrawTop = 9;
// A coordinate, not a height: rows 10 to 44 count as a hit, for both buttons.
constexpr int kBannerButtonHitBottom = 44;

// `x` serves both drawing and the hit test, while `drawTop` only places the picture.
struct Button {
  int x, drawTop;
  int normalBitmap, hotBitmap;
};

constexpr Button kHelpButton = {kHelpButtonX, kBannerButtonTop, kHelpButtonBitmap, kHelpButtonHotBitmap};
constexpr Button kAboutButton = {kAboutButtonX, kAboutButtonDrawTop, kAboutButtonBitmap,
                                 kAboutButtonHotBitmap};

// Whether the banner is off the screen, so that there are no buttons to light up.
bool gBannerSuppressed = true;
// The origin taken from the latest draw in the effect window, in the coordinates of that window.
int gBannerLeft = 0;
int gBannerTop = 0;

// Bounds are inclusive. With the origin at 20, 100 the point 180, 120 becomes 160, 20, which lies
// on Help and not on About.
bool IsHit(const Button& button, PF_Point point) {
  const int x = point.h - gBannerLeft;
  const int y = point.v - gBannerTop;
  return x >= button.x && x <= button.x + kButtonWidth && y >= kBannerButtonTop &&
         y <= kBannerButtonHitBottom;
}

// Needed because the banner is registered for events of the composition and layer windows too.
bool IsInEffectWindow(const PF_EventExtra* extra) { return (*extra->contextH)->w_type == PF_Window_EFFECT; }

// Stays the host's.
HDC EventContext(PF_InData* in_data, const PF_EventExtra* extra) {
  // Stays null if the host writes nothing, as the call's error is not looked at.
  HDC dc = nullptr;
  in_data->utils->get_device_context(in_data->effect_ref, (*extra->contextH)->cgrafptr, 0, &dc);
  return dc;
}

PF_Err DrawBanner(PF_InData* in_data, PF_OutData*, PF_ParamDef*[], PF_LayerDef*, PF_EventExtra* extra) {
  if (extra->evt_in_flags & PF_EI_DONT_DRAW) {
    gBannerSuppressed = true;
  } else if (IsInEffectWindow(extra)) {
    gBannerSuppressed = false;
    gBannerLeft = extra->u.draw.update_rect.left;
    gBannerTop = extra->u.draw.update_rect.top;
    DrawBitmapResource(EventContext(in_data, extra), gBannerTop, gBannerLeft, kBannerWidth, kBannerHeight,
                       kBannerBitmap);
  }
  return PF_Err_NONE;
}

// Repaints both buttons each time, so that one the pointer has left returns to its normal picture.
// Nothing is painted while the group is collapsed or the banner is off the screen.
PF_Err HandleBannerHover(PF_InData* in_data, PF_OutData*, PF_ParamDef* params[], PF_LayerDef*,
                         PF_EventExtra* extra) {
  const bool collapsed = params[kBannerParam]->flags & PF_ParamFlag_COLLAPSE_TWIRLY;
  if (collapsed || gBannerSuppressed || !IsInEffectWindow(extra)) return PF_Err_NONE;
  const HDC dc = EventContext(in_data, extra);
  for (const Button& button : {kHelpButton, kAboutButton}) {
    const bool hot = IsHit(button, extra->u.adjust_cursor.screen_point);
    DrawBitmapResource(dc, gBannerTop + button.drawTop, gBannerLeft + button.x, kButtonWidth, kButtonHeight,
                       hot ? button.hotBitmap : button.normalBitmap);
  }
  return PF_Err_NONE;
}

PF_Err HandleBannerClick(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[], PF_LayerDef* output,
                         PF_EventExtra* extra) {
  if (!IsInEffectWindow(extra)) return PF_Err_NONE;
  const PF_Point point = extra->u.do_click.screen_point;
  if (IsHit(kHelpButton, point)) OpenHelpFile(HostMainWindow(in_data));
  if (IsHit(kAboutButton, point)) ShowAboutDialog(in_data, out_data, params, output);
  return PF_Err_NONE;
}

}  // namespace

PF_Err HandleEvent(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[], PF_LayerDef* output,
                   PF_EventExtra* extra) {
  if (extra->e_type == PF_Event_DO_CLICK) return HandleBannerClick(in_data, out_data, params, output, extra);
  if (extra->effect_win.index != kBannerParam) return PF_Err_NONE;
  if (extra->e_type == PF_Event_DRAW) return DrawBanner(in_data, out_data, params, output, extra);
  if (extra->e_type == PF_Event_ADJUST_CURSOR)
    return HandleBannerHover(in_data, out_data, params, output, extra);
  return PF_Err_NONE;
}
