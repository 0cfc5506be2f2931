// Another program on the desktop besides the client and AIM, as the world drives it: the
// program (programs/other/) started with the world, and asked through the protocol to bring
// up dialogs of its own and windows of any class and caption, even inside another program's
// window. The world keeps a record of what other programs did to its windows.
//
// Who touched a window is the window system's to tell: a Win32 window procedure learns what
// message it got but not which process sent it, so the program cannot report it. The record
// is made of what the desktop tells of messages between programs, for this program's
// windows; what the world itself sends to run the program is not in it.
//
// This side speaks UTF-8; inside the program text is Windows-1252.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/desktop_process.h"
#include "world/program_link.h"

namespace jelt::sim {

class OtherProgram {
 public:
  explicit OtherProgram(Desktop& desktop);
  ~OtherProgram();
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  Dword ProcessId() const { return process_->ProcessId(); }

  // A dialog with that caption and an OK button; it stays until someone closes it.
  void ShowDialog(std::string_view caption);
  // A window of that class and caption holding one control of each class given, in order,
  // each captioned as `texts` says (the rest empty): at the top level, or inside `parent`, a
  // window of another program. Returns the window, 0 when the program made none; it stays
  // until someone closes it.
  Hwnd OpenWindow(std::string_view class_name, std::string_view caption,
                  const std::vector<std::string>& controls, Hwnd parent = 0,
                  const std::vector<std::string>& texts = {});

  // What another program did to one of this program's windows: a message sent or posted to
  // it, other than one that only reads (its text, a check, a list's items, a transcript's
  // lines), as "CLASS \"CAPTION\" MESSAGE".
  struct Touch {
    Dword by = 0;
    std::string what;
  };
  const std::vector<Touch>& Touches() const { return touches_; }
  // What the process did, in order.
  std::vector<std::string> TouchesBy(Dword process_id) const;

 private:
  void Record(Dword by, Hwnd window, Uint message);

  Desktop& desktop_;
  // Ended before the program's state goes: the windows go first, and their objects with them,
  // while the state still exists.
  std::unique_ptr<DesktopProcess> process_;
  ProgramLink link_;
  Hwnd control_ = 0;
  // The program's state, kept until its process has ended.
  std::shared_ptr<void> program_;
  std::vector<Touch> touches_;
};

}  // namespace jelt::sim
