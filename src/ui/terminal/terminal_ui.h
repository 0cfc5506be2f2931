// The window toolkit's part for the terminal: boxes shown in the room and answered at the
// bottom line, popup menus drawn above the panels, and the forms' flags kept for the panels. A
// box or a menu does not return until the person answers it, and meanwhile the event loop
// goes on (the room keeps talking, timers tick): it waits on the loop itself, which blocks
// until the next key or event. A form that has been shown tells this part when it changes,
// and the panels are drawn anew once the change's handler is done.
#pragma once

#include <functional>
#include <utility>

#include "platform/event_loop.h"
#include "platform/ui_host.h"
#include "ui/terminal/terminal_view.h"

namespace jelt::ui {

class TerminalUi final : public platform::UiHost, private platform::FormObserver {
 public:
  // The screen that the program places its windows on: that of the simulated desktop,
  // 1024 by 768 pixels, in twips. The terminal's own size has nothing to do with it.
  static constexpr platform::ScreenSize kScreen{1024 * 15, 768 * 15};

  // Queues a task of the view's own on the loop: it runs beside the program's events, while
  // the program sleeps too, and is not the program's to lose when a copy ends.
  using PostOutside = std::function<platform::EventLoop::TaskId(platform::EventLoop::Task)>;

  TerminalUi(TerminalView& view, platform::EventLoop& loop, PostOutside post_outside)
      : view_(view), loop_(loop), post_outside_(std::move(post_outside)) {}
  TerminalUi(const TerminalUi&) = delete;
  TerminalUi& operator=(const TerminalUi&) = delete;
  ~TerminalUi() override;

  void ShowMessageBox(std::string_view text, std::string_view title) override;
  std::string InputBox(std::string_view prompt, std::string_view title,
                       std::string_view default_text) override;

  void FormLoaded(platform::Form& form) override { form.SetObserver(this); }
  void ShowForm(platform::Form& form) override;
  void HideForm(platform::Form& form) override { form.SetVisible(false); }
  void MinimiseForm(platform::Form& form) override { form.SetMinimised(true); }
  void ShowFormMinimised(platform::Form& form) override {
    form.SetVisible(true);
    form.SetMinimised(true);
  }
  void KeepOnTop(platform::Form& form) override { form.SetTopmost(true); }
  // A terminal has no mouse to follow; the form stays where it is.
  void DragForm(platform::Form&) override {}
  platform::ScreenSize Screen() override { return kScreen; }

 protected:
  const platform::MenuItem* ChooseFromMenu(const platform::Menu& menu) override;

 private:
  // Shows the box and handles events until it is answered.
  void RunBox(ModalBox& box);
  // A value may change inside a handler that the view is drawing, so the drawing is queued,
  // once for any number of changes, on the world's side of the loop, so that it outlasts the
  // program's copies and comes while the program sleeps.
  void FormChanged(const platform::Form& form) override;
  void FormPlaced(const platform::Form&) override {}

  TerminalView& view_;
  platform::EventLoop& loop_;
  PostOutside post_outside_;
  platform::EventLoop::TaskId redraw_ = 0;
};

}  // namespace jelt::ui
