/*
 * Finds a form's layout by its name among the shell's, player's and tag windows' layouts.
 */
#include <array>

#include "app/layouts.h"
#include "id3tag/layouts.h"
#include "player/layouts.h"

namespace jelt::app {

const platform::FormLayout* FindFormLayout(std::string_view form_name) {
  using Layout = const platform::FormLayout& (*)();
  static constexpr std::array<Layout, 8> kLayouts = {
      Form1Layout,
      player::DirectoryChooserLayout,
      player::PlayListWindowLayout,
      player::MiniControlsLayout,
      CommandListLayout,
      StopBustingLayout,
      id3tag::TagViewerLayout,
      id3tag::TagEditorLayout,
  };
  // Each function returns a static, so the returned address stays valid; an unlisted name such as
  // the menu window's gives null.
  for (const Layout layout : kLayouts) {
    if (layout().form == form_name) return &layout();
  }
  return nullptr;
}

}  // namespace jelt::app
