#include "ui/win32/win32_ui_host.h"

#include <windows.h>

#include <algorithm>

#include "app/layouts.h"
#include "ui/win32/main_window_picture.h"
#include "ui/win32/popup_menu.h"
#include "win32/input_dialog.h"
#include "win32/wide_text.h"

namespace jelt::ui {

Win32UiHost::Win32UiHost(platform::EventLoop& loop) : loop_(loop) {}

Win32UiHost::~Win32UiHost() = default;

void Win32UiHost::ShowMessageBox(std::string_view text, std::string_view title) {
  const std::wstring wide_text = win32::Widen(text).value_or(std::wstring());
  const std::wstring wide_title = win32::Widen(title).value_or(std::wstring());
  MessageBoxW(nullptr, wide_text.c_str(), wide_title.c_str(), MB_OK | MB_TOPMOST);
  loop_.RaiseIfEnding();
}

std::string Win32UiHost::InputBox(std::string_view prompt, std::string_view title,
                                  std::string_view default_text) {
  std::optional<std::string> answer = win32::RunInputDialog(nullptr, prompt, title, default_text);
  loop_.RaiseIfEnding();
  return answer.value_or("");
}

void Win32UiHost::FormLoaded(platform::Form& form) {
  LetGoneWindowsGo();
  const platform::FormLayout* layout = app::FindFormLayout(form.Name());
  if (layout == nullptr) return;
  // A form that its program never places comes up beside the main window, where it hides
  // nothing of it; to its left when there is no room on its right.
  if (form.Left() == 0 && form.Top() == 0 && !windows_.empty() && windows_.front()->Alive()) {
    const platform::Form& main = windows_.front()->Form();
    const int gap = 120;
    const int width = form.Width() > 0 ? form.Width() : layout->width;
    int left = main.Left() + main.Width() + gap;
    if (left + width > Screen().width_twips) left = std::max(0, main.Left() - gap - width);
    form.Move(left, main.Top());
  }
  FormWindow::Picture picture;
  if (form.Name() == "Form1") {
    picture = [layout](HDC dc, const RECT& client, const Dpi& dpi, FontCache& fonts) {
      PaintMainWindowPicture(dc, client, *layout, dpi, fonts);
    };
  }
  windows_.push_back(std::make_unique<FormWindow>(form, *layout, loop_, std::move(picture)));
}

void Win32UiHost::LetGoneWindowsGo() {
  std::erase_if(windows_, [](const std::unique_ptr<FormWindow>& window) {
    return !window->Alive() && !window->Busy();
  });
}

void Win32UiHost::ShowForm(platform::Form& form) {
  form.SetVisible(true);
  form.SetMinimised(false);
}

void Win32UiHost::ShowFormMinimised(platform::Form& form) {
  form.SetMinimised(true);
  form.SetVisible(true);
}

HWND Win32UiHost::WindowOf(const platform::Form& form) const {
  for (const std::unique_ptr<FormWindow>& window : windows_) {
    if (window->Shows(form)) return window->Handle();
  }
  return nullptr;
}

// The system's move loop is a modal loop of its own.
void Win32UiHost::DragForm(platform::Form& form) {
  for (const std::unique_ptr<FormWindow>& window : windows_) {
    if (window->Shows(form)) window->Drag();
  }
  loop_.RaiseIfEnding();
}

const platform::MenuItem* Win32UiHost::ChooseFromMenu(const platform::Menu& menu) {
  HWND owner = nullptr;
  for (const std::unique_ptr<FormWindow>& window : windows_) {
    if (window->Alive() && (owner == nullptr || IsWindowVisible(window->Handle()))) {
      owner = window->Handle();
      if (IsWindowVisible(owner)) break;
    }
  }
  if (owner == nullptr) return nullptr;
  const std::optional<std::string> chosen = TrackMenu(owner, menu.Top());
  loop_.RaiseIfEnding();
  if (!chosen) return nullptr;
  // The tree is looked up again: its states may have changed while the menu was up.
  const platform::MenuItem* item = menu.Reachable(*chosen);
  return item != nullptr && item->CanBeChosen() ? item : nullptr;
}

// The program places its windows in twips, 1440 to an inch, at the screen's dots per inch.
platform::ScreenSize Win32UiHost::Screen() {
  const Dpi dpi = Dpi::OfScreen();
  return {dpi.TwipsX(GetSystemMetrics(SM_CXSCREEN)), dpi.TwipsY(GetSystemMetrics(SM_CYSCREEN))};
}

}  // namespace jelt::ui
