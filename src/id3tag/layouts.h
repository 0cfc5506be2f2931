// The layouts of the tag windows (platform/form_layout.h).
#pragma once

#include "platform/form_layout.h"

namespace jelt::id3tag {

const platform::FormLayout& TagViewerLayout();
const platform::FormLayout& TagEditorLayout();

}  // namespace jelt::id3tag
