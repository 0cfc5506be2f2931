// The view without a screen, for tests and the scenario runner: message boxes are closed
// with OK as soon as they come up, input boxes and popup menus take answers and choices
// queued beforehand, a window dragged goes where the person is to let go of it, and what the
// program showed is told to an observer.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/event_loop.h"
#include "platform/ui_host.h"

namespace jelt::ui {

class HeadlessUi final : public platform::UiHost, private platform::FormObserver {
 public:
  // The screen of the simulated desktop unless another is given: 1024 by 768 pixels, in
  // twips.
  static constexpr platform::ScreenSize kScreen{1024 * 15, 768 * 15};

  // Without a loop, a window that comes up is told at once. With one, it is told at the
  // next pass of the loop, with what it then shows: a handler that shows a window and then
  // fills it has filled it by then.
  explicit HeadlessUi(platform::EventLoop* loop = nullptr, platform::ScreenSize screen = kScreen)
      : loop_(loop), screen_(screen) {}

  // The answer for the next input box; nullopt cancels it. An input box with no answer
  // queued is cancelled.
  void QueueAnswer(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }
  // The item chosen from the next popup menu, by its name; nullopt closes the menu. A menu
  // with no choice queued, or whose queued item a person could not reach and choose there
  // (a greyed one, a separator, a submenu, one it does not hold), closes with nothing chosen.
  void QueueMenuChoice(std::optional<std::string> item) { choices_.push_back(std::move(item)); }
  // Where the person lets go of the window he drags next: its top-left corner, in twips.
  // Without it he lets go where he pressed, and the window stays.
  struct Drop {
    int left = 0;
    int top = 0;
  };
  void SetDrop(std::optional<Drop> drop) { drop_ = drop; }
  const std::optional<Drop>& PendingDrop() const { return drop_; }

  // "[msgbox] TEXT", "[inputbox] PROMPT", "[menu] NAME", and the windows' comings and goings:
  // "[form3] shown" followed by what the window shows, a line each after a tab,
  // "[form3] hidden", "[form3] minimised", and "[form3] at LEFT TOP WIDTH HEIGHT" (twips)
  // when a window is put at a new place or given a new size. Each is one line but for the
  // lines a window shows: the texts are told as VisibleText has them.
  std::function<void(const std::string& event)> on_event;

  void ShowMessageBox(std::string_view text, std::string_view title) override;
  std::string InputBox(std::string_view prompt, std::string_view title,
                       std::string_view default_text) override;
  void FormLoaded(platform::Form& form) override { form.SetObserver(this); }
  void ShowForm(platform::Form& form) override;
  void HideForm(platform::Form& form) override;
  void MinimiseForm(platform::Form& form) override;
  void ShowFormMinimised(platform::Form& form) override;
  void KeepOnTop(platform::Form& form) override { form.SetTopmost(true); }
  void DragForm(platform::Form& form) override;
  platform::ScreenSize Screen() override { return screen_; }

 protected:
  const platform::MenuItem* ChooseFromMenu(const platform::Menu& menu) override;

 private:
  void Tell(const std::string& event) {
    if (on_event) on_event(event);
  }

  void TellShown(const platform::Form& form);
  void FormChanged(const platform::Form&) override {}
  void FormPlaced(const platform::Form& form) override;

  platform::EventLoop* loop_;
  platform::ScreenSize screen_;
  std::optional<Drop> drop_;
  std::deque<std::optional<std::string>> answers_;
  std::deque<std::optional<std::string>> choices_;
};

}  // namespace jelt::ui
