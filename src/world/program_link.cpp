/*
 * Runs the world's end of the protocol from a process of its own that has one message-only window.
 * The constructor registers the window class and creates the window inside that process, storing
 * this object in the window's user data so that the static WindowProc can find it. The destructor
 * clears that pointer, so messages arriving later are refused. Send passes a protocol message from
 * the world's window to a program's control window. A program's answer arrives as a WM_COPYDATA
 * while that send is still in progress; WindowProc parks it in answer_, and Ask collects it from
 * there.
 */
#include "world/program_link.h"

#include "programs/protocol/transport.h"

namespace jelt::sim {

namespace {

using namespace win32;
namespace protocol = programs::protocol;

constexpr const char* kClassName = "Jelt World";

}  // namespace

ProgramLink::ProgramLink(Desktop& desktop) : process_(desktop, "world") {
  process_.Run([this] {
    WNDCLASSA wnd_class{};
    wnd_class.lpfnWndProc = &WindowProc;
    wnd_class.lpszClassName = kClassName;
    RegisterClassA(&wnd_class);
    HWND hwnd =
        CreateWindowExA(0, kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    // If creation fails, window_ stays 0 and Window() gives programs 0.
    if (hwnd == nullptr) return;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    window_ = HandleOf(hwnd);
  });
}

ProgramLink::~ProgramLink() {
  process_.Run([this] {
    if (window_ != 0) SetWindowLongPtrA(HwndOf(window_), GWLP_USERDATA, 0);
  });
}

Hwnd ProgramLink::FindControl(std::string_view class_name, Dword process_id) {
  const std::string name(class_name);
  return process_.Run([&] {
    // Several programs may register the same class, so every message-only window of that class is
    // walked. The first one owned by the given process wins; otherwise the result is 0.
    for (HWND control = FindWindowExA(HWND_MESSAGE, nullptr, name.c_str(), nullptr);
         control != nullptr;
         control = FindWindowExA(HWND_MESSAGE, control, name.c_str(), nullptr)) {
      DWORD owner = 0;
      GetWindowThreadProcessId(control, &owner);
      if (owner == process_id) return HandleOf(control);
    }
    return Hwnd{0};
  });
}

bool ProgramLink::Send(Hwnd control, const Message& message) {
  if (control == 0) return false;
  return process_.Run([&] { return protocol::Send(HwndOf(window_), HwndOf(control), message); });
}

std::optional<std::vector<std::string>> ProgramLink::Ask(Hwnd control, const Message& question) {
  // Cleared first so that an answer left over from an earlier question is never returned as this
  // one's.
  answer_.reset();
  if (!Send(control, question)) return std::nullopt;
  std::optional<std::vector<std::string>> answer = std::move(answer_);
  // A moved-from optional stays engaged, so it is reset explicitly.
  answer_.reset();
  return answer;
}

LRESULT CALLBACK ProgramLink::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_COPYDATA) return DefWindowProcA(hwnd, message, wparam, lparam);
  auto* link = reinterpret_cast<ProgramLink*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  const std::optional<protocol::Message> received = protocol::Received(lparam);
  // FALSE tells the sender that nobody took the message, whether the link is gone or the data
  // could not be read.
  if (link == nullptr || !received) return FALSE;
  // Answers are kept for Ask and never reach on_message.
  if (received->kind == protocol::Kind::kAnswer) {
    link->answer_ = received->fields;
  } else if (link->on_message) {
    link->on_message(HandleOf(reinterpret_cast<HWND>(wparam)), *received);
  }
  return TRUE;
}

}  // namespace jelt::sim
