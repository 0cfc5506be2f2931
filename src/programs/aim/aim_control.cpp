/*
 * Joins AimProgram to the world: messages from the control window reach Take, which applies
 * refusal settings, and the program's events go back to the world as kEvent messages.
 */
#include "programs/aim/aim_control.h"

namespace jelt::programs::aim {

namespace protocol = programs::protocol;
using protocol::Kind;

AimControl::AimControl(AimProgram& program, HWND world)
    : program_(program),
      window_(kClassName, world, [this](const protocol::Message& message) { Take(message); }) {
  program_.on_event = [this](const std::string& event) { window_.Tell(Kind::kEvent, {event}); };
  window_.Tell(Kind::kStarted, {});
}

AimControl::~AimControl() {
  program_.on_event = nullptr;
}

void AimControl::Take(const protocol::Message& message) {
  // Only kAimSetRefused is acted on; a flag in fields[1] that does not parse leaves the name in
  // fields[0] as it was.
  if (message.kind != Kind::kAimSetRefused) return;
  if (const std::optional<bool> refused = protocol::ParseFlag(message.fields[1])) {
    program_.SetRefused(message.fields[0], *refused);
  }
}

}  // namespace jelt::programs::aim
