#pragma once

#include "host/effect.h"

// Points the effect's input record at the host's callbacks and suites.
void InstallCallbacks(Effect& effect);

// Suites are acquired without saying for which effect; this is the one whose command is running.
extern Effect* gCommandedEffect;
