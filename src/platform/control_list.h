// A form's list of its controls: each by its name and kind, with the events it takes bound to
// the form's handlers (Command1_Click, List4_DblClick). The list is made once, where the form
// is built, and is all that a view needs to show the form and to turn a person's actions into
// the handlers' calls.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/control.h"
#include "platform/controls.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/option_group.h"

namespace jelt::platform {

// The kinds, in the order of ControlRef's alternatives.
enum class ControlKind {
  kLabel,
  kButton,
  kTextBox,
  kListBox,
  kFileList,
  kDirList,
  kOptionGroup,
  kMenu,
};

using ControlRef =
    std::variant<Label*, Button*, TextBox*, ListBox*, FileList*, DirList*, OptionGroup*, Menu*>;

// An event and the handler it runs. A handler that needs nothing of what the event carries
// may leave the arguments out.
struct EventBinding {
  template <typename Handler>
  EventBinding(Event bound_event, Handler handler) : event(bound_event) {
    if constexpr (std::is_invocable_v<Handler&, const EventArgs&>) {
      run = std::move(handler);
    } else {
      run = [handler = std::move(handler)](const EventArgs&) { handler(); };
    }
  }

  Event event;
  std::function<void(const EventArgs&)> run;
};

struct ListedControl {
  std::string name;
  ControlRef control;
  std::vector<EventBinding> events = {};

  ControlKind Kind() const { return static_cast<ControlKind>(control.index()); }
  // The handler bound to the event; null when the control does not take it.
  const EventBinding* Binding(Event event) const;
  // False for a greyed label or button, which ignores clicks; other kinds are always enabled.
  bool Enabled() const;
  Control& AsControl() const;
};

}  // namespace jelt::platform
