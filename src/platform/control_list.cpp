/*
 * Implements lookups on a listed control; the variant's alternative index is the control's
 * ControlKind.
 */
#include "platform/control_list.h"

namespace jelt::platform {

constexpr std::size_t kLastKind = static_cast<std::size_t>(ControlKind::kMenu);
// Checks only the count of alternatives and that Menu* comes last; the order of the others relies
// on both lists being kept in step.
static_assert(std::variant_size_v<ControlRef> == kLastKind + 1 &&
                  std::is_same_v<std::variant_alternative_t<kLastKind, ControlRef>, Menu*>,
              "ControlKind follows the order of ControlRef's alternatives");

const EventBinding* ListedControl::Binding(Event event) const {
  for (const EventBinding& binding : events) {
    if (binding.event == event) return &binding;
  }
  return nullptr;
}

bool ListedControl::Enabled() const {
  return std::visit(
      [](const auto* control) {
        // Only kinds derived from CaptionedControl (Label and Button) have an enabled state; every
        // other kind reports enabled.
        if constexpr (std::is_base_of_v<CaptionedControl,
                                        std::remove_cvref_t<decltype(*control)>>) {
          return control->Enabled();
        } else {
          return true;
        }
      },
      control);
}

Control& ListedControl::AsControl() const {
  // Every alternative points to a type derived from Control, so the pointer converts implicitly;
  // the variant is expected to hold a non-null pointer.
  return *std::visit([](auto* control) -> Control* { return control; }, control);
}

}  // namespace jelt::platform
