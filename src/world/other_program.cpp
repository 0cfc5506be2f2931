/*
 * Drives the other program from the world's side. The constructor starts it in a desktop process
 * of its own, with the link's window on its command line, finds its control window, and hooks the
 * desktop's report of messages that cross between processes. ShowDialog and OpenWindow turn
 * requests into protocol messages, converting captions and texts from UTF-8 to Windows-1252. Each
 * cross-process message that acts on one of this program's windows is kept as a Touch naming its
 * sender, the window's class and caption, and the message; TouchesBy filters those by process. The
 * destructor clears the desktop hook before the process ends.
 */
#include "world/other_program.h"

#include <cstdint>
#include <cstdio>

#include "platform/text.h"
#include "programs/protocol/message_kinds.h"
#include "world/program_images.h"

namespace jelt::sim {

using platform::Cp1252ToUtf8;
using platform::Utf8ToCp1252;
using programs::protocol::Kind;
using programs::protocol::NumberField;
using programs::protocol::ParseNumber;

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
      // Only reading messages and a window's creation and destruction messages are listed;
      // anything else, including messages MessageName cannot name, counts as acting.
      return false;
    default:
      return true;
  }
}

// Gives the Win32 name for the listed messages, else the number in hex; %04X pads to at least four
// digits, so 0x12 becomes "0x0012".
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

OtherProgram::OtherProgram(Desktop& desktop)
    : desktop_(desktop),
      process_(std::make_unique<DesktopProcess>(desktop, "other")),
      link_(desktop) {
  // The desktop has a single hook, and assigning it replaces any earlier one. Messages sent by the
  // world's own link are not touches, and neither are messages to windows of other processes.
  desktop_.on_message_from_another = [this](Dword from, Hwnd window, Uint message) {
    if (from == link_.ProcessId() || desktop_.ProcessOf(window) != ProcessId()) return;
    Record(from, window, message);
  };
  // "WINDOW other": the link window's handle in decimal, then the name.
  const std::string command_line = std::to_string(link_.Window()) + " other";
  win32::StartedProgram started =
      process_->Run([&] { return programs::OtherMain(command_line.c_str()); });
  program_ = std::move(started.state);
  // This is looked up only after OtherMain has run, so that the program has had the chance to
  // create its control window. If none is found, control_ stays 0 and ProgramLink::Send refuses,
  // so ShowDialog and OpenWindow do nothing.
  control_ = link_.FindControl("Jelt Other Control", ProcessId());
  // A message loop is handed over only when the start-up returned one.
  if (started.message_loop_turn) process_->SetMessageLoop(std::move(started.message_loop_turn));
}

OtherProgram::~OtherProgram() {
  // The hook captures this, so it is cleared first. The process then ends before the program's
  // state is dropped.
  desktop_.on_message_from_another = nullptr;
  process_.reset();
  program_.reset();
}

void OtherProgram::ShowDialog(std::string_view caption) {
  link_.Send(control_, {Kind::kOtherShowDialog, {Utf8ToCp1252(caption)}});
}

Hwnd OtherProgram::OpenWindow(std::string_view class_name, std::string_view caption,
                              const std::vector<std::string>& controls, Hwnd parent,
                              const std::vector<std::string>& texts) {
  // Fields: the class, the caption, the parent, then one pair per control giving its class and its
  // text. For example, controls {"Button","Edit"} with texts {"OK"} add "Button","OK","Edit","".
  programs::protocol::Message request{
      Kind::kOtherOpenWindow,
      {std::string(class_name), Utf8ToCp1252(caption), NumberField(parent)}};
  for (std::size_t i = 0; i < controls.size(); ++i) {
    request.fields.push_back(controls[i]);
    request.fields.push_back(i < texts.size() ? Utf8ToCp1252(texts[i]) : "");
  }
  const std::optional<std::vector<std::string>> answer = link_.Ask(control_, request);
  // An answer with anything other than exactly one field counts as no window.
  if (!answer || answer->size() != 1) return 0;
  const std::optional<std::uint64_t> window = ParseNumber((*answer)[0]);
  // A number above UINT32_MAX cannot be a handle, so it also gives 0.
  return window && *window <= UINT32_MAX ? static_cast<Hwnd>(*window) : 0;
}

std::vector<std::string> OtherProgram::TouchesBy(Dword process_id) const {
  std::vector<std::string> done;
  for (const Touch& touch : touches_) {
    if (touch.by == process_id) done.push_back(touch.what);
  }
  return done;
}

void OtherProgram::Record(Dword by, Hwnd window, Uint message) {
  if (!Acts(message)) return;
  // For example: Button "OK" WM_LBUTTONDOWN, with the caption converted back to UTF-8.
  touches_.push_back({by, desktop_.ClassOf(window) + " \"" +
                              Cp1252ToUtf8(desktop_.CaptionOf(window)) + "\" " +
                              MessageName(message)});
}

}  // namespace jelt::sim
