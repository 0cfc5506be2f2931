// The view on a Windows desktop: each of the program's forms is a real window (FormWindow),
// built from its list of controls and its layout; message boxes, the input box and the popup
// menus are Windows' own, modal. Windows' modal loops run the program's events meanwhile;
// when the program ends inside one, the loop returns and the end is raised again in the
// program's frames.
#pragma once

#include <memory>
#include <vector>

#include "platform/event_loop.h"
#include "platform/ui_host.h"
#include "ui/win32/form_window.h"

namespace jelt::ui {

class Win32UiHost final : public platform::UiHost {
 public:
  explicit Win32UiHost(platform::EventLoop& loop);
  ~Win32UiHost() override;

  void ShowMessageBox(std::string_view text, std::string_view title) override;
  std::string InputBox(std::string_view prompt, std::string_view title,
                       std::string_view default_text) override;
  void FormLoaded(platform::Form& form) override;
  void ShowForm(platform::Form& form) override;
  void HideForm(platform::Form& form) override { form.SetVisible(false); }
  void MinimiseForm(platform::Form& form) override { form.SetMinimised(true); }
  void ShowFormMinimised(platform::Form& form) override;
  void KeepOnTop(platform::Form& form) override { form.SetTopmost(true); }
  void DragForm(platform::Form& form) override;
  platform::ScreenSize Screen() override;

  // The window that shows the form; null for a form without one (the menu window).
  HWND WindowOf(const platform::Form& form) const;

 protected:
  const platform::MenuItem* ChooseFromMenu(const platform::Menu& menu) override;

 private:
  // Lets go of the windows whose forms have gone, once no frame of theirs is running.
  void LetGoneWindowsGo();

  platform::EventLoop& loop_;
  std::vector<std::unique_ptr<FormWindow>> windows_;
};

}  // namespace jelt::ui
