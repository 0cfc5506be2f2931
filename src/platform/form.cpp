/*
 * Applies a window's state changes and dispatches its events. Setters skip unchanged values and
 * tell the observer. Glide counts nesting so that only the last glide to end reports the place.
 * Handlers run through Run, which keeps the form alive.
 */
#include "platform/form.h"

namespace jelt::platform {

Form::~Form() {
  if (observer_ != nullptr) observer_->FormGone(*this);
}

void Form::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

void Form::Move(int left, int top) {
  if (left == left_ && top == top_) return;
  left_ = left;
  top_ = top;
  Placed();
}

void Form::Resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Placed();
}

Form::Glide::Glide(Form& form)
    : form_(form), left_(form.left_), top_(form.top_), width_(form.width_), height_(form.height_) {
  // While any glide is under way, Placed sends only FormChanged: each step is drawn, not announced
  // as a placement.
  ++form_.glides_;
}

Form::Glide::~Glide() {
  --form_.glides_;
  const bool moved = form_.left_ != left_ || form_.top_ != top_ || form_.width_ != width_ ||
                     form_.height_ != height_;
  // Compares with the place this glide began at; an inner glide's end stays silent.
  if (moved && form_.glides_ == 0 && form_.observer_ != nullptr) form_.observer_->FormPlaced(form_);
}

void Form::Set(bool& flag, bool value) {
  if (flag == value) return;
  flag = value;
  Changed();
}

const ListedControl* Form::FindControl(std::string_view name) const {
  for (const ListedControl& listed : controls_) {
    if (listed.name == name) return &listed;
  }
  return nullptr;
}

bool Form::Fire(std::string_view control, Event event, const EventArgs& args) {
  const ListedControl* listed = FindControl(control);
  const EventBinding* binding = listed != nullptr ? listed->Binding(event) : nullptr;
  if (binding == nullptr) return false;
  // A greyed control still counts as taking the event, so the caller gets true.
  if (listed->Enabled()) Run(*binding, args);
  return true;
}

bool Form::FireOnWindow(Event event, const EventArgs& args) {
  for (const EventBinding& binding : window_events_) {
    if (binding.event == event) {
      Run(binding, args);
      return true;
    }
  }
  return false;
}

void Form::Unload() {
  if (unload_) unload_();
}

void Form::ListControls(std::vector<ListedControl> controls) {
  controls_ = std::move(controls);
  for (std::size_t slot = 0; slot < controls_.size(); ++slot) {
    Control& control = controls_[slot].AsControl();
    control.owner_ = this;
    // The slot is the control's index, which ControlChanged and ControlEvent use to reach its
    // bindings.
    control.slot_ = slot;
  }
}

void Form::ControlChanged(std::size_t slot) {
  if (observer_ != nullptr) observer_->ControlChanged(*this, slot);
  // The observer hears of the change before the Change handler runs.
  if (const EventBinding* binding = controls_[slot].Binding(Event::kChange)) Run(*binding, {});
}

void Form::ControlEvent(std::size_t slot, Event event, const EventArgs& args) {
  if (const EventBinding* binding = controls_[slot].Binding(event)) Run(*binding, args);
}

void Form::Run(const EventBinding& binding, const EventArgs& args) {
  // Empty when no shared_ptr owns the form; otherwise it holds the form until the handler returns,
  // even if its holder unloads it.
  const std::shared_ptr<Form> keep = weak_from_this().lock();
  binding.run(args);
}

}  // namespace jelt::platform
