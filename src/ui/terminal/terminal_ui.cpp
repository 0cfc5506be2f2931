/*
 * Runs boxes and menus as nested waits on the event loop, and gathers form changes into one
 * deferred refresh of the panels. An OpenGuard calls the view's open step when it is built and its
 * close step when it is destroyed, so the box or menu leaves the screen however the wait ends.
 * redraw_ holds the id of a posted refresh and is zero while none is pending.
 */
#include "ui/terminal/terminal_ui.h"

namespace jelt::ui {

namespace {

// Takes a box or a menu off the screen however its wait ends: answered, or unwound because
// the program ended or the person left in the middle of it.
template <typename Modal>
class OpenGuard {
 public:
  using Step = void (TerminalView::*)(Modal&);

  OpenGuard(TerminalView& view, Modal& modal, Step open, Step close)
      : view_(view), modal_(modal), close_(close) {
    (view_.*open)(modal_);
  }
  OpenGuard(const OpenGuard&) = delete;
  OpenGuard& operator=(const OpenGuard&) = delete;
  ~OpenGuard() { (view_.*close_)(modal_); }

 private:
  TerminalView& view_;
  Modal& modal_;
  Step close_;
};

}  // namespace

TerminalUi::~TerminalUi() {
  // A refresh still pending captures this object, so it is cancelled here rather than left to run
  // after it is gone.
  if (redraw_ != 0) loop_.Cancel(redraw_);
}

void TerminalUi::RunBox(ModalBox& box) {
  const OpenGuard guard(view_, box, &TerminalView::OpenBox, &TerminalView::CloseBox);
  loop_.RunUntil([&box] { return box.answered; });
}

void TerminalUi::ShowMessageBox(std::string_view text, std::string_view title) {
  ModalBox box{
      .kind = ModalBox::Kind::kMessage, .title = std::string(title), .text = std::string(text)};
  RunBox(box);
}

std::string TerminalUi::InputBox(std::string_view prompt, std::string_view title,
                                 std::string_view default_text) {
  ModalBox box{
      .kind = ModalBox::Kind::kInput, .title = std::string(title), .text = std::string(prompt)};
  box.editor.SetText(default_text);
  RunBox(box);
  // A box with no answer (nullopt) gives an empty string, the same as an empty answer.
  return box.answer.value_or("");
}

const platform::MenuItem* TerminalUi::ChooseFromMenu(const platform::Menu& menu) {
  MenuCursor cursor(menu);
  const OpenGuard guard(view_, cursor, &TerminalView::OpenMenu, &TerminalView::CloseMenu);
  loop_.RunUntil([&cursor] { return cursor.Done(); });
  return cursor.Chosen();
}

void TerminalUi::ShowForm(platform::Form& form) {
  form.SetVisible(true);
  form.SetMinimised(false);
}

void TerminalUi::FormChanged(const platform::Form&) {
  // The refresh already posted will draw this change too, so any number of changes before it runs
  // cost one redraw.
  if (redraw_ != 0) return;
  redraw_ = post_outside_([this] {
    // Reset before refreshing, so a form that changes during the refresh posts a new one.
    redraw_ = 0;
    view_.RefreshPanels();
  });
}

}  // namespace jelt::ui
