/*
 * Base for panels that mirror one program window. The window is looked up by name through session_
 * on each call. The panel draws nothing while the window is not loaded, only a title while it is
 * minimised, and otherwise leaves the drawing to the subclass's RenderWindow. Closing runs as a
 * session step, which either clicks the window's close control or hides the window.
 */
#include "ui/terminal/form_panel.h"

#include "ui/terminal/terminal_panel_frame.h"

namespace jelt::ui {

FormPanel::FormPanel(app::ProgramHost& session, std::string form_name, std::string title,
                     std::optional<CloseBy> close)
    : session_(session),
      form_name_(std::move(form_name)),
      title_(std::move(title)),
      close_(std::move(close)) {}

void FormPanel::Close() {
  // A panel without a CloseBy cannot close, which matches CanClose returning false.
  if (!close_) return;
  session_.Run([this] {
    // The window is looked up again when the step runs, instead of being captured beforehand.
    platform::Form* window = Window();
    if (window == nullptr) return;
    // kHide hides the window through SetVisible instead of firing a click.
    if (close_->control == kHide) {
      window->SetVisible(false);
    } else {
      window->Fire(close_->control, platform::Event::kClick);
    }
  });
}

platform::Form* FormPanel::Window() const {
  return session_.FindForm(form_name_);
}

bool FormPanel::Visible() const {
  const platform::Form* window = Window();
  return window != nullptr && window->Visible();
}

std::vector<StyledText> FormPanel::Render(int columns, bool focused) const {
  const platform::Form* window = Window();
  if (window == nullptr) return {};
  if (window->Minimised()) return {Title("minimised", columns, focused)};
  return RenderWindow(*window, columns, focused);
}

StyledText FormPanel::Title(std::string_view note, int columns, bool focused) const {
  return PanelTitle(title_, note, columns, focused, CanClose());
}

}  // namespace jelt::ui
