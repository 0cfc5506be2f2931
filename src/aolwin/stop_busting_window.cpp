#include "aolwin/stop_busting_window.h"

#include "aolwin/window_utils.h"

namespace jelt::aolwin {

Form8::Form8(platform::UiHost& ui, platform::Replies& replies, const BustingControls& controls)
    : Form(std::string(kName)), ui_(ui), replies_(replies), controls_(controls) {
  ListControls({
      {"Command1", &Command1, {{platform::Event::kClick, [this] { Command1_Click(); }}}},
  });
  Resize(kWidth, kHeight);
}

void Form8::Form_Load() {
  KeepOnTop(ui_, *this);
  CentreForm(ui_, *this);
}

void Form8::Command1_Click() {
  controls_.Timer5.SetEnabled(false);
  controls_.Timer6.SetEnabled(false);
  replies_.SendFixed(" stoped busting " + controls_.Label22.Caption());
  controls_.Label22.SetCaption("");
  controls_.Label23.SetCaption("0");
  Unload();
}

}  // namespace jelt::aolwin
