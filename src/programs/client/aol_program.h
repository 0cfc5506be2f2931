// The chat client as a Win32 program: what its WinMain does, and what its windows share
// (the member signed on, the names the member ignores, who is not signed on to the service,
// whether the member takes instant messages, how many lines a transcript keeps, and the
// record of what the client was asked to do). Its windows are classes of their own, each in
// its file: the main frame with its toolbar and link box, the chat room with its transcript,
// input box and people list, the member window with its check box, the instant-message
// window, the icons.
//
// Text inside the client is Windows-1252, as the real client keeps it.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "programs/client/client_faults.h"
#include "programs/client/win32.h"
#include "programs/shared/transcript_control.h"

namespace jelt::programs::client {

class MainFrame;

class AolProgram {
 public:
  explicit AolProgram(std::string member) : member_(std::move(member)) {}
  AolProgram(const AolProgram&) = delete;
  AolProgram& operator=(const AolProgram&) = delete;

  // The client's link that opens a "Send Instant Message" window addressed to the screen
  // name that follows it.
  static constexpr std::string_view kImLinkPrefix = "aol://9293:";
  // The client's link that takes the member into the private room named after it.
  static constexpr std::string_view kRoomLinkPrefix = "aol://2719:2-2-";
  // What the client says when a room has no place left.
  static constexpr std::string_view kRoomFullText = "Sorry, the room you requested is full.";

  // What WinMain does before its message loop: registers the client's classes, opens the
  // main window and signs the member on.
  void Start();
  // One turn of the message loop. Built for Windows, WinMain goes on with
  //   while (GetMessageA(&msg, nullptr, 0, 0) > 0) { TranslateMessage(&msg);
  //   DispatchMessageA(&msg); }
  // where GetMessageA waits for the next message. The simulated desktop cannot wait on its
  // one thread; it runs a turn whenever messages wait, and the turn takes them as the loop
  // would, asking its faults before each whether the client closes now.
  void MessageLoopTurn();
  // Closes the client, every window of it, when its faults say it closes now; says
  // whether it did.
  bool CloseIfFaulted();

  MainFrame* Frame() const;
  const std::string& Member() const { return member_; }
  bool SignedOn() const { return signed_on_; }
  // Signs a member on: the welcome window opens for him. The room is the world's to open.
  void SignOn(std::string member);
  // Signs the member off through the client's own sign-off: every client window closes.
  void SignOff();
  // What goes wrong in the client, as the world sets it.
  ClientFaults& Faults() { return faults_; }

  // Opens what a link typed into the link box stands for; links the client does not know
  // open nothing, and nothing opens while the member is signed off.
  void OpenLink(const std::string& link);

  // What the service makes of tries to enter a room, set by the world and found by the
  // room's name without spaces in lower case: the next `full` tries are answered that the
  // room is full; every try is answered with `answer` when it is set; the client captions the
  // room's window with `caption` when it is set, and otherwise with the name as the link has
  // it.
  struct RoomPlan {
    int full = 0;
    std::string answer;
    std::string caption;
  };
  RoomPlan& PlanFor(const std::string& room);

  // A key stroke (WM_CHAR) to a toolbar icon: "V" to the tenth opens the buddy list a moment
  // later, unless the client is stuck and opens nothing.
  static constexpr int kBuddyListIcon = 9;
  void ToolbarKey(int icon, WPARAM key);
  void SetBuddyListStuck(bool stuck) { buddy_list_stuck_ = stuck; }

  // The privacy preferences' choices as the service keeps them, by their captions: at first
  // all members may see the member, and that applies to his buddy list.
  bool PrivacyChoice(const std::string& caption) const;
  void SetPrivacyChoice(const std::string& caption, bool checked) { privacy_[caption] = checked; }

  // Who is not signed on to the service: the client refuses instant messages to them.
  bool Offline(const std::string& name) const;
  void SetOffline(const std::string& name, bool offline);
  // Whom the service never answers: a message to them neither goes nor is refused.
  bool Unanswered(const std::string& name) const;
  void SetUnanswered(const std::string& name, bool unanswered);
  // Whether the member takes instant messages ("$IM_OFF" and "$IM_ON" switch it).
  bool TakesIms() const { return takes_ims_; }
  void SetTakesIms(bool takes) { takes_ims_ = takes; }

  // Screen names compare without regard to letter case.
  bool Ignoring(const std::string& name) const;
  void SetIgnoring(const std::string& name, bool ignore);

  std::size_t TranscriptLimit() const { return transcript_limit_; }
  void SetTranscriptLimit(std::size_t lines) { transcript_limit_ = lines; }

  // What the client was asked to do, in order: "link TEXT", "menu ITEM", "ignore NAME",
  // "unignore NAME", "icon N", "box closed".
  // The service keeps the record; the client tells each entry to on_record.
  void Record(const std::string& entry) {
    if (on_record) on_record(entry);
  }
  std::function<void(const std::string& entry)> on_record;
  // Each line a transcript receives, "NAME:\tTEXT", as it is added.
  std::function<void(const std::string& line)> on_transcript_line;
  // What the client did that the service or a person would see besides the room's lines:
  // "[im] NAME: TEXT", "[im refused] NAME", "[ims] off", "[mail] new", "[signoff]", ...
  std::function<void(const std::string& event)> on_event;
  void Tell(const std::string& event) {
    if (on_event) on_event(event);
  }

 private:
  // What a private-room link opens: the room, or the service's answer.
  void EnterRoom(const std::string& name);

  std::string member_;
  ClientFaults faults_;
  HWND main_ = nullptr;
  bool signed_on_ = false;
  bool takes_ims_ = true;
  std::set<std::string> ignored_;     // lower-cased
  std::set<std::string> offline_;     // lower-cased
  std::set<std::string> unanswered_;  // lower-cased
  std::map<std::string, RoomPlan> room_plans_;
  bool buddy_list_stuck_ = false;
  std::map<std::string, bool> privacy_{{"Allow all members", true},
                                       {"Apply to my Buddy List", true}};
  std::size_t transcript_limit_ = TranscriptControl::kDefaultLimit;
};

// Screen names as the client compares them.
std::string LowerName(const std::string& name);
// Room names as the client compares them: lower-cased, without spaces.
std::string RoomKey(const std::string& name);

}  // namespace jelt::programs::client
