#include "world_link.h"

#include "programs/protocol/transport.h"

namespace jelt::windows_app {

namespace {

using programs::protocol::Kind;
using programs::protocol::Message;

constexpr char kControlClass[] = "Jelt Program Control";

}  // namespace

WorldLink::WorldLink(HWND world) : world_(world) {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = &ControlProc;
  window_class.lpszClassName = kControlClass;
  RegisterClassA(&window_class);
  control_ =
      CreateWindowExA(0, kControlClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  if (control_ != nullptr)
    SetWindowLongPtrA(control_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

WorldLink::~WorldLink() {
  if (control_ != nullptr) DestroyWindow(control_);
}

void WorldLink::TellStarted() {
  programs::protocol::Send(control_, world_,
                           {Kind::kStarted, {std::to_string(GetCurrentThreadId())}});
}

void WorldLink::TellReady() {
  programs::protocol::Send(control_, world_, {Kind::kReady, {}});
}

void WorldLink::Tell(const std::string& event) {
  programs::protocol::Send(control_, world_, {Kind::kEvent, {event}});
}

LRESULT CALLBACK WorldLink::ControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* link = reinterpret_cast<WorldLink*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message != WM_COPYDATA || link == nullptr) {
    return DefWindowProcA(window, message, wparam, lparam);
  }
  const std::optional<Message> received = programs::protocol::Received(lparam);
  if (received && received->kind == Kind::kProgramClock) {
    const auto origin = programs::protocol::ParseNumber(received->fields.front());
    if (!origin || !link->on_clock) return FALSE;
    link->on_clock(*origin);
    return TRUE;
  }
  if (!received || received->kind != Kind::kProgramAct || !link->on_act) return FALSE;
  const std::optional<std::string> failed = link->on_act(received->fields.front());
  Message answer{Kind::kAnswer, {}};
  if (failed) answer.fields.push_back(*failed);
  programs::protocol::Send(window, link->world_, answer);
  return TRUE;
}

}  // namespace jelt::windows_app
