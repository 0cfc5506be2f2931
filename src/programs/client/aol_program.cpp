/*
 * Holds the chat client's program-wide logic. Start registers the classes with one shared
 * procedure, opens the main frame and signs the member on; later calls reach the frame through the
 * stored handle, and SignOn, SignOff, OpenLink and ToolbarKey do nothing without it. Links and
 * toolbar keys act only while signed on. MessageLoopTurn drains the queue, asking the faults
 * before each message.
 */
#include "programs/client/aol_program.h"

#include <memory>

#include "platform/text.h"
#include "programs/client/chat_room.h"
#include "programs/client/main_frame.h"
#include "programs/client/people_list.h"

namespace jelt::programs::client {

namespace {

// Every class the client registers; the window procedure is the same for all of them.
constexpr LPCSTR kClasses[] = {"AOL Frame25", "AOL Toolbar",   "_AOL_Toolbar", "_AOL_Combobox",
                               "AOL Child",   "RICHCNTL",      "_AOL_Listbox", "_AOL_Icon",
                               "_AOL_Static", "_AOL_Checkbox", "_AOL_Edit",    "_AOL_Gauge",
                               "_AOL_Modal",  "_AOL_Image"};

}  // namespace

std::string LowerName(const std::string& name) {
  return platform::Utf8ToCp1252(platform::LowerCase(platform::Cp1252ToUtf8(name)));
}

// RoomKey("My Room") is "myroom", so "MY ROOM" and "myroom" share one plan.
std::string RoomKey(const std::string& name) {
  std::string key;
  for (const char c : LowerName(name)) {
    if (c != ' ') key += c;
  }
  return key;
}

AolProgram::RoomPlan& AolProgram::PlanFor(const std::string& room) {
  // operator[] adds a default plan (no full tries, no answer, no caption) the first time a room is
  // asked for.
  return room_plans_[RoomKey(room)];
}

void AolProgram::Start() {
  for (const LPCSTR name : kClasses) {
    WNDCLASSA wnd_class{};
    wnd_class.lpfnWndProc = &ClientWindow::WindowProc;
    wnd_class.lpszClassName = name;
    RegisterClassA(&wnd_class);
  }
  MainFrame* frame =
      ClientWindow::Create(std::make_unique<MainFrame>(*this), "AOL Frame25", MainFrame::kCaption,
                           WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
  if (frame == nullptr) return;
  main_ = frame->Handle();
  SignOn(member_);
}

void AolProgram::SignOn(std::string member) {
  MainFrame* frame = Frame();
  if (frame == nullptr) return;
  // Signing on again signs the current member off first, closing the client windows before the
  // welcome opens.
  if (signed_on_) SignOff();
  member_ = std::move(member);
  signed_on_ = true;
  frame->OpenWelcome();
}

void AolProgram::SignOff() {
  MainFrame* frame = Frame();
  if (frame == nullptr || !signed_on_) return;
  signed_on_ = false;
  frame->CloseClientWindows();
  Record("sign off");
  Tell("[signoff]");
}

void AolProgram::OpenLink(const std::string& link) {
  MainFrame* frame = Frame();
  if (frame == nullptr || !signed_on_) return;
  const std::string lowered = LowerName(link);
  if (lowered.rfind(kImLinkPrefix, 0) == 0) frame->OpenSendIm(link.substr(kImLinkPrefix.size()));
  if (lowered.rfind(kRoomLinkPrefix, 0) == 0) EnterRoom(link.substr(kRoomLinkPrefix.size()));
}

// A try is answered with a message box, or takes the member into the room; he stays where he
// is when he is in that room already.
void AolProgram::EnterRoom(const std::string& name) {
  MainFrame* frame = Frame();
  const std::string key = RoomKey(name);
  RoomPlan& plan = PlanFor(name);
  // Checks run in order: empty key, pending full count, set answer. With full = 2 the first two
  // tries hear the room is full and the third goes on.
  if (key.empty()) {
    frame->ShowMessageBox("Invalid room name.");
  } else if (plan.full > 0) {
    --plan.full;
    frame->ShowMessageBox(std::string(kRoomFullText));
  } else if (!plan.answer.empty()) {
    frame->ShowMessageBox(plan.answer);
  } else if (ChatRoom* here = frame->Room(); here == nullptr || RoomKey(here->Caption()) != key) {
    const std::string caption = plan.caption.empty() ? name : plan.caption;
    // The world hears of the room before the room is there: on Windows the program runs
    // beside the client and may find the room, and tell what it did then, the moment it is
    // made.
    Tell("[room] " + caption);
    if (ChatRoom* room = frame->OpenRoom(caption)) {
      if (PeopleList* people = room->People()) people->SetPeople({});
    }
  }
}

void AolProgram::ToolbarKey(int icon, WPARAM key) {
  MainFrame* frame = Frame();
  if (frame == nullptr || !signed_on_ || buddy_list_stuck_) return;
  // 'V' is compared as the WM_CHAR character code, so a lower-case 'v' opens nothing.
  if (icon == kBuddyListIcon && key == 'V') frame->OpenBuddyListSoon();
}

bool AolProgram::PrivacyChoice(const std::string& caption) const {
  const auto choice = privacy_.find(caption);
  return choice != privacy_.end() && choice->second;
}

void AolProgram::MessageLoopTurn() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    // Asked before each dispatch, so the message just taken is not dispatched once the faults say
    // the client closes.
    if (CloseIfFaulted()) return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

bool AolProgram::CloseIfFaulted() {
  if (!faults_.ClientClosesNow()) return false;
  ExitProcess(1);
  return true;
}

MainFrame* AolProgram::Frame() const {
  return ClientWindow::Of<MainFrame>(main_);
}

bool AolProgram::Ignoring(const std::string& name) const {
  return ignored_.count(LowerName(name)) != 0;
}

void AolProgram::SetIgnoring(const std::string& name, bool ignore) {
  if (ignore) {
    ignored_.insert(LowerName(name));
  } else {
    ignored_.erase(LowerName(name));
  }
}

bool AolProgram::Offline(const std::string& name) const {
  return offline_.count(LowerName(name)) != 0;
}

void AolProgram::SetOffline(const std::string& name, bool offline) {
  if (offline) {
    offline_.insert(LowerName(name));
  } else {
    offline_.erase(LowerName(name));
  }
}

bool AolProgram::Unanswered(const std::string& name) const {
  return unanswered_.count(LowerName(name)) != 0;
}

void AolProgram::SetUnanswered(const std::string& name, bool unanswered) {
  if (unanswered) {
    unanswered_.insert(LowerName(name));
  } else {
    unanswered_.erase(LowerName(name));
  }
}

}  // namespace jelt::programs::client
