/*
 * Builds and runs the client's main window. On creation it makes the toolbar with its icons and
 * link box, the MDI client that holds the client windows, and the mail popup menu. Its Open and
 * Close methods make, raise or destroy the chat room, welcome, buddy list, mail, download, upload
 * and other windows, keeping a handle for each kind it must find again and checking it with
 * IsWindow before reuse. OnCommand routes WM_COMMAND from the icons, the mail menu and message
 * boxes, and a one-shot timer delays the buddy list.
 */
#include "programs/client/main_frame.h"

#include <memory>

#include "programs/client/buddy_list_window.h"
#include "programs/client/chat_room.h"
#include "programs/client/icon_button.h"
#include "programs/client/link_box.h"
#include "programs/client/privacy_window.h"
#include "programs/client/reported_window.h"
#include "programs/client/send_im_window.h"
#include "programs/shared/modal_calls.h"

namespace jelt::programs::client {

namespace {

// Windows made by Child get these styles and control id 0.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Control ids: the toolbar's icons, the mail menu's entries.
constexpr WORD kFirstIconId = 100;
// The mail icon is the toolbar's third icon, index 2, id 102.
constexpr WORD kMailIconId = kFirstIconId + 2;
// The mail menu's entries take ids 200 to 207, in the order of MailMenuItems.
constexpr WORD kFirstMailItemId = 200;
// The id Windows gives the first window inside the MDI client.
constexpr UINT kFirstMdiChildId = 50000;
constexpr UINT_PTR kBuddyListTimer = 1;
// The client takes a moment to open the buddy list.
constexpr UINT kBuddyListDelay_ms = 250;
constexpr int kWelcomeIcons = 8;

// The mail boxes the mail menu's entries open, by the entry's place in the menu.
struct MailBox {
  // A place in MailMenuItems, not a command id; the id is kFirstMailItemId plus it.
  std::size_t item;
  LPCSTR kind;
  LPCSTR caption;
};
// Item 1 is Read Mail, 3 Old Mail and 4 Sent Mail; entries not listed here are only recorded.
constexpr MailBox kMailBoxes[] = {
    {1, "new", "New Mail"},
    {3, "old", "Old Mail"},
    {4, "sent", "Sent Mail"},
};

HWND Child(HWND parent, LPCSTR class_name, LPCSTR caption) {
  // Made at 0,0 with zero size; nothing here places or sizes it.
  return CreateWindowExA(0, class_name, caption, kChild, 0, 0, 0, 0, parent, nullptr, nullptr,
                         nullptr);
}

}  // namespace

const std::vector<std::string>& MainFrame::MailMenuItems() {
  // Built once; an entry's place here fixes its command id, and kMailBoxes refers to the same
  // places.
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
      // The popup menu is attached to no window's menu bar, so it is destroyed here.
      DestroyMenu(mail_menu_);
      return 0;
    case WM_COMMAND:
      // Only the low word, the id, is passed on; lparam tells a control (nonzero) from a menu
      // entry (zero).
      OnCommand(LOWORD(wparam), lparam);
      return 0;
    case WM_TIMER:
      if (wparam == kBuddyListTimer) {
        // Killed at once so each request fires the timer only once.
        KillTimer(Handle(), kBuddyListTimer);
        buddy_list_coming_ = false;
        OpenBuddyList();
      }
      return 0;
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

void MainFrame::Build() {
  BuildToolbar();
  // Windows' MDIClient takes its window menu and the id of its first child window at its
  // creation; the client keeps no window menu.
  CLIENTCREATESTRUCT mdi_create{nullptr, kFirstMdiChildId};
  // mdi_ is the parent of the "AOL Child" windows opened below.
  mdi_ = CreateWindowExA(0, "MDIClient", "", kChild, 0, 0, 0, 0, Handle(), nullptr, nullptr,
                         &mdi_create);
  mail_menu_ = CreatePopupMenu();
  for (std::size_t i = 0; i < MailMenuItems().size(); ++i) {
    AppendMenuA(mail_menu_, MF_STRING, kFirstMailItemId + i, MailMenuItems()[i].c_str());
  }
}

void MainFrame::BuildToolbar() {
  // The icons and link box go in the inner "_AOL_Toolbar", which sits inside an outer "AOL
  // Toolbar".
  const HWND outer = Child(Handle(), "AOL Toolbar", "");
  toolbar_ = Child(outer, "_AOL_Toolbar", "");
  for (int i = 0; i < kToolbarIcons; ++i) {
    // Icon i gets id 100 + i and its index, so its clicks reach OnCommand as that id and its keys
    // go to ToolbarKey.
    ClientWindow::Create(std::make_unique<IconButton>(program_, i), "_AOL_Icon", "", kChild,
                         toolbar_, kFirstIconId + i);
  }
  const HWND combo = Child(toolbar_, "_AOL_Combobox", "");
  // The link box takes links longer than it is wide, as the client's does.
  LinkBox::Subclass(program_, CreateWindowExA(0, "Edit", "", kChild | ES_AUTOHSCROLL, 0, 0, 0, 0,
                                              combo, nullptr, nullptr, nullptr));
}

ChatRoom* MainFrame::Room() const {
  return ClientWindow::Of<ChatRoom>(room_);
}

HWND MainFrame::ShowClientWindow(HWND window) {
  BringWindowToTop(window);  // a new client window comes up active, on top of the others
  return window;
}

ChatRoom* MainFrame::OpenRoom(const std::string& name) {
  // Only one chat room is kept: an open one is destroyed before the new one is made, and room_ is
  // null if creation fails.
  if (IsWindow(room_)) DestroyWindow(room_);
  ChatRoom* room = ClientWindow::Create(std::make_unique<ChatRoom>(program_), "AOL Child",
                                        name.c_str(), kChild, mdi_);
  room_ = room == nullptr ? nullptr : ShowClientWindow(room->Handle());
  return room;
}

// The welcome window shows the day's picture, the icons that lead to mail and the channels,
// and the headlines beside them.
void MainFrame::OpenWelcome() {
  // A call while the window is open does nothing, even if the member's name has changed since.
  if (IsWindow(welcome_)) return;
  const std::string caption = "Welcome, " + program_.Member() + "!";
  ReportedWindow* welcome = ClientWindow::Create(std::make_unique<ReportedWindow>(program_),
                                                 "AOL Child", caption.c_str(), kChild, mdi_);
  if (welcome == nullptr) return;
  welcome->Watch();
  welcome_ = welcome->Handle();
  Child(welcome_, "_AOL_Image", "");
  for (int i = 0; i < kWelcomeIcons; ++i)
    Child(welcome_, "_AOL_Icon", "");
  for (const LPCSTR headline : {"Top News", "You have no new mail."})
    Child(welcome_, "_AOL_Static", headline);
  ShowClientWindow(welcome_);
}

void MainFrame::CloseWelcome() {
  // Goes through ReportedWindow::Destroy, as the upload window does, since both were made as
  // ReportedWindow.
  if (IsWindow(welcome_)) ReportedWindow::Destroy(welcome_);
  welcome_ = nullptr;
}

void MainFrame::ShowMessageBox(const std::string& text) {
  programs::ShowBox(Handle(), text.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

void MainFrame::OpenSendIm(const std::string& addressee) {
  SendImWindow* window = ClientWindow::Create(std::make_unique<SendImWindow>(program_, addressee),
                                              "AOL Child", SendImWindow::kCaption, kChild, mdi_);
  if (window != nullptr) ShowClientWindow(window->Handle());
}

// Strokes that come while the list is on its way change nothing.
void MainFrame::OpenBuddyListSoon() {
  // A second request 100 ms after the first changes nothing, and one list opens 250 ms after the
  // first request.
  if (buddy_list_coming_ || IsWindow(buddy_list_)) return;
  buddy_list_coming_ = true;
  SetTimer(Handle(), kBuddyListTimer, kBuddyListDelay_ms, nullptr);
}

void MainFrame::OpenBuddyList() {
  // Checked again so that a list already open when the timer fires is not made twice.
  if (IsWindow(buddy_list_)) return;
  BuddyListWindow* window = ClientWindow::Create(
      std::make_unique<BuddyListWindow>(program_, BuddyListWindow::Kind::kBuddyList), "AOL Child",
      BuddyListWindow::kBuddyListCaption, kChild, mdi_);
  buddy_list_ = window == nullptr ? nullptr : ShowClientWindow(window->Handle());
}

void MainFrame::CloseBuddyList() {
  // Killing the timer and clearing the flag cancels a list still on its way.
  KillTimer(Handle(), kBuddyListTimer);
  buddy_list_coming_ = false;
  if (IsWindow(buddy_list_)) DestroyWindow(buddy_list_);
  buddy_list_ = nullptr;
}

void MainFrame::OpenBuddySetup() {
  // At most one setup window is made; its caption reads "NAME's Buddy Lists".
  if (IsWindow(buddy_setup_)) return;
  const std::string caption = program_.Member() + "'s Buddy Lists";
  BuddyListWindow* window = ClientWindow::Create(
      std::make_unique<BuddyListWindow>(program_, BuddyListWindow::Kind::kSetup), "AOL Child",
      caption.c_str(), kChild, mdi_);
  buddy_setup_ = window == nullptr ? nullptr : ShowClientWindow(window->Handle());
}

void MainFrame::OpenPrivacyPreferences() {
  if (IsWindow(privacy_)) return;
  PrivacyWindow* window = ClientWindow::Create(std::make_unique<PrivacyWindow>(program_),
                                               "AOL Child", PrivacyWindow::kCaption, kChild, mdi_);
  privacy_ = window == nullptr ? nullptr : ShowClientWindow(window->Handle());
}

void MainFrame::OpenWindow(const std::string& caption) {
  // Not remembered, so each call opens another window with this caption.
  const HWND window = Child(mdi_, "AOL Child", caption.c_str());
  Child(window, "_AOL_Static", "");
  Child(window, "_AOL_Icon", "");
  ShowClientWindow(window);
}

void MainFrame::OpenDownload(const std::string& file, const std::string& caption,
                             const std::string& time_left) {
  const std::string status = "Now Downloading " + file;
  const std::string remaining = "About " + time_left + " remaining.";
  // An open download window is updated in place rather than made again.
  if (IsWindow(download_)) {
    SetWindowTextA(download_, caption.c_str());
    // Relies on the children keeping the order they were made in: the gauge, then the status line,
    // then the time left.
    const HWND first = GetWindow(GetWindow(download_, GW_CHILD), GW_HWNDNEXT);
    SetWindowTextA(first, status.c_str());
    SetWindowTextA(GetWindow(first, GW_HWNDNEXT), remaining.c_str());
    return;
  }
  download_ = Child(mdi_, "AOL Child", caption.c_str());
  Child(download_, "_AOL_Gauge", "");
  Child(download_, "_AOL_Static", status.c_str());
  Child(download_, "_AOL_Static", remaining.c_str());
  Child(download_, "_AOL_Icon", "");
  ShowClientWindow(download_);
}

void MainFrame::CloseDownload() {
  if (IsWindow(download_)) DestroyWindow(download_);
  download_ = nullptr;
}

void MainFrame::OpenUpload(const std::string& status) {
  // An open upload window only has its status, its first child, replaced.
  if (IsWindow(upload_)) {
    SetWindowTextA(GetWindow(upload_, GW_CHILD), status.c_str());
    return;
  }
  ReportedWindow* upload =
      ClientWindow::Create(std::make_unique<ReportedWindow>(program_), "_AOL_Modal", kUploadCaption,
                           WS_OVERLAPPED | WS_VISIBLE, Handle());
  if (upload == nullptr) return;
  upload->Watch();
  upload_ = upload->Handle();
  Child(upload_, "_AOL_Static", status.c_str());
  Child(upload_, "_AOL_Gauge", "");
  Child(upload_, "_AOL_Icon", "");
}

void MainFrame::CloseUpload() {
  if (IsWindow(upload_)) ReportedWindow::Destroy(upload_);
  upload_ = nullptr;
}

void MainFrame::CloseClientWindows() {
  // Destroys the MDI client's first child until none is left; if Destroy reports failure, the loop
  // stops rather than ask for the same window forever.
  while (const HWND window = GetWindow(mdi_, GW_CHILD)) {
    if (!ReportedWindow::Destroy(window)) break;
  }
  // The upload window is not in the MDI client, so the loop misses it.
  CloseUpload();
  KillTimer(Handle(), kBuddyListTimer);
  buddy_list_coming_ = false;
  // Every tracked handle and the mail boxes are forgotten, even for a window the loop left
  // standing, so the next Open makes each window anew.
  room_ = welcome_ = download_ = buddy_list_ = buddy_setup_ = privacy_ = nullptr;
  mail_boxes_.clear();
}

// A mail box that is open already comes to the top.
void MainFrame::OpenMailBox(const std::string& kind) {
  for (const MailBox& box : kMailBoxes) {
    if (box.kind != kind) continue;
    // On first use this adds a null handle, IsWindow fails on it, and the box is made.
    HWND& window = mail_boxes_[kind];
    if (!IsWindow(window)) {
      window = Child(mdi_, "AOL Child", box.caption);
      Child(window, "_AOL_Static", "");
      for (int i = 0; i < 3; ++i)
        Child(window, "_AOL_Icon", "");
    }
    ShowClientWindow(window);
    // Told each time, whether the box was made or only raised.
    program_.Tell("[mail] " + kind);
  }
}

void MainFrame::OnCommand(WORD id, LPARAM from) {
  const std::size_t items = MailMenuItems().size();
  // Only the mail icon's click pops up the mail menu; clicks of the other icons do nothing here.
  if (id == kMailIconId && from != 0) {
    programs::ShowPopupMenu(mail_menu_, TPM_LEFTALIGN, 0, 0, Handle());
  } else if (id >= kFirstMailItemId && id < kFirstMailItemId + items && from == 0) {
    // Id 203 gives item 3, recorded as "menu Old Mail", which opens the "old" box.
    const std::size_t item = id - kFirstMailItemId;
    program_.Record("menu " + MailMenuItems()[item]);
    for (const MailBox& box : kMailBoxes) {
      // An entry opens its box only while signed on, but is recorded either way; each kind appears
      // once in kMailBoxes.
      if (box.item == item && program_.SignedOn()) OpenMailBox(box.kind);
    }
  } else if (id == kSignOffCommand && from == 0) {
    program_.SignOff();
  } else if (id >= IDOK && id <= IDNO && from != 0) {
    // A message box was answered.
    program_.Record("box closed");
  }
}

}  // namespace jelt::programs::client
