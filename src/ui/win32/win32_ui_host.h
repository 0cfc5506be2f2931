// The view on a Windows desktop, as far as the program has real windows yet: its message
// boxes and input box are Windows' own, modal, and its forms are followed as the headless
// view follows them. Windows' modal loops run the program's events meanwhile; when the
// program ends inside one, the box returns and the end is raised again in the program's
// frames.
#pragma once

#include "platform/event_loop.h"
#include "platform/ui_host.h"
#include "ui/headless/headless_ui.h"

namespace jelt::ui {

class Win32UiHost final : public platform::UiHost {
 public:
  explicit Win32UiHost(platform::EventLoop& loop);

  void ShowMessageBox(std::string_view text, std::string_view title) override;
  std::string InputBox(std::string_view prompt, std::string_view title,
                       std::string_view default_text) override;
  void FormLoaded(platform::Form& form) override { forms_.FormLoaded(form); }
  void ShowForm(platform::Form& form) override { forms_.ShowForm(form); }
  void HideForm(platform::Form& form) override { forms_.HideForm(form); }
  void MinimiseForm(platform::Form& form) override { forms_.MinimiseForm(form); }
  void ShowFormMinimised(platform::Form& form) override { forms_.ShowFormMinimised(form); }
  void KeepOnTop(platform::Form& form) override { forms_.KeepOnTop(form); }
  void DragForm(platform::Form& form) override { forms_.DragForm(form); }
  platform::ScreenSize Screen() override;

 protected:
  // No menu is shown until the forms have windows of their own: it closes with nothing
  // chosen.
  const platform::MenuItem* ChooseFromMenu(const platform::Menu&) override { return nullptr; }

 private:
  platform::EventLoop& loop_;
  HeadlessUi forms_;
};

}  // namespace jelt::ui
