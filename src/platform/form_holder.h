// One life for every form but the main window: a holder loads its form when it is first
// shown or referred to (the form's load step runs then), and unloads it when it is closed
// (the form's own Unload, or the holder's), after which the next showing loads it afresh.
// Hiding keeps it loaded, with everything it holds. A form that unloads itself from one of
// its handlers goes once that handler has returned.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/form.h"
#include "platform/forms.h"

namespace jelt::platform {

// The holder for any form; FormHolder below gives it the form's own type.
class FormSlot {
 public:
  using Maker = std::function<std::shared_ptr<Form>()>;

  FormSlot(Forms& forms, std::string name, Maker make);
  FormSlot(const FormSlot&) = delete;
  FormSlot& operator=(const FormSlot&) = delete;
  ~FormSlot();

  const std::string& Name() const { return name_; }
  // The form while it is loaded; null otherwise.
  Form* Get() const { return form_.get(); }
  // Loads the form, without showing it, when it is not loaded.
  Form& Load();
  // Loads the form when it is not loaded, and shows it.
  Form& Show();
  // Hides the form when it is loaded.
  void Hide();
  // Hides the form and lets it go; nothing when it is not loaded.
  void Unload();

 private:
  Forms& forms_;
  std::string name_;
  Maker make_;
  std::shared_ptr<Form> form_;
};

// `Window` is a form with its name in kName.
template <typename Window>
class FormHolder {
 public:
  using Maker = std::function<std::shared_ptr<Window>()>;

  explicit FormHolder(
      Forms& forms, Maker make = [] { return std::make_shared<Window>(); })
      : slot_(forms, std::string(Window::kName), std::move(make)) {}

  Window* Get() const { return static_cast<Window*>(slot_.Get()); }
  Window& Load() { return static_cast<Window&>(slot_.Load()); }
  Window& Show() { return static_cast<Window&>(slot_.Show()); }
  void Hide() { slot_.Hide(); }
  void Unload() { slot_.Unload(); }

 private:
  FormSlot slot_;
};

}  // namespace jelt::platform
