#pragma once

#include "host/effect.h"

// Shows the effect's custom control in a window, until that is closed.
void RunPanel(Effect& effect);
