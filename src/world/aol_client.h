// The simulated chat client as the world script drives it: the client program
// (programs/client/) running on the desktop with the member signed on, and the person at it and
// the service behind it, which open rooms, fill them with people, say lines, type into the
// input box, open and close the welcome window and other client windows, sign members on,
// know who is not signed on, and bring up message boxes. The window tree the program builds
// is the one the automation navigates:
//
//   "AOL Frame25"                      main window
//     "AOL Toolbar" > "_AOL_Toolbar"   twelve "_AOL_Icon"s and "_AOL_Combobox" > "Edit"
//     "MDIClient"                      the client windows, "AOL Child":
//       the chat room, captioned with the room's name: "RICHCNTL" (transcript),
//         "RICHCNTL" (input box), "_AOL_Listbox" (people), "_AOL_Icon"s, "_AOL_Static"s
//       the welcome window "Welcome, NAME!": "_AOL_Image", eight "_AOL_Icon"s, two
//         "_AOL_Static"s
//       a member window, captioned with a person's name, with an "Ignore Member" check box
//       "Send Instant Message": "_AOL_Static", "_AOL_Edit", "RICHCNTL", ten "_AOL_Icon"s
//       the mail boxes "New Mail", "Old Mail", "Sent Mail"
//       the download window: "_AOL_Gauge", "_AOL_Static" "Now Downloading FILE",
//         "_AOL_Static" "About TIME remaining.", its caption the script's
//   "_AOL_Modal" "File Transfer"       the upload window: "_AOL_Static" (status), "_AOL_Gauge"
//   "#32770" "America Online"          a message box: "Static" (icon), "Static" (message),
//                                      "Button" "OK"
//   "#32768"                           the popup menu of the third toolbar icon
//
// The buddy list "Buddy List Window" opens a moment after the key stroke "V" to the toolbar's
// tenth icon; its fifth icon opens "NAME's Buddy Lists", whose fifth icon opens "Privacy
// Preferences" (see programs/client/privacy_window.h); saving there tells "[privacy] saved" with
// the checked choices, a line each after a tab, and brings up the client's dialog.
// The client's private-room link is "aol://2719:2-2-" followed by the room's name: a moment
// later the member is in the room, "[room] CAPTION", or the client answers in a message box.
// The client's instant-message link is "aol://9293:" followed by the screen name; its menu
// bar's "Sign Off" command signs the member off. The client keeps its own faults (ignored
// Enter presses, ignored links, closing), which the world's fault plan sets. This side speaks
// UTF-8; inside the client text is Windows-1252. The client is started through its WinMain
// (world/program_images.h), and everything the world does to it or asks of it goes through
// the protocol (programs/protocol), to the client's control window.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sim/desktop_process.h"
#include "sim/fault_plan.h"
#include "world/program_link.h"

namespace jelt::sim {

class AolClient {
 public:
  AolClient(Desktop& desktop, FaultPlan& faults, std::string_view member);
  ~AolClient();
  AolClient(const AolClient&) = delete;
  AolClient& operator=(const AolClient&) = delete;

  // The client's process; a client started again is a new process.
  Dword ProcessId() const { return process_->ProcessId(); }
  bool Running() const { return process_->Running(); }

  // --- The world script.

