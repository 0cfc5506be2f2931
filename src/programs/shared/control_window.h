// A program's end of the protocol with the world (programs/protocol): a hidden, message-only
// window that takes the world's messages as WM_COPYDATA, and the way back, WM_COPYDATA to the
// world's window, whose handle the program was given when it started. A message that does not
// decode is dropped whole, so that nothing the world sends can leave the program half-acted
// on; the world's question then goes unanswered, which the world sees as such.
//
// Each program registers its own class for it, so that the world finds a program's control
// window by its class among the message-only windows and by the program's process.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "programs/protocol/codec.h"
#include "programs/protocol/transport.h"
#include "programs/win32.h"

namespace jelt::programs {

class ControlWindow {
 public:
  using Handler = std::function<void(const protocol::Message& message)>;

  // Registers the class when the process has not yet, and makes the window; every message
  // that decodes goes to `handler`.
  ControlWindow(const char* class_name, win32::HWND world, Handler handler);
  ~ControlWindow();
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  win32::HWND Handle() const { return hwnd_; }
  win32::HWND World() const { return world_; }

  // Sends a message to the world's window; false when the world did not take it.
  bool Tell(const protocol::Message& message) const;
  bool Tell(protocol::Kind kind, std::vector<std::string> fields) const {
    return Tell(protocol::Message{kind, std::move(fields)});
  }
  // The answer to the question the handler is being asked.
  bool Answer(std::vector<std::string> fields) const {
    return Tell(protocol::Kind::kAnswer, std::move(fields));
  }

 private:
  static win32::LRESULT CALLBACK WindowProc(win32::HWND hwnd, win32::UINT message,
                                            win32::WPARAM wparam, win32::LPARAM lparam);

  win32::HWND world_;
  Handler handler_;
  win32::HWND hwnd_ = nullptr;
};

}  // namespace jelt::programs
