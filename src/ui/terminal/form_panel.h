// A panel that shows one of the program's windows: found by its name among the windows of
// the copy that runs, drawn while that window is loaded and shown, and only as its title
// while it is minimised. A panel reaches the window's controls through the window's list of
// them, by name, and acts on them as a person would, so it knows no form's class.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_host.h"
#include "platform/form.h"
#include "ui/terminal/terminal_panel.h"

namespace jelt::ui {

class FormPanel : public TerminalPanel {
 public:
  bool Visible() const final;
  std::vector<StyledText> Render(int columns, bool focused) const final;
  bool CanClose() const final { return close_.has_value(); }
  void Close() final;

 protected:
  // How the panel closes its window: with a click on the window's own close control, or,
  // for a window that has none (kHide), by hiding it as the program hides it.
  struct CloseBy {
    std::string control;
  };
  static constexpr std::string_view kHide = "";

  // The window's name (such as "Form3"), the panel's title, and how it closes, when it can.
  FormPanel(app::ProgramHost& session, std::string form_name, std::string title,
            std::optional<CloseBy> close = std::nullopt);

  // The window while the copy that runs has it loaded; null otherwise. The program loads
  // and unloads its windows, so it is looked up every time.
  platform::Form* Window() const;
  // What the panel shows of a window that is shown and not minimised.
  virtual std::vector<StyledText> RenderWindow(const platform::Form& window, int columns,
                                               bool focused) const = 0;
  // The panel's rule with its title and a note (such as a list's range).
  StyledText Title(std::string_view note, int columns, bool focused) const;

  app::ProgramHost& session_;

 private:
  std::string form_name_;
  std::string title_;
  std::optional<CloseBy> close_;
};

}  // namespace jelt::ui
