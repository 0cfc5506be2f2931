/*
 * Sends the program's start, readiness and events to the world through a control window. It routes
 * the world's clock and act messages to on_clock and on_act.
 */
#include "world_link.h"

namespace jelt::windows_app {

namespace {

using programs::protocol::Kind;

constexpr char kControlClass[] = "Jelt Program Control";

}  // namespace

WorldLink::WorldLink(HWND world)
    : control_(kControlClass, world,
               [this](const programs::protocol::Message& message) { Take(message); }) {}

void WorldLink::TellStarted() {
  // The thread id goes out as decimal text in the started message.
  control_.Tell(Kind::kStarted, {std::to_string(GetCurrentThreadId())});
}

void WorldLink::TellReady() {
  control_.Tell(Kind::kReady, {});
}

void WorldLink::Tell(const std::string& event) {
  control_.Tell(Kind::kEvent, {event});
}

void WorldLink::Take(const programs::protocol::Message& message) {
  if (message.kind == Kind::kProgramClock) {
    const auto origin = programs::protocol::ParseNumber(message.fields.front());
    if (origin && on_clock) on_clock(*origin);
  } else if (message.kind == Kind::kProgramAct && on_act) {
    const std::optional<std::string> failed = on_act(message.fields.front());
    // An empty answer means the line was carried out; a single field holds why it was not.
    control_.Answer(failed ? std::vector<std::string>{*failed} : std::vector<std::string>{});
  }
}

}  // namespace jelt::windows_app
