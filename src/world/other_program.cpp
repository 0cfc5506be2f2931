#include "world/other_program.h"

#include <cstdio>

#include "platform/text.h"

namespace jelt::sim {

namespace {

// Whether a message acts on the window it is sent to. One that only reads it (its text, a
// check, a list's items, a transcript's lines) does not, nor do the messages of a window's own
// life: a window inside another program's window goes when that one does.
bool Acts(Uint message) {
  switch (message) {
    case win32::WM_CREATE:
    case win32::WM_DESTROY:
    case win32::WM_NCDESTROY:
    case platform::wm::kGetText:
    case platform::wm::kGetTextLength:
    case platform::bm::kGetCheck:
    case platform::lb::kGetCount:
    case platform::lb::kGetCurSel:
    case platform::lb::kGetItemData:
    case platform::em::kGetModify:
    case platform::em::kGetLineCount:
    case platform::em::kLineIndex:
    case platform::em::kLineLength:
      return false;
    default:
      return true;
  }
}

std::string MessageName(Uint message) {
  struct Name {
    Uint message;
    const char* name;
  };
  static constexpr Name kNames[] = {
      {platform::wm::kSetText, "WM_SETTEXT"},
      {platform::wm::kClose, "WM_CLOSE"},
      {platform::wm::kKeyDown, "WM_KEYDOWN"},
      {platform::wm::kKeyUp, "WM_KEYUP"},
      {platform::wm::kChar, "WM_CHAR"},
      {platform::wm::kCommand, "WM_COMMAND"},
      {platform::wm::kLButtonDown, "WM_LBUTTONDOWN"},
      {platform::wm::kLButtonUp, "WM_LBUTTONUP"},
      {platform::bm::kSetCheck, "BM_SETCHECK"},
      {platform::em::kSetModify, "EM_SETMODIFY"},
      {win32::WM_SHOWWINDOW, "WM_SHOWWINDOW"},
  };
  for (const Name& name : kNames) {
    if (name.message == message) return name.name;
  }
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%04X", message);
  return hex;
}

}  // namespace

OtherProgram::OtherProgram(Desktop& desktop) : desktop_(desktop), process_(desktop, "other") {
  process_.SetMessageLoop([this] { MessageLoopTurn(); });
}

void OtherProgram::ShowDialog(std::string_view caption) {
  const std::string narrow = platform::Utf8ToCp1252(caption);
  process_.Run([&] { win32::MessageBoxA(nullptr, "", narrow.c_str(), win32::MB_OK); });
  // The box is the program's newest window, on top of the others.
  for (Hwnd box = desktop_.FindWindowA("#32770", narrow.c_str()); box != 0;
       box = desktop_.FindWindowExA(0, box, "#32770", narrow.c_str())) {
    if (desktop_.ProcessOf(box) != ProcessId()) continue;
    Watch(box);
    for (const Hwnd control : desktop_.Children(box))
      Watch(control);
    break;
  }
}

Hwnd OtherProgram::OpenWindow(std::string_view class_name, std::string_view caption,
                              const std::vector<std::string>& controls, Hwnd parent,
                              const std::vector<std::string>& texts) {
  return process_.Run([&]() -> Hwnd {
    const auto make = [&](std::string_view cls, std::string_view text, Hwnd in) {
      // Each class is the program's own, answering as the default procedure does.
      desktop_.RegisterClass(ProcessId(), cls, [this](Hwnd w, Uint m, Wparam wp, Lparam lp) {
        return desktop_.DefWindowProc(w, m, wp, lp);
      });
      const std::string narrow = platform::Utf8ToCp1252(text);
      const Hwnd window = desktop_.CreateWindow(
          {.process_id = ProcessId(), .class_name = cls, .caption = narrow, .parent = in});
      Watch(window);
      return window;
    };
    const Hwnd window = make(class_name, caption, parent);
    if (window == 0) return 0;
    if (parent != 0) desktop_.BringWindowToTop(window);
    for (std::size_t i = 0; i < controls.size(); ++i)
      make(controls[i], i < texts.size() ? texts[i] : "", window);
    return window;
  });
}

std::vector<std::string> OtherProgram::TouchesBy(Dword process_id) const {
  std::vector<std::string> done;
  for (const Touch& touch : touches_) {
    if (touch.by == process_id) done.push_back(touch.what);
  }
  return done;
}

void OtherProgram::Watch(Hwnd window) {
  if (window == 0) return;
  auto procedure = std::make_shared<WindowProc>();
  *procedure = desktop_.SetWindowProcedure(
      window, [this, procedure](Hwnd w, Uint message, Wparam wparam, Lparam lparam) {
        const Dword by = win32::CallingProcess(desktop_);
        if (by != ProcessId()) Record(by, w, message);
        const WindowProc own = *procedure;  // the window may go while its procedure runs
        return own(w, message, wparam, lparam);
      });
}

void OtherProgram::Record(Dword by, Hwnd window, Uint message) {
  if (!Acts(message)) return;
  touches_.push_back({by, desktop_.ClassOf(window) + " \"" +
                              platform::Cp1252ToUtf8(desktop_.CaptionOf(window)) + "\" " +
                              MessageName(message)});
}

void OtherProgram::MessageLoopTurn() {
  while (const std::optional<Message> message = desktop_.TakeMessage(ProcessId())) {
    if (message->sender != 0 && message->sender != ProcessId())
      Record(message->sender, message->window, message->message);
    desktop_.SendMessageA(message->window, message->message, message->wparam, message->lparam);
  }
}

}  // namespace jelt::sim
