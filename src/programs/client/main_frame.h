// "AOL Frame25", the client's main window, captioned "America Online": its toolbar
// ("AOL Toolbar" > "_AOL_Toolbar": twelve "_AOL_Icon"s, and "_AOL_Combobox" > the link box)
// and the "MDIClient" that holds the client windows ("AOL Child"): the chat room the member
// is in, the welcome window "Welcome, NAME!" (a picture, "_AOL_Image", icons and statics),
// instant-message windows, the mail boxes, the download window and any other window the
// client opens. The upload window is a top-level "_AOL_Modal" of its own, owned by the main
// window.
//
// It shows the mail menu when the toolbar's third icon is clicked, opens the new, old or sent
// mail box for the menu's "Read Mail", "Old Mail" and "Sent Mail", signs the member off for
// its "Sign Off" command, shows message boxes when the client has something to say, and
// records the menu entry chosen and each box closed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "programs/client/aol_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::client {

class ChatRoom;

class MainFrame final : public ClientWindow {
 public:
  static constexpr LPCSTR kCaption = "America Online";
  static constexpr int kToolbarIcons = 12;
  // The command of the "Sign Off" item of the client's menu bar.
  static constexpr WORD kSignOffCommand = 0x0F0A;
  // The upload window's caption.
  static constexpr LPCSTR kUploadCaption = "File Transfer";
  // The entries of the third toolbar icon's popup menu, top to bottom.
  static const std::vector<std::string>& MailMenuItems();

  explicit MainFrame(AolProgram& program) : program_(program) {}

  HWND MdiClient() const { return mdi_; }
  HWND Toolbar() const { return toolbar_; }
  HWND WelcomeWindow() const { return IsWindow(welcome_) ? welcome_ : nullptr; }
  // The room the member is in, or null.
  ChatRoom* Room() const;

  // Opens a room, captioned with its name, in place of the one the member was in.
  ChatRoom* OpenRoom(const std::string& name);
  void OpenWelcome();
  void CloseWelcome();
  void ShowMessageBox(const std::string& text);
  // A "Send Instant Message" window addressed to the name.
  void OpenSendIm(const std::string& addressee);
  // The buddy list, a moment after the key stroke that asks for it; at once; and closed.
  void OpenBuddyListSoon();
  void OpenBuddyList();
  void CloseBuddyList();
  // The buddy lists' setup window and the privacy preferences, each opened once.
  void OpenBuddySetup();
  void OpenPrivacyPreferences();
  // A client window of no particular kind, with that caption.
  void OpenWindow(const std::string& caption);
  // The download window: its caption, "Now Downloading FILE" and "About TIME remaining.";
  // an open one takes the new texts.
  void OpenDownload(const std::string& file, const std::string& caption,
                    const std::string& time_left);
  void CloseDownload();
  // The upload window with its status text; an open one takes the new text.
  void OpenUpload(const std::string& status);
  void CloseUpload();
  // Every client window and the upload window close, as when the member signs off.
  void CloseClientWindows();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Build();
  void BuildToolbar();
  void OnCommand(WORD id, LPARAM from);
  // Brings a new client window up on top of the others.
  HWND ShowClientWindow(HWND window);
  void OpenMailBox(const std::string& kind);

  AolProgram& program_;
  HWND toolbar_ = nullptr;
  HWND mdi_ = nullptr;
  HWND room_ = nullptr;
  HWND welcome_ = nullptr;
  HWND download_ = nullptr;
  HWND upload_ = nullptr;
  HWND buddy_list_ = nullptr;
  bool buddy_list_coming_ = false;
  HWND buddy_setup_ = nullptr;
  HWND privacy_ = nullptr;
  std::map<std::string, HWND> mail_boxes_;  // by kind: "new", "old", "sent"
  HMENU mail_menu_ = nullptr;
};

}  // namespace jelt::programs::client
