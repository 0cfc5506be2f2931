/*
 * Runs the shared window-system contract on Windows itself. WindowsDesktop hands the contract the
 * Win32 event loop, window system and UI host, and starts the client as a separate process whose
 * windows the contract then works on through user32.
 */
#include "contracts/window_system_contract.h"

#include <windows.h>

#include "programs/windows/program_process.h"
#include "ui/win32/win32_ui_host.h"
#include "win32/open_handles.h"
#include "win32/win32_event_loop.h"
#include "win32/win32_window_system.h"
#include "win32/window_handles.h"

namespace jelt::test {
namespace {

using programs::protocol::Kind;

// Windows (Wine here), with the client built as a Win32 program in a process of its own:
// the program's calls are user32's and kernel32's, across processes.
struct WindowsDesktop {
  platform::WindowSystem& Windows() { return windows; }
  platform::EventLoop& Loop() { return loop; }
  platform::UiHost& Ui() { return ui; }
  ClientWindows StartClient(const std::string& room, const std::vector<std::string>& people) {
    // A failed start gives an empty ClientWindows, as does any answer to the window question that
    // does not hold exactly seven handles.
    if (!client.Start("JoeBloggs")) return {};
    client.Send({Kind::kOpenRoom, {room}});
    client.Send({Kind::kSetPeople, people});
    const std::vector<std::string> handles = client.Ask(Kind::kAskWindows);
    if (handles.size() != 7) return {};
    const auto handle = [&handles](std::size_t i) {
      return win32::FromHwnd(programs::HandleFrom(handles[i]));
    };
    // Only the first, third, fifth and sixth handles are passed on, in that order.
    return {handle(0), handle(2), handle(4), handle(5)};
  }
  void Say(const std::string& name, const std::string& text) {
    client.Send({Kind::kSay, {name, text}});
  }
  bool IsTopmost(platform::Hwnd window) {
    return (GetWindowLongA(win32::ToHwnd(window), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  }
  std::size_t OpenHandles() { return OpenHandleCount(GetCurrentProcessId()).value_or(0); }

  win32::Win32EventLoop loop;
  win32::Win32WindowSystem windows;
  // The UI host is built on the loop, so the loop must stay declared before it: members are made
  // in the order they are declared.
  ui::Win32UiHost ui{loop};
  programs::ClientProcess client;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Windows, WindowSystemContract, WindowsDesktop);

}  // namespace
}  // namespace jelt::test
