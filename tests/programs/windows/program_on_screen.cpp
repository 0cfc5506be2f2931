/*
 * Starts the program beside the client with a music folder and an ini file, then drives its
 * windows with real input through SendInput. PointOf turns a control's layout rectangle into
 * screen pixels at the screen's DPI, and ItemOf narrows that to one list item. Click, DragTo, Type
 * and PressKeys each send one batch of INPUT records. DragTo and PressKeysAfter put the rest of
 * their input on the program's loop, so it is sent only while that loop runs, as under RunUntil or
 * RunFor.
 */
#include "program_on_screen.h"

#include <cstdlib>
#include <utility>

#include "app/layouts.h"
#include "sim/mp3_writer.h"
#include "ui/win32/dpi.h"

namespace jelt::programs {

// Each is written as a 30-second, 32 kbps mp3 unless JELT_MUSIC names a folder.
const std::vector<std::string> ProgramOnScreen::kSongs = {"Blue Monday.mp3", "Ceremony.mp3",
                                                          "Dreams Never End.mp3", "Temptation.mp3"};

void ProgramOnScreen::SetUp() {
  ProgramBesideClient::SetUp();
  // If the client could not be started, the program is not started either.
  if (HasFatalFailure()) return;
  // A person's own music, for the pictures and for trying the program by hand.
  if (const char* music = std::getenv("JELT_MUSIC"); music != nullptr && *music != '\0') {
    music_ = music;
  } else {
    music_ = home_ / "music";
    for (const std::string& song : kSongs) {
      home_.Write("music/" + song, "");
      sim::WriteMp3(home_ / ("music/" + song), {.seconds = 30, .kbps = 32});
    }
  }
  // Gives the program the handle Joe and the music folder as Dir1, in CRLF lines.
  home_.Write("jelt.ini", "[Handle]\r\nhandle=Joe\r\n[Dir]\r\nDir1=" + music_ + "\r\n");
  host_.StartProgram();
  // The announcement is a transcript line ending in the handle after the reply colour's markup.
  ASSERT_TRUE(RunUntilSaid("<font color=#98ccff>Joe", 30)) << "the program never announced itself";
}

POINT ProgramOnScreen::PointOf(const platform::Form& form, std::string_view control, int option) {
  const platform::FormLayout* layout = app::FindFormLayout(form.Name());
  const platform::ControlLayout* row = layout != nullptr ? layout->Find(control) : nullptr;
  const HWND window = WindowOf(form);
  // Records a failure but returns (0,0), so the test goes on and fails later.
  if (row == nullptr || window == nullptr) {
    ADD_FAILURE() << form.Name() << " shows no " << control;
    return {};
  }
  const ui::Dpi dpi = ui::Dpi::OfScreen();
  // The layout's form units become client pixels of the form's window; the centre is taken before
  // the move to screen coordinates.
  const RECT rect = dpi.Pixels(row->left, row->top, row->width, row->height);
  POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  if (const auto* group = form.Find<platform::OptionGroup>(control)) {
    // An option is a button of its own, captioned as the group has it.
    RECT button{};
    const HWND option_button =
        FindWindowExA(window, nullptr, "Button", group->Caption(option).c_str());
    // An option's point is 8 pixels in from its button's left edge, at its vertical middle,
    // already in screen coordinates.
    GetWindowRect(option_button, &button);
    return {button.left + 8, (button.top + button.bottom) / 2};
  }
  ClientToScreen(window, &point);
  return point;
}

POINT ProgramOnScreen::ItemOf(const platform::Form& form, std::string_view list, int index) {
  const POINT centre = PointOf(form, list);
  // The window under the list's centre is taken as the list box; LB_GETITEMRECT gives the item's
  // rectangle in that window's client coordinates.
  const HWND child = WindowFromPoint(centre);
  RECT item{};
  SendMessageA(child, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  POINT point{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(child, &point);
  return point;
}

namespace {

INPUT MouseAt(POINT at, DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute input runs 0 to 65535 across the primary screen: on a 1920-pixel-wide screen, x 0
  // gives 0 and x 1919 gives 65535.
  input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  return input;
}

}  // namespace

void ProgramOnScreen::Click(POINT at, bool right, bool twice) {
  const DWORD down = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
  const DWORD up = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
  // A move alone comes first, then the press and release at the same point. `twice` adds a second
  // pair in the same batch, for a double click.
  std::vector<INPUT> inputs = {MouseAt(at, 0), MouseAt(at, down), MouseAt(at, up)};
  if (twice) {
    inputs.push_back(MouseAt(at, down));
    inputs.push_back(MouseAt(at, up));
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void ProgramOnScreen::DragTo(POINT from, POINT to) {
  INPUT press[] = {MouseAt(from, 0), MouseAt(from, MOUSEEVENTF_LEFTDOWN)};
  // Only the press is sent now.
  SendInput(2, press, sizeof(INPUT));
  // The move loop starts from the press, inside the program's handler: the moves and the
  // release come once it runs.
  loop_.ScheduleAt(loop_.Now() + 0.3, [from, to] {
    std::vector<INPUT> moves;
    // Eight equal steps by integer division: from x 400 to 4, step 4 gives 400 + (-396)*4/8 = 202.
    // The release comes at `to`.
    for (int step = 1; step <= 8; ++step) {
      moves.push_back(
          MouseAt({from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8}, 0));
    }
    moves.push_back(MouseAt(to, MOUSEEVENTF_LEFTUP));
    SendInput(static_cast<UINT>(moves.size()), moves.data(), sizeof(INPUT));
  });
}

void ProgramOnScreen::Type(const std::string& text) {
  std::vector<INPUT> inputs;
  for (const char c : text) {
    INPUT key{};
    key.type = INPUT_KEYBOARD;
    // Each byte goes as one UTF-16 unit, so a byte above 127 is typed as the Latin-1 character of
    // that value.
    key.ki.wScan = static_cast<unsigned char>(c);
    key.ki.dwFlags = KEYEVENTF_UNICODE;
    inputs.push_back(key);
    key.ki.dwFlags |= KEYEVENTF_KEYUP;
    inputs.push_back(key);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void ProgramOnScreen::PressKeys(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (const WORD code : keys) {
    INPUT key{};
    key.type = INPUT_KEYBOARD;
    // Each virtual key is pressed and released in turn, in the order given.
    key.ki.wVk = code;
    inputs.push_back(key);
    key.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(key);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void ProgramOnScreen::PressKeysAfter(double seconds, std::vector<WORD> keys) {
  // The keys are moved into the task and sent once the loop reaches that time, for example while a
  // menu popped up by the click is open.
  loop_.ScheduleAt(loop_.Now() + seconds, [this, keys = std::move(keys)] { PressKeys(keys); });
}

}  // namespace jelt::programs
