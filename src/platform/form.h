// What every window of the program has: a name, a caption, a place on the screen, a state
// (shown, minimised, on top), a load step, and the list of its controls. The forms themselves
// (Form1 ... Form10) own their controls as members, list them once where they are built, and
// bind the events each takes to their handlers (control_event). A form tells its observer,
// the view that shows it, whenever its state or the value of a listed control changes.
//
// A form lists only controls that go when it goes (its own members, or those of a part it
// owns), since each of them then points back at it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/control_list.h"

namespace jelt::platform {

class Form;

class FormObserver {
 public:
  // Something the window shows changed: a value, its state, or its place on the way.
  virtual void FormChanged(const Form& form) = 0;
  // The program or a person put the window at a new place or gave it a new size; a glide
  // (Form::Glide) tells its end once.
  virtual void FormPlaced(const Form& form) = 0;
  // The value of one listed control changed (`slot` is its place in the list); a view that
  // draws each control on its own redraws only that one.
  virtual void ControlChanged(const Form& form, std::size_t slot) {
    (void)slot;
    FormChanged(form);
  }
  // The form is going: the view lets go of it. An observer outlives the forms it follows,
  // or leaves them first (SetObserver(nullptr)).
  virtual void FormGone(const Form& form) { (void)form; }

 protected:
  ~FormObserver() = default;
};

class Form : private ControlOwner, public std::enable_shared_from_this<Form> {
 public:
  explicit Form(std::string name) : name_(std::move(name)) {}
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  const std::string& Name() const { return name_; }
  // The load step: runs once, when the form is loaded.
  virtual void Form_Load() {}
  // What the window shows, as lines of text, for views without a screen of their own.
  virtual std::vector<std::string> Lines() const { return {}; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  // The place on the screen, in twips (15 to a pixel at 96 dots per inch).
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Move(int left, int top);
  void Resize(int width, int height);

  // A window gliding to its place in small steps: each step is drawn, and the place it
  // ends at is told once, when the glide ends (if the window moved at all).
  class Glide {
   public:
    explicit Glide(Form& form);
    Glide(const Glide&) = delete;
    Glide& operator=(const Glide&) = delete;
    ~Glide();

   private:
    Form& form_;
    int left_, top_, width_, height_;
  };

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { Set(visible_, visible); }
  bool Minimised() const { return minimised_; }
  void SetMinimised(bool minimised) { Set(minimised_, minimised); }
  bool Topmost() const { return topmost_; }
  void SetTopmost(bool topmost) { Set(topmost_, topmost); }

  const std::vector<ListedControl>& Controls() const { return controls_; }
  // The listed control of that name; null when there is none.
  const ListedControl* FindControl(std::string_view name) const;
  // The listed control of that name and type; null when there is none.
  template <typename T>
  T* Find(std::string_view name) {
    return Lookup<T>(name);
  }
  template <typename T>
  const T* Find(std::string_view name) const {
    return Lookup<T>(name);
  }
  // The same for a control that the form is known to list; a name it does not list is the
  // caller's mistake, and throws std::logic_error.
  template <typename T>
  T& Get(std::string_view name) {
    return Require<T>(name);
  }
  template <typename T>
  const T& Get(std::string_view name) const {
    return Require<T>(name);
  }

  // A person's action on a control: runs the handler that the control's event is bound to.
  // False when no listed control of that name takes the event; true, and nothing runs, when
  // it takes it but is greyed.
  bool Fire(std::string_view control, Event event, const EventArgs& args = {});
  // A person's action on the window itself, where no control covers it (its background).
  // False when the window does not take the event.
  bool FireOnWindow(Event event, const EventArgs& args = {});

  // One observer at a time; null for none.
  void SetObserver(FormObserver* observer) { observer_ = observer; }

  // Closes the form (the toolkit's "Unload Me"): the holder that loaded it unloads it. A form
  // that no holder loaded, such as the main window, stays.
  void Unload();

 protected:
  // Called once, as the form is built.
  void ListControls(std::vector<ListedControl> controls);
  // The events the window itself takes (Form_MouseDown), bound as its controls' are.
  void ListWindowEvents(std::vector<EventBinding> events) { window_events_ = std::move(events); }

 private:
  friend class FormSlot;

  template <typename T>
  T* Lookup(std::string_view name) const;
  template <typename T>
  T& Require(std::string_view name) const;

  void ControlChanged(std::size_t slot) override;
  void ControlEvent(std::size_t slot, Event event, const EventArgs& args) override;
  // Runs a handler. A form that its holder unloads from inside one of its handlers (one that
  // waits, say) stays until the handler has returned.
  void Run(const EventBinding& binding, const EventArgs& args);
  void Set(bool& flag, bool value);
  void Changed() const {
    if (observer_ != nullptr) observer_->FormChanged(*this);
  }
  // After a change of place or size.
  void Placed() const {
    Changed();
    if (observer_ != nullptr && glides_ == 0) observer_->FormPlaced(*this);
  }

  std::string name_;
  std::string caption_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = false;
  bool minimised_ = false;
  bool topmost_ = false;
  std::vector<ListedControl> controls_;
  std::vector<EventBinding> window_events_;
  FormObserver* observer_ = nullptr;
  // How many glides are under way.
  int glides_ = 0;
  // Set by the holder while the form is loaded.
  std::function<void()> unload_;
};

template <typename T>
T* Form::Lookup(std::string_view name) const {
  const ListedControl* listed = FindControl(name);
  if (listed == nullptr) return nullptr;
  T* const* control = std::get_if<T*>(&listed->control);
  return control != nullptr ? *control : nullptr;
}

template <typename T>
T& Form::Require(std::string_view name) const {
  T* control = Lookup<T>(name);
  if (control == nullptr) throw std::logic_error(name_ + " lists no such " + std::string(name));
  return *control;
}

}  // namespace jelt::platform
