// The play list window (Form3): a copy of the file list that the member plays from with the
// mouse (List1), the file names behind the lines while a search's choice is pending (List2),
// and the count of lines (Label3). Its selection is the file list's cursor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"

namespace jelt::player {

class Player;

class PlayListWindow final : public platform::Form {
 public:
  static constexpr std::string_view kName = "Form3";

  // The player outlives its windows.
  explicit PlayListWindow(Player& player);

  void Form_Load() override;

  // Clears List1 and fills it with the entries of the file list, with their count in Label3.
  void Fill(const std::vector<std::string>& entries);
  // Selects a line so that the file list's cursor follows. A line that List1 does not hold
  // (it was not filled, or the directory changed since) leaves it without a selection, and
  // the file list's cursor takes the index itself when it holds it, none otherwise.
  void Select(int index);

  void List1_Click();
  void List1_DblClick();
  // The corner label: the main window comes back, and this one closes.
  void Label5_Click();
  // "close": this window closes, and the main window stays as it is.
  void Label1_Click();
  // The top strip drags the window.
  void Label4_MouseDown();

  platform::ListBox List1;
  platform::ListBox List2;
  platform::Label Label3;
  platform::Label Label5{"x"};
  platform::Label Label1{"close"};
  platform::Label Label4;

  std::vector<std::string> Lines() const override { return List1.Items(); }

 private:
  Player& player_;
};

}  // namespace jelt::player
