// The ignore control (ZubXer1): asks the client to ignore a person in the chat room, or to
// stop, and raises one of two events after each call.
//
// It drives the client's own ignore: it finds the person in the room's people list (read
// out of the client's memory), opens his member window with a double click, sets or clears
// the window's "Ignore Member" check box and closes the window again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "aolwin/client.h"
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
  // The client window of the person's, with an ignore check box; 0 when it is not open.
  platform::Hwnd FindMemberWindow(const std::string& normalized_name);
  platform::Hwnd WaitForMemberWindow(const std::string& normalized_name);

  aolwin::Client& client_;
  // The people whose member windows a double click has asked for and that have not been seen
  // yet, by calls that wait further out: the client opens the window of whoever is selected
  // when it gets to the click, so the selection is theirs until then.
  std::vector<std::string> awaited_;
};

}  // namespace jelt::chat
