/*
 * Turns a ControlEvent into a PF_Cmd_EVENT, fills in the position its type needs, and throws if
 * the plug-in returns an error.
 */
#include "host/events.h"

void SendEvent(Effect& effect, const ControlEvent& event) {
  PF_Context context = {event.window, event.deviceContext};
  // contextH is a pointer to a pointer; both levels are locals, valid until Send returns.
  PF_Context* handle = &context;
  PF_EventExtra extra = {};
  extra.contextH = &handle;
  extra.e_type = event.type;
  extra.effect_win.index = event.param;
  extra.evt_in_flags = event.flags;

  const PF_ParamDef& control = effect.params.at(event.param);
  // PF_Point holds the vertical coordinate first.
  const PF_Point point = {int16_t(event.y), int16_t(event.x)};
  if (event.type == PF_Event_DO_CLICK) extra.u.do_click.screen_point = point;
  if (event.type == PF_Event_ADJUST_CURSOR) extra.u.adjust_cursor.screen_point = point;
  if (event.type == PF_Event_DRAW) {
    extra.u.draw.update_rect = {point.v, point.h, int16_t(event.y + control.ui_height),
                                int16_t(event.x + control.ui_width)};
  }
  Require(effect, Send(effect, PF_Cmd_EVENT, &extra), "an event");
}
