/*
 * Looks up forms by name, the fixed forms first and then the holders' slots. The first slot whose
 * name matches decides, so a holder whose form is unloaded makes Find answer null while Knows
 * still answers true.
 */
#include "platform/forms.h"

#include <algorithm>

#include "platform/form_holder.h"

namespace jelt::platform {

void Forms::Remove(const FormSlot& slot) {
  // Drops every entry for this slot, so the list keeps no pointer to a holder being destroyed.
  std::erase(slots_, &slot);
}

Form* Forms::Find(std::string_view name) const {
  for (Form* form : fixed_) {
    if (form->Name() == name) return form;
  }
  for (const FormSlot* slot : slots_) {
    if (slot->Name() == name) return slot->Get();
  }
  return nullptr;
}

bool Forms::Knows(std::string_view name) const {
  return std::any_of(fixed_.begin(), fixed_.end(),
                     [name](const Form* form) { return form->Name() == name; }) ||
         std::any_of(slots_.begin(), slots_.end(),
                     [name](const FormSlot* slot) { return slot->Name() == name; });
}

}  // namespace jelt::platform
