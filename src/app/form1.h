// The main window. Its load step restores the settings, fills the play list, starts
// reading the chat room, asks for the user's handle on first use, plays the start sound and
// announces the program in the room. Most of the program's state lives in its controls.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "aolwin/busting.h"
#include "aolwin/client.h"
#include "aolwin/stop_busting_window.h"
#include "app/command_list.h"
#include "app/menu_window.h"
#include "app/ports.h"
#include "chat/chat_ports.h"
#include "chat/interpreter.h"
#include "chat/shell.h"
#include "id3tag/id3_tags.h"
#include "id3tag/tag_windows.h"
#include "platform/form.h"
#include "platform/form_holder.h"
#include "platform/forms.h"
#include "platform/media_engine.h"
#include "platform/timer.h"
#include "player/player.h"

namespace jelt::app {

class Form1 final : public platform::Form, public chat::Shell {
 public:
  // The window's size in twips: its outer height unrolled and rolled up, and its width.
  static constexpr int kUnrolledHeight = 1843;
  static constexpr int kRolledHeight = 341;
  static constexpr int kOuterWidth = 3435;

  Form1(const Ports& ports, platform::MediaEngine& media_player, platform::Forms& forms);

  void Form_Load() override;

  // The close spots: the end announcement, then the program ends.
  [[noreturn]] void Label14_Click();
  [[noreturn]] void Label16_Click() { Label14_Click(); }
  // The minimise spot.
  void Label15_Click();
  // The play list: a double click plays the selected song; any press copies the handle and
  // the loads count for the menus.
  void List4_DblClick();
  void List4_MouseDown(platform::MouseButton button);
  // "PLay List".
  void Label9_Click();
  // The title strip rolls the window up and down, and drags it.
  void Label5_DblClick();
  void Label5_MouseDown();

  // "Menu".
  void Label13_Click();

  // chat::Shell.
  void AnnounceStatus(std::string_view state_part) override;
  // The same two lines with another handle and loads count: the copies the menu took.
  void AnnounceStatusOf(const std::string& handle, const std::string& loads,
                        std::string_view state_part);
  std::string SettingsPath() const override;
  int CommandListCount() override;
  void ShowCommandList() override;
  void HideCommandList() override;
  void HideMainWindow() override;
  void ShowMainWindowOnTop() override;

  // The command list window; referring to it loads it, hidden, when it is not loaded.
  CommandList& Form7() { return form7_.Load(); }
  // The menu window, loaded the same way; it is never shown.
  MenuWindow& Form4() { return form4_.Load(); }

 private:
  Ports ports_;

 public:
  // The close spots and the minimise spot, over the window's picture.
  platform::Label Label14, Label15, Label16;
  // The title strip, and the label that opens the play list window.
  platform::Label Label5;
  platform::Label Label9{"PLay List"};
  platform::Label Label13{"Menu"};
  // The reply decoration, read for every line the program says.
  platform::Label Label24{std::string(platform::kDefaultDecoration)};
  // A copy of the loads count for the menus.
  platform::TextBox Text5{"Text5"};
  // The message that "im" and "aim" send.
  platform::Label Label21;
  // Going idle: the reason ("n/a" when not idle), the minutes counted, and the timer that
  // says the idle line each minute.
  platform::Label Label18{"n/a"};
  platform::Label Label19{"0"};
  platform::Timer Timer4;
  void Timer4_Timer();
  // Busting into a room: the room, the tries counted, the timer that opens the room's link
  // and the one that watches for the room.
  platform::Label Label22;
  platform::Label Label23{"0"};
  platform::Timer Timer5;
  platform::Timer Timer6;
  void Timer5_Timer();
  void Timer6_Timer();

 private:
  aolwin::Client client_;
  std::unique_ptr<chat::ChatPorts> chat_;
  platform::Replies& replies_;
  chat::ClientOperations& operations_;
  aolwin::BustingControls busting_;

 public:
  // The stop-busting window.
  platform::FormHolder<aolwin::Form8> Form8;

 private:
 public:
  player::Player player;

 private:
  id3tag::Id3Tags tags_;

 public:
  // The tag viewer (Form9) and the tag editor (Form10).
  id3tag::TagWindows tag_windows;
  chat::Interpreter interpreter;

 private:
  platform::FormHolder<CommandList> form7_;
  platform::FormHolder<MenuWindow> form4_;
};

}  // namespace jelt::app
