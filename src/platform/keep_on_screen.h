// Sliding a window that was dragged partly off the screen back onto it, then against any
// edge it ended within 400 twips of. The program's own windows share it after a drag.
#pragma once

#include "platform/event_loop.h"
#include "platform/form.h"
#include "platform/ui_host.h"

namespace jelt::platform {

// It glides in steps of 10 twips, handling the events that are due before each step, and is
// set exactly in place after each run of steps; the view is told where it ends, once.
void KeepOnScreen(UiHost& ui, EventLoop& loop, Form& form);

}  // namespace jelt::platform
