// The layouts of the windows that the application shell owns, and the one place where a view
// finds the layout of any of the program's forms by the form's name.
#pragma once

#include <string_view>

#include "platform/form_layout.h"

namespace jelt::app {

const platform::FormLayout& Form1Layout();
const platform::FormLayout& CommandListLayout();
const platform::FormLayout& StopBustingLayout();

// The layout of the form of that name; null for a form that is never shown (the menu window).
const platform::FormLayout* FindFormLayout(std::string_view form_name);

}  // namespace jelt::app
