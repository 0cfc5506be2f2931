// One of the program's forms as a real window, built from the form's list of controls and its
// layout: labels are drawn by the window itself (transparent over its picture where the layout
// says so) and hit by the mouse there, as the toolkit's labels are; text boxes, list boxes, the
// drive and directory lists, option buttons and buttons are Windows' own controls. A change
// of one control's value redraws that control only; a change of the form's state (shown,
// minimised, on top, its place) is carried to the window.
//
// The window procedure and the procedures of its children are entry points that
// Windows calls: every handler of the program runs there through EventLoop::CatchEnd, so that
// the program's end never unwinds through a frame of user32.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/form.h"
#include "platform/form_layout.h"
#include "ui/win32/dpi.h"
#include "ui/win32/font_cache.h"

namespace jelt::ui {

class FormWindow final : private platform::FormObserver {
 public:
  // Draws the window's picture behind its labels; null for a plain panel.
  using Picture = std::function<void(HDC dc, const RECT& client, const Dpi& dpi, FontCache&)>;

  FormWindow(platform::Form& form, const platform::FormLayout& layout, platform::EventLoop& loop,
             Picture picture);
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;
  ~FormWindow();

  HWND Handle() const { return window_; }
  bool Shows(const platform::Form& form) const { return form_ == &form; }
  // The form shown; only while it is Alive.
  const platform::Form& Form() const { return *form_; }
  // Whether the form is still there; once it has gone, the window has too.
  bool Alive() const { return form_ != nullptr; }
  // Whether a frame of the window's own is on the stack: it must not be let go meanwhile.
  bool Busy() const { return frames_ > 0; }

  // The form follows the mouse until the button is released (the system's own move loop).
  void Drag();

 private:
  // A listed control as the window shows it.
  struct Shown {
    std::size_t slot = 0;
    const platform::ControlLayout* row = nullptr;
    RECT rect{};
    // Null for a label, which the window draws itself.
    HWND child = nullptr;
    std::vector<HWND> options;
    // What a list shows, or the path a directory list was filled for.
    std::vector<std::string> items;
    std::vector<std::string> paths;
    std::string shown_path;
  };

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK ChildProcedure(HWND child, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

  void CreateControls();
  void CreateChild(Shown& shown, const platform::ListedControl& listed);
  void AddToolTip(HWND child, std::string_view text);
  void Update(Shown& shown);
  void UpdateList(Shown& shown, const std::vector<std::string>& items, int index, bool combo);
  void UpdateDirList(Shown& shown);
  void Sync();
  SIZE WindowSize() const;

  void Paint(HDC dc, const RECT& client);
  void PaintLabel(HDC dc, const Shown& shown);
  // The label under a point of the window's inside; null where there is none.
  const Shown* LabelAt(POINT point) const;
  void MouseDown(POINT point, platform::MouseButton button, bool second);
  void MouseUp(POINT point);
  void Command(WORD id, WORD code, HWND child);
  HBRUSH ColourControl(HDC dc, HWND child);
  void DrawButton(const DRAWITEMSTRUCT& item);
  void MeasureItem(MEASUREITEMSTRUCT& item);
  void DrawListItem(const DRAWITEMSTRUCT& item);
  Shown* ShownOf(HWND child);

  // Runs a piece of the program from a frame that Windows calls.
  void Run(const std::function<void()>& action) { loop_.CatchEnd(action); }
  void Fire(const Shown& shown, platform::Event event, const platform::EventArgs& args = {});

  // platform::FormObserver.
  void FormChanged(const platform::Form& form) override;
  void FormPlaced(const platform::Form& form) override;
  void ControlChanged(const platform::Form& form, std::size_t slot) override;
  void FormGone(const platform::Form& form) override;

  platform::Form* form_;
  const platform::FormLayout& layout_;
  platform::EventLoop& loop_;
  Picture picture_;
  Dpi dpi_;
  FontCache fonts_;
  HWND window_ = nullptr;
  HWND tool_tips_ = nullptr;
  std::vector<Shown> shown_;
  // The brushes of the controls' backgrounds, by colour.
  std::vector<std::pair<platform::Rgb, HBRUSH>> brushes_;
  // The label a left button went down on, for its Click when it comes up there.
  const Shown* pressed_ = nullptr;
  // Set while the view carries the form's state to the window, so that the window's own
  // notifications of it are not taken for a person's doing.
  bool syncing_ = false;
  int frames_ = 0;
  std::wstring shown_caption_;
};

}  // namespace jelt::ui
