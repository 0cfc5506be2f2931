// What every control of the window toolkit shares: its link to the form that lists it. Through
// that link a control says that its value changed, so that a view can draw it anew, and raises
// its events (a list's Click when its selection is set), which the form hands to the handler
// its list binds to them. A control that no form lists has no link, and a change then costs it
// one check.
#pragma once

#include <cstddef>
#include <utility>

namespace jelt::platform {

// The events a control can take, as the toolkit names them.
enum class Event { kClick, kDblClick, kMouseDown, kKeyPress, kChange };

enum class MouseButton { kNone, kLeft, kRight, kMiddle };

// What an event carries besides its kind.
struct EventArgs {
  // The option of a group or the item of a list that the event is about; -1 for none.
  int index = -1;
  // The button of a MouseDown.
  MouseButton button = MouseButton::kNone;
  // The character of a KeyPress.
  char key = 0;
};

// The form's side of the link; `slot` is the control's place in the form's list.
class ControlOwner {
 public:
  virtual void ControlChanged(std::size_t slot) = 0;
  virtual void ControlEvent(std::size_t slot, Event event, const EventArgs& args) = 0;

 protected:
  ~ControlOwner() = default;
};

class Control {
 public:
  Control() = default;
  // The form's list points at its controls where they stand.
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

 protected:
  ~Control() = default;

  void Changed() const {
    if (owner_ != nullptr) owner_->ControlChanged(slot_);
  }
  // Takes a value, and tells the form when it differs from the one held.
  template <typename T, typename U>
  void Assign(T& held, U&& value) {
    if (held == value) return;
    held = std::forward<U>(value);
    Changed();
  }
  void Raise(Event event, const EventArgs& args = {}) const {
    if (owner_ != nullptr) owner_->ControlEvent(slot_, event, args);
  }

 private:
  friend class Form;

  ControlOwner* owner_ = nullptr;
  std::size_t slot_ = 0;
};

}  // namespace jelt::platform
