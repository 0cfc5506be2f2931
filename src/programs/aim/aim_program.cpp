/*
 * Starts AIM and keeps the state its windows share. Start registers every class with the one
 * window procedure and opens the buddy list, and MessageLoopTurn drains the queue a turn at a
 * time. Refused names are stored in lower case so lookups ignore letter case.
 */
#include "programs/aim/aim_program.h"

#include <memory>

#include "platform/text.h"
#include "programs/aim/buddy_list.h"
#include "programs/aim/message_window.h"

namespace jelt::programs::aim {

namespace {

// Every class AIM registers; the window procedure is the same for all of them.
constexpr LPCSTR kClasses[] = {"_Oscar_BuddyListWin",   "_Oscar_TabGroup", "_Oscar_IconBtn",
                               "AIM_IMessage",          "WndAte32class",   "Ate32Class",
                               "_Oscar_PersistantCombo"};

// Converts to UTF-8 for LowerCase and back, so the key stays Windows-1252 like the names compared
// against it.
std::string Lower(const std::string& name) {
  return platform::Utf8ToCp1252(platform::LowerCase(platform::Cp1252ToUtf8(name)));
}

}  // namespace

void AimProgram::Start() {
  for (const LPCSTR name : kClasses) {
    WNDCLASSA wnd_class{};
    wnd_class.lpfnWndProc = &client::ClientWindow::WindowProc;
    wnd_class.lpszClassName = name;
    RegisterClassA(&wnd_class);
  }
  // With screen name "Ann" the caption is "Ann's Buddy List".
  const std::string caption = screen_name_ + "'s Buddy List";
  client::ClientWindow::Create(std::make_unique<BuddyList>(*this), "_Oscar_BuddyListWin",
                               caption.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
}

void AimProgram::MessageLoopTurn() {
  MSG message;
  // PeekMessageA with PM_REMOVE returns at once on an empty queue, so a turn never blocks.
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void AimProgram::OpenMessageWindow() {
  client::ClientWindow::Create(std::make_unique<MessageWindow>(*this), "AIM_IMessage",
                               MessageWindow::kNewCaption, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               nullptr);
}

bool AimProgram::Refuses(const std::string& name) const {
  return refused_.count(Lower(name)) != 0;
}

void AimProgram::SetRefused(const std::string& name, bool refused) {
  if (refused) {
    refused_.insert(Lower(name));
  } else {
    refused_.erase(Lower(name));
  }
}

}  // namespace jelt::programs::aim
