// AIM as the world script drives it: the program (programs/aim/) started signed on as a screen
// name, stopped, and told whom it cannot reach. The window tree it builds is the one the
// automation navigates:
//
//   "_Oscar_BuddyListWin" "NAME's Buddy List"   "_Oscar_TabGroup" > "_Oscar_IconBtn" (new message)
//   "AIM_IMessage"                              "_Oscar_PersistantCombo" > "Edit" (addressee),
//                                               "WndAte32class" > "Ate32Class" (conversation),
//                                               "WndAte32class" > "Ate32Class" (message),
//                                               "_Oscar_IconBtn" (send)
//   "#32770" "Information"                      the notice for a message that cannot go
//
// This side speaks UTF-8; inside AIM text is Windows-1252. The world speaks to AIM only
// through the protocol (programs/protocol), to AIM's control window.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "sim/desktop_process.h"
#include "world/program_link.h"

namespace jelt::sim {

class AimClient {
 public:
  explicit AimClient(Desktop& desktop);
  ~AimClient();
  AimClient(const AimClient&) = delete;
  AimClient& operator=(const AimClient&) = delete;

  // AIM runs, signed on as the screen name; a running one is stopped first.
  void Start(std::string_view screen_name);
  // AIM is not running: every window of it is gone.
  void Stop();
  bool Running() const;
  // AIM cannot reach the person, or can again. Kept when AIM starts again.
  void SetRefused(std::string_view name, bool refused);

  // "[aim] NAME: TEXT" and "[aim refused] NAME", UTF-8.
  std::function<void(const std::string& event)> on_event;

 private:
  Desktop& desktop_;
  std::set<std::string> refused_;  // UTF-8, lower-cased
  ProgramLink link_;
  Hwnd control_ = 0;
  // The program's state, kept until its process has ended.
  std::shared_ptr<void> program_;
  // After the program: the windows go, and their objects with them, while it still exists.
  std::unique_ptr<DesktopProcess> process_;
};

}  // namespace jelt::sim
