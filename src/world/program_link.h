// The world's end of the protocol with the programs on its desktop (programs/protocol): a
// process of the world's own with one message-only window, which each program is given when
// it starts and to which it tells what it does; the messages to a program's control window;
// and the questions asked of it, answered while the question is being sent. Written against
// the Win32 API as the programs are, so that the same code drives programs in other
// processes of a real window system.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programs/protocol/codec.h"
#include "sim/desktop_process.h"

namespace jelt::sim {

class ProgramLink {
 public:
  using Message = programs::protocol::Message;

  explicit ProgramLink(Desktop& desktop);
  ~ProgramLink();
  ProgramLink(const ProgramLink&) = delete;
  ProgramLink& operator=(const ProgramLink&) = delete;

  // The world's window, which a program is given when it starts.
  Hwnd Window() const { return window_; }
  // The world's own process, which sends to the programs.
  Dword ProcessId() const { return process_.ProcessId(); }

  // The control window of that class that belongs to the process, or 0.
  Hwnd FindControl(std::string_view class_name, Dword process_id);

  // Sends a message to a program's control window; false when nobody took it.
  bool Send(Hwnd control, const Message& message);
  // Sends a question; the answer's fields, or none when the program gave no answer.
  std::optional<std::vector<std::string>> Ask(Hwnd control, const Message& question);

  // What programs tell the world, with the control window that told it.
  std::function<void(Hwnd from, const Message& message)> on_message;

 private:
  static win32::LRESULT CALLBACK WindowProc(win32::HWND hwnd, win32::UINT message,
                                            win32::WPARAM wparam, win32::LPARAM lparam);

  DesktopProcess process_;
  Hwnd window_ = 0;
  std::optional<std::vector<std::string>> answer_;
};

}  // namespace jelt::sim
