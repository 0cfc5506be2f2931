// The mini controls (Form5): glyphs in a symbol font, of which the play and stop glyphs can
// be enabled or greyed.
#pragma once

#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"

namespace jelt::player {

class MiniControls final : public platform::Form {
 public:
  static constexpr std::string_view kName = "Form5";

  MiniControls() : Form(std::string(kName)) {
    ListControls({{"Label5", &Label5}, {"Label6", &Label6}});
  }

  platform::Label Label5{"4"};  // play
  platform::Label Label6{"<"};  // stop
};

}  // namespace jelt::player
