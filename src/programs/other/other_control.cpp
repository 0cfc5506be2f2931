#include "programs/other/other_control.h"

#include <cstdint>

namespace jelt::programs::other {

using protocol::Kind;

OtherControl::OtherControl(OtherProgram& program, HWND world)
    : program_(program),
      window_(kClassName, world, [this](const protocol::Message& message) { Take(message); }) {
  window_.Tell(Kind::kStarted, {});
}

void OtherControl::Take(const protocol::Message& message) {
  switch (message.kind) {
    case Kind::kOtherShowDialog:
      program_.ShowDialog(message.fields[0]);
      break;
    case Kind::kOtherOpenWindow:
      OpenWindow(message.fields);
      break;
    default:
      break;
  }
}

// The fields are the class, the caption, the parent in decimal (0 for none), and then each
// control's class and caption in turns. A parent that is not a plain 32-bit number, or a
// control without its caption, refuses the whole request: the answer is the handle 0.
void OtherControl::OpenWindow(const std::vector<std::string>& fields) {
  const std::optional<std::uint64_t> parent = protocol::ParseNumber(fields[2]);
  if (!parent || *parent > UINT32_MAX || fields.size() % 2 == 0) {
    window_.Answer({protocol::NumberField(0)});
    return;
  }
  std::vector<OtherProgram::Control> controls;
  for (std::size_t i = 3; i + 1 < fields.size(); i += 2)
    controls.push_back({fields[i], fields[i + 1]});
  const HWND window = program_.OpenWindow(fields[0], fields[1], controls,
                                          reinterpret_cast<HWND>(static_cast<ULONG_PTR>(*parent)));
  window_.Answer({protocol::NumberField(reinterpret_cast<ULONG_PTR>(window))});
}

}  // namespace jelt::programs::other