  // The room the member is in, with the people there besides him (the member comes first
  // in the people list). Opening a room closes the one the member was in.
  void OpenRoom(std::string_view name, const std::vector<std::string>& people);
  // The member goes into another room himself: it opens in place of the one he is in, with
  // the people set last.
  void EnterRoom(std::string_view name) { OpenRoom(name, std::vector<std::string>(people_)); }
  void SetPeople(const std::vector<std::string>& people);
  // A person says a line in the room; the member's own lines come through the input box.
  void Say(std::string_view name, std::string_view text);
  // The member types a draft into the input box, or types a line and sends it.
  void MemberTypes(std::string_view draft);
  void MemberSends(std::string_view text);
  // The member presses keys in the input box: each character reaches the client as a
  // WM_CHAR in its message queue, and the box takes it at its caret when the client gets to it.
  void MemberKeys(std::string_view keys);
  void OpenWelcome();
  void CloseWelcome();
  // How many lines the transcript keeps (100 unless set).
  void SetTranscriptLimit(std::size_t lines);
  void ShowMessageBox(std::string_view text);
  // The client closes: every window of it is gone.
  void Close() { process_->End(); }
  // Signs a member on, starting the client again when it was closed: the welcome window
  // opens and he is in the room of the last OpenRoom, with the people set last.
  void SignOn(std::string_view member);
  // The service refuses instant messages to a person (he is not signed on), or takes them
  // again. Everybody else is signed on.
  void SetOffline(std::string_view name, bool offline);
  // The service never answers instant messages to the person (the send window stays as it
  // is), or answers them again. Not kept when the client starts again.
  void SetUnanswered(std::string_view name, bool unanswered);
  // What the service makes of the member's tries to enter a private room, found by its name
  // without spaces in any case: the next `tries` tries are answered that the room is full
  // (then it lets him in); every try is answered with a message box holding `text`; or the
  // client captions the room's window with `caption` when he enters.
  void SetRoomFull(std::string_view room, int tries);
  void SetRoomAnswer(std::string_view room, std::string_view text);
  void SetRoomCaption(std::string_view room, std::string_view caption);
  // The buddy list is open or closed; stuck, the key stroke that asks for it opens nothing
  // until it is opened or closed here.
  void OpenBuddyList();
  void CloseBuddyList();
  void SetBuddyListStuck();
  // Another client window with that caption.
  void OpenWindow(std::string_view caption);
  // The download window, as a download goes: the file, the window's caption and the time
  // left; and closed, when it is done.
  void OpenDownload(std::string_view file, std::string_view caption, std::string_view time_left);
  void CloseDownload();
  // The upload window with its status text, and closed.
  void OpenUpload(std::string_view status);
  void CloseUpload();

  // --- What the client shows and what it was asked to do.

  const std::string& Member() const { return member_; }
  // Each line the transcript receives, "NAME:\tTEXT" in UTF-8, as it is added.
  std::function<void(const std::string& line)> on_transcript_line;
  // A message box came up ("NAME" is its text, UTF-8).
  std::function<void(const std::string& text)> on_message_box;
  // What the client did that the service or a person would see besides the room's lines,
  // UTF-8: "[room] CAPTION", "[im] NAME: TEXT", "[im refused] NAME", "[ims] off", "[ims] on",
  // "[mail] new",
  // "[mail] old", "[mail] sent", "[signoff]", and "[window] CAPTION hidden" (shown,
  // minimised, restored) for a client window that the program changed.
  std::function<void(const std::string& event)> on_event;
  // What the client was asked to do, in order: "link TEXT", "menu ITEM", "ignore NAME",
  // "unignore NAME", "icon N", "box closed", "sign off".
  std::vector<std::string> Record() const;
  std::vector<std::string> TranscriptLines();
  std::string InputText();
  bool Ignoring(std::string_view name) const;
  bool SignedOn() const;

  Hwnd MainWindow();
  Hwnd MdiClient();
  Hwnd ChatRoom();
  Hwnd InputBox();
  Hwnd Transcript();
  Hwnd PeopleList();
  Hwnd WelcomeWindow();

 private:
  // Starts the client program, with the member signed on.
  void Start();
  // Sends the client a message of the protocol, its texts in UTF-8; false when the client
  // did not take it.
  bool Send(programs::protocol::Kind kind, const std::vector<std::string>& fields = {});
  std::optional<std::vector<std::string>> Ask(programs::protocol::Kind kind) const;
  // What the client tells the world.
  void Heard(const programs::protocol::Message& message);
  // One of the client's windows, by its place in the answer to kAskWindows.
  Hwnd WindowAt(std::size_t place);
  void Tell(const std::string& event);

  Desktop& desktop_;
  std::string member_;  // UTF-8
  FaultPlan& faults_;
  // What the world set, kept for a client started again.
  std::string room_;                 // UTF-8
  std::vector<std::string> people_;  // UTF-8
  std::size_t transcript_limit_;
  std::set<std::string> offline_;  // UTF-8, as the script named them
  // What this copy of the client was asked to do, UTF-8.
  std::vector<std::string> record_;
  std::unique_ptr<ProgramLink> link_;
  Hwnd control_ = 0;
  // The client program's state, kept until its process has ended.
  std::shared_ptr<void> program_;
  // After the program: the windows go, and their objects with them, while it still exists.
  std::unique_ptr<DesktopProcess> process_;
};

}  // namespace jelt::sim
