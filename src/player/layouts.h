// The layouts of the player's windows (platform/form_layout.h).
#pragma once

#include "platform/form_layout.h"

namespace jelt::player {

const platform::FormLayout& DirectoryChooserLayout();
const platform::FormLayout& PlayListWindowLayout();
const platform::FormLayout& MiniControlsLayout();

}  // namespace jelt::player
