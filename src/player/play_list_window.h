// The play list window (Form3): the lines the member sees (List1), the file names behind them
// while a choice is pending (List2), and the count of lines (Label3).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"

namespace jelt::player {

class PlayListWindow final : public platform::Form {
 public:
  static constexpr std::string_view kName = "Form3";

  PlayListWindow() : Form(std::string(kName)) {
    ListControls({{"List1", &List1}, {"List2", &List2}, {"Label3", &Label3}});
  }

  platform::ListBox List1;
  platform::ListBox List2;
  platform::Label Label3;

  std::vector<std::string> Lines() const override { return List1.Items(); }
};

}  // namespace jelt::player
