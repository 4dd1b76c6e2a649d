// Events for an effect's custom control, as the Effect Controls window sends them.
#pragma once

#include "host/effect.h"

struct ControlEvent {
  int type = PF_Event_IDLE;
  int x = 0, y = 0;  // Of the cursor; for a draw event, of the control's corner.
  void* deviceContext = nullptr;
  int param = 1;
  int window = PF_Window_EFFECT;
  int flags = 0;
};

void SendEvent(Effect& effect, const ControlEvent& event);
