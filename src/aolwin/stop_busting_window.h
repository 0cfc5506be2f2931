// The stop-busting window (Form8): shown while the program busts into a room, above other
// windows and in the middle of the screen, with one button, "stop", that ends the busting and
// says so in the room.
#pragma once

#include <string_view>

#include "aolwin/busting.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/reply_style.h"
#include "platform/ui_host.h"

namespace jelt::aolwin {

class Form8 final : public platform::Form {
 public:
  static constexpr std::string_view kName = "Form8";
  // The window's size in twips.
  static constexpr int kWidth = 1695;
  static constexpr int kHeight = 840;

  Form8(platform::UiHost& ui, platform::Replies& replies, const BustingControls& controls);

  void Form_Load() override;
  void Command1_Click();

  platform::Button Command1{"stop"};

 private:
  platform::UiHost& ui_;
  platform::Replies& replies_;
  BustingControls controls_;
};

}  // namespace jelt::aolwin
