/*
 * Builds the main window's children on WM_CREATE and turns WM_COMMAND from the mail icon, the mail
 * menu and message boxes into entries of the program's record. OpenRoom and OpenWelcome create
 * their windows under mdi_, so they need Build to have run. The room and the welcome window are
 * held by handle and checked with IsWindow before use, since either can be destroyed from outside.
 */
#include "sim/client/main_frame.h"

#include <memory>

#include "sim/client/chat_room.h"
#include "sim/client/icon_button.h"
#include "sim/client/link_box.h"

namespace jelt::sim::client {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Control ids: the toolbar's icons, the mail menu's entries.
constexpr WORD kFirstIconId = 100;
// Icon ids run from 100, so the third icon, index 2, is 102.
constexpr WORD kMailIconId = kFirstIconId + 2;
// Menu ids start at 200, clear of the icon ids 100 to 111 and of IDOK to IDNO.
constexpr WORD kFirstMailItemId = 200;

}  // namespace

const std::vector<std::string>& MainFrame::MailMenuItems() {
  // Entry i gets id 200 + i in this order: "Write Mail" is 202.
  static const std::vector<std::string> items = {
      "Mail Center",           "Read Mail",    "Write Mail",      "Old Mail", "Sent Mail",
      "Recently Deleted Mail", "Address Book", "Mail Preferences"};
  return items;
}

LRESULT MainFrame::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      Build();
      return 0;
    case WM_DESTROY:
      // The popup menu belongs to no window, so it is destroyed with the frame.
      DestroyMenu(mail_menu_);
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wparam), lparam);
      return 0;
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

void MainFrame::Build() {
  BuildToolbar();
  mdi_ =
      CreateWindowExA(0, "MDIClient", "", kChild, 0, 0, 0, 0, Handle(), nullptr, nullptr, nullptr);
  mail_menu_ = CreatePopupMenu();
  for (std::size_t i = 0; i < MailMenuItems().size(); ++i) {
    AppendMenuA(mail_menu_, MF_STRING, kFirstMailItemId + i, MailMenuItems()[i].c_str());
  }
}

void MainFrame::BuildToolbar() {
  const HWND outer = CreateWindowExA(0, "AOL Toolbar", "", kChild, 0, 0, 0, 0, Handle(), nullptr,
                                     nullptr, nullptr);
  toolbar_ =
      CreateWindowExA(0, "_AOL_Toolbar", "", kChild, 0, 0, 0, 0, outer, nullptr, nullptr, nullptr);
  // Icon i gets control id 100 + i and its own index.
  for (int i = 0; i < kToolbarIcons; ++i) {
    ClientWindow::Create(std::make_unique<IconButton>(program_, i), "_AOL_Icon", "", kChild,
                         toolbar_, kFirstIconId + i);
  }
  const HWND combo = CreateWindowExA(0, "_AOL_Combobox", "", kChild, 0, 0, 0, 0, toolbar_, nullptr,
                                     nullptr, nullptr);
  const HWND edit =
      CreateWindowExA(0, "Edit", "", kChild, 0, 0, 0, 0, combo, nullptr, nullptr, nullptr);
  // The edit is subclassed after it is created, so its WM_CREATE went to its own procedure.
  LinkBox::Subclass(program_, edit);
}

ChatRoom* MainFrame::Room() const {
  return ClientWindow::Of<ChatRoom>(room_);
}

ChatRoom* MainFrame::OpenRoom(const std::string& name) {
  // Only one room at a time: the old one is gone before the new one is made.
  if (IsWindow(room_)) DestroyWindow(room_);
  ChatRoom* room = ClientWindow::Create(std::make_unique<ChatRoom>(program_), "AOL Child",
                                        name.c_str(), kChild, mdi_);
  // If creation fails, room_ is null and Room() returns null.
  room_ = room == nullptr ? nullptr : room->Handle();
  BringWindowToTop(room_);  // a new client window comes up active, on top of the others
  return room;
}

void MainFrame::OpenWelcome() {
  // A second call keeps the window that is open.
  if (IsWindow(welcome_)) return;
  const std::string caption = "Welcome, " + program_.Member() + "!";
  welcome_ = CreateWindowExA(0, "AOL Child", caption.c_str(), kChild, 0, 0, 0, 0, mdi_, nullptr,
                             nullptr, nullptr);
  BringWindowToTop(welcome_);
}

void MainFrame::CloseWelcome() {
  if (IsWindow(welcome_)) DestroyWindow(welcome_);
  // Reset even when the window was already gone.
  welcome_ = nullptr;
}

void MainFrame::ShowMessageBox(const std::string& text) {
  MessageBoxA(Handle(), text.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

void MainFrame::OnCommand(WORD id, LPARAM from) {
  const std::size_t items = MailMenuItems().size();
  // Controls send their handle in lparam and menus send 0, which tells icon 102 and message box
  // buttons apart from menu entries.
  if (id == kMailIconId && from != 0) {
    // Without TPM_RETURNCMD, the chosen entry comes back as a later WM_COMMAND with lparam 0,
    // taken by the next branch.
    TrackPopupMenu(mail_menu_, TPM_LEFTALIGN, 0, 0, 0, Handle(), nullptr);
  } else if (id >= kFirstMailItemId && id < kFirstMailItemId + items && from == 0) {
    // Id 203, for example, records "menu Old Mail".
    program_.Record("menu " + MailMenuItems()[id - kFirstMailItemId]);
  } else if (id >= IDOK && id <= IDNO && from != 0) {
    // A message box was answered.
    program_.Record("box closed");
  }
}

}  // namespace jelt::sim::client
