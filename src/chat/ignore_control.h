// The ignore control (ZubXer1): asks the client to ignore a person in the chat room, or to
// stop, and raises one of two events after each call.
//
// It drives the client's own ignore: it finds the person in the room's people list (read
// out of the client's memory), opens his member window with a double click, sets or clears
// the window's "Ignore Member" check box and closes the window again. The member window is
// the client's window, captioned with the person's name, that came up after the double
// click: one the member had open is left to him, and another program's is not the client's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "aolwin/client.h"
#include "aolwin/program_windows.h"
#include "platform/bounded_wait.h"

namespace jelt::chat {

class IgnoreControl {
 public:
  // How long the client may take to open the member window, and how often the program
  // looks for it.
  static constexpr platform::WaitBound kMemberWindowUp{5.0, 0.05};

  explicit IgnoreControl(aolwin::Client& client) : client_(client) {}

  void IgnoreSN(const std::string& screen_name);
  void UnIgnoreSN(const std::string& screen_name);

  // After a call: the screen name as it was passed, or (for the errors) a code that the
  // handlers do not use.
  std::function<void(const std::string& screen_name)> ChatIgnoreSN;
  std::function<void(int code)> ChatIgnoreError;
  std::function<void(const std::string& screen_name)> ChatUnIgnoreSN;
  std::function<void(int code)> ChatUnIgnoreError;

 private:
  // Whether the client now ignores (or no longer ignores) the person.
  bool SetIgnored(const std::string& screen_name, bool ignored);
  // A person's member window that a double click asked for: the client's windows that came up
  // since the click are where it will be.
  struct Awaited {
    std::string normalized_name;
    const aolwin::FreshWindows& windows;
  };
  // The person's member window among the windows, with an ignore check box; 0 while it is not
  // there.
  platform::Hwnd FindMemberWindow(const Awaited& awaited);

  aolwin::Client& client_;
  // The people whose member windows a double click has asked for and that have not been seen
  // yet, by calls that wait further out: the client opens the window of whoever is selected
  // when it gets to the click, so the selection is theirs until then.
  std::vector<Awaited> awaited_;
};

}  // namespace jelt::chat
