// "AOL Frame25", the client's main window, captioned "America Online": its toolbar
// ("AOL Toolbar" > "_AOL_Toolbar": twelve "_AOL_Icon"s, and "_AOL_Combobox" > the link box)
// and the "MDIClient" that holds the client windows ("AOL Child"): the chat room the member
// is in and the welcome window "Welcome, NAME!". It shows the mail menu when the toolbar's
// third icon is clicked and message boxes when the client has something to say, and records
// the menu entry chosen and each box closed.
#pragma once

#include <string>
#include <vector>

#include "sim/client/aol_program.h"
#include "sim/client/client_window.h"

namespace jelt::sim::client {

class ChatRoom;

class MainFrame final : public ClientWindow {
 public:
  static constexpr LPCSTR kCaption = "America Online";
  static constexpr int kToolbarIcons = 12;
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

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Build();
  void BuildToolbar();
  void OnCommand(WORD id, LPARAM from);

  AolProgram& program_;
  HWND toolbar_ = nullptr;
  HWND mdi_ = nullptr;
  HWND room_ = nullptr;
  HWND welcome_ = nullptr;
  HMENU mail_menu_ = nullptr;
};

}  // namespace jelt::sim::client
