#include "platform/ui_host.h"

namespace jelt::platform {

// The action may change the menu or let its form go, so what is kept of the item is taken
// before it runs.
std::string UiHost::PopupMenu(const Menu& menu) {
  const MenuItem* chosen = ChooseFromMenu(menu);
  if (chosen == nullptr || !chosen->CanBeChosen()) return "";
  std::string name = chosen->name;
  const std::function<void()> action = chosen->action;
  if (action) action();
  return name;
}

}  // namespace jelt::platform
