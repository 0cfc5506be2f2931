// The menu window (Form4): never shown itself, it holds the program's two popup menus as
// data, each item with its name, caption, state and action. The main window pops "op" up
// from its "Menu" label and "ta" on a right-button press on its play list.
#pragma once

#include <string>
#include <string_view>

#include "aolwin/client.h"
#include "app/ports.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/reply_style.h"

namespace jelt::app {

class Form1;

class MenuWindow final : public platform::Form {
 public:
  static constexpr std::string_view kName = "Form4";

  // The main window, the client and the replies outlive it.
  MenuWindow(Form1& main, const Ports& ports, aolwin::Client& client, platform::Replies& replies);

 private:
  // Before the menus, whose actions they serve.
  Form1& main_;
  Ports ports_;
  aolwin::Client& client_;
  platform::Replies& replies_;

 public:
  platform::Menu op;
  platform::Menu ta;

 private:
  platform::MenuItem OptionsMenu();
  platform::MenuItem MainMenu();

  // The actions that only the menu performs.
  void ViewTags();
  void MakeTags();
  void PlayRandom();
  [[noreturn]] void End();
  // The main window stays above other windows and would cover the box: it steps aside
  // while the box is open.
  void BoxAside(std::string_view text);
  // True, after telling the member so, when the play list has no song selected.
  bool NothingSelected();
};

}  // namespace jelt::app
