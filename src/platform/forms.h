// The forms of one copy of the program by name, as the toolkit's Forms collection has them:
// the main window, which lives as long as the copy, and the forms that holders load and
// unload (form_holder.h). Views and the scenario runner find a window here by its name, and
// through its list of controls drive it, with no code of their own for each form. It also
// holds what the holders show their forms with.
#pragma once

#include <string_view>
#include <vector>

#include "platform/event_loop.h"
#include "platform/form.h"
#include "platform/ui_host.h"

namespace jelt::platform {

class FormSlot;

class Forms {
 public:
  Forms(UiHost& ui, EventLoop& loop) : ui_(ui), loop_(loop) {}
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;

  UiHost& Ui() const { return ui_; }
  EventLoop& Loop() const { return loop_; }

  // A form that lives as long as the copy (the main window), added before its load step.
  void Add(Form& form) {
    fixed_.push_back(&form);
    ui_.FormLoaded(form);
  }
  // A holder's form, loaded or not; holders add and remove themselves.
  void Add(const FormSlot& slot) { slots_.push_back(&slot); }
  void Remove(const FormSlot& slot);

  // The form of that name while it is loaded; null otherwise.
  Form* Find(std::string_view name) const;
  // Whether the copy has a form of that name, loaded or not.
  bool Knows(std::string_view name) const;

 private:
  UiHost& ui_;
  EventLoop& loop_;
  std::vector<Form*> fixed_;
  std::vector<const FormSlot*> slots_;
};

}  // namespace jelt::platform
