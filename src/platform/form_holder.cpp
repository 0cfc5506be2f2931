#include "platform/form_holder.h"

namespace jelt::platform {

FormSlot::FormSlot(Forms& forms, std::string name, Maker make)
    : forms_(forms), name_(std::move(name)), make_(std::move(make)) {
  forms_.Add(*this);
}

FormSlot::~FormSlot() {
  forms_.Remove(*this);
}

Form& FormSlot::Load() {
  if (!form_) {
    form_ = make_();
    // The form closes through its holder for as long as it is the one loaded here.
    Form* const loaded = form_.get();
    form_->unload_ = [this, loaded] {
      if (form_.get() == loaded) Unload();
    };
    forms_.Ui().FormLoaded(*form_);
    form_->Form_Load();
  }
  return *form_;
}

Form& FormSlot::Show() {
  Form& form = Load();
  forms_.Ui().ShowForm(form);
  return form;
}

void FormSlot::Hide() {
  if (form_) forms_.Ui().HideForm(*form_);
}

void FormSlot::Unload() {
  if (!form_) return;
  forms_.Ui().HideForm(*form_);
  // The form may be unloading itself from one of its handlers, which is still running.
  forms_.Loop().Post([going = std::move(form_)] {});
}

}  // namespace jelt::platform
