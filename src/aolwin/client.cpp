#include "aolwin/client.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "aolwin/client_window_kinds.h"
#include "aolwin/program_windows.h"
#include "platform/text.h"

namespace jelt::aolwin {

namespace {

using namespace platform;

constexpr std::string_view kWelcomePrefix = "Welcome, ";

std::string Narrow(std::string_view utf8) {
  return Utf8ToCp1252(utf8);
}

// The text a call left in a buffer: as many characters as it said it copied, never more than
// the buffer holds.
std::string_view Copied(const std::vector<char>& buffer, Lresult count) {
  const std::size_t room = buffer.empty() ? 0 : buffer.size() - 1;
  return {buffer.data(), count < 0 ? 0 : std::min(static_cast<std::size_t>(count), room)};
}

std::string Wide(const std::vector<char>& buffer, Lresult count) {
  return Cp1252ToUtf8(Copied(buffer, count));
}

}  // namespace

// The main window is the one that holds the client's windows, so that another program's
// window of the same class is not taken for it.
Hwnd Client::FindMainWindow() {
  return FindMainWindowOf(windows_, "AOL Frame25", "MDIClient");
}

Hwnd Client::FindMdiClient() {
  return FindChild(FindMainWindow(), "MDIClient");
}

Hwnd Client::FindChild(Hwnd parent, const char* class_name) {
  return parent == 0 ? 0 : windows_.FindWindowExA(parent, 0, class_name, nullptr);
}

Hwnd Client::FindNextChild(Hwnd parent, Hwnd child, const char* class_name) {
  return parent == 0 || child == 0 ? 0 : windows_.FindWindowExA(parent, child, class_name, nullptr);
}

Hwnd Client::FindTopWindow(const char* class_name, const char* caption) {
  const std::string narrow = caption == nullptr ? "" : Narrow(caption);
  return windows_.FindWindowA(class_name, caption == nullptr ? nullptr : narrow.c_str());
}

Hwnd Client::FindChatRoom() {
  return FirstOfKind(*this, ClientWindows(*this), kChatRoomKind);
}

Hwnd Client::FindChildByCaption(Hwnd parent, Hwnd sample_child, std::string_view text) {
  std::vector<char> class_name(250, '\0');
  const int class_length = windows_.GetClassNameA(sample_child, class_name.data(), 250);
  const std::string cls(class_name.data(), class_length < 0 ? 0 : class_length);
  const std::string wanted = LowerCase(text);
  const auto matches = [&](Hwnd child) {
    std::vector<char> caption(200, '\0');
    const int n = windows_.GetWindowTextA(child, caption.data(), 200);
    return LowerCase(Wide(caption, n)).find(wanted) != std::string::npos;
  };
  Hwnd child = windows_.FindWindowExA(parent, 0, cls.c_str(), nullptr);
  if (child != 0 && matches(child)) return child;
  while (child != 0) {
    loop_.DoEvents();
    child = windows_.FindWindowExA(parent, child, cls.c_str(), nullptr);
    if (child != 0 && matches(child)) return child;
  }
  return 0;
}

std::string Client::ReadControlText(Hwnd window) {
  return Cp1252ToUtf8(ReadControlBytes(window));
}

std::string Client::ReadControlBytes(Hwnd window) {
  const auto length = windows_.SendMessageA(window, wm::kGetTextLength, 0, 0);
  if (length <= 0) return "";
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  const auto copied = windows_.SendMessageA(window, wm::kGetText, buffer.size(),
                                            reinterpret_cast<Lparam>(buffer.data()));
  return std::string(Copied(buffer, copied));
}

std::string Client::ReadWindowCaption(Hwnd window) {
  const int length = windows_.GetWindowTextLengthA(window);
  if (length <= 0) return "";
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  const int copied = windows_.GetWindowTextA(window, buffer.data(), length + 1);
  return Wide(buffer, copied);
}

Hwnd Client::FindInputBox() {
  const Hwnd room = FindChatRoom();
  return FindNextChild(room, FindChild(room, "RICHCNTL"), "RICHCNTL");
}

void Client::SendChatLine(std::string_view line) {
  if (line.empty() || FindChatRoom() == 0) return;
  Hwnd input = FindInputBox();
  const std::string text = Narrow("</s>" + std::string(line));
  const auto type_line = [&] {
    windows_.SendMessageA(input, wm::kSetText, 0, reinterpret_cast<Lparam>(""));
    windows_.SendMessageA(input, wm::kSetText, 0, reinterpret_cast<Lparam>(text.c_str()));
  };
  MemberDraft draft = ReadDraft(input);
  type_line();
  WaitFor(loop_, kLineTaken, [&] {
    loop_.DoEvents();
    // The member may have moved to another room meanwhile, and the line goes to the room he
    // is in now; with no room, it waits for one.
    input = FindInputBox();
    if (input == 0) return false;
    // Whatever else the box holds now, the member typed it while the client was slow; Enter
    // would send it with the program's line or in its place.
    const std::string box = ReadControlBytes(input);
    if (box != text) {
      draft.TakeTyping(text, box);
      type_line();
    }
    windows_.SendMessageA(input, wm::kChar, vk::kReturn, 0);
    return ReadControlBytes(input).empty();  // the client has taken the line
  });
  windows_.SendMessageA(input, wm::kSetText, 0, reinterpret_cast<Lparam>(draft.Text().c_str()));
  windows_.SendMessageA(input, em::kSetSel, draft.SelectionStart(),
                        static_cast<Lparam>(draft.SelectionEnd()));
}

MemberDraft Client::ReadDraft(Hwnd input) {
  std::string text = ReadControlBytes(input);
  const Lresult selection = windows_.SendMessageA(input, em::kGetSel, 0, 0);
  // A selection past what EM_GETSEL's words hold reads as -1: the caret goes to the end.
  if (selection < 0) return MemberDraft(std::move(text), std::string::npos, std::string::npos);
  const auto start = static_cast<std::size_t>(selection & 0xFFFF);
  const auto end = static_cast<std::size_t>((selection >> 16) & 0xFFFF);
  return MemberDraft(std::move(text), start, end);
}

std::string Client::OwnScreenName() {
  // A window captioned with a name that a person chose (a room, a member window) can read
  // like the welcome window, so only a window of the welcome window's kind names the member;
  // should two of them name different members, nobody is obeyed.
  std::optional<std::string> own;
  for (const Hwnd child : ClientWindows(*this)) {
    const std::string title = Narrow(ReadWindowCaption(child));
    if (title.rfind(kWelcomePrefix, 0) != 0 || !IsKind(*this, child, kWelcomeKind)) continue;
    // The name runs from just after "Welcome, " to the last "!", so that a name holding a
    // "!" is read whole; a caption without one names nobody.
    const std::size_t bang = title.rfind('!');
    const std::string name =
        bang == std::string::npos || bang < kWelcomePrefix.size()
            ? ""
            : Cp1252ToUtf8(title.substr(kWelcomePrefix.size(), bang - kWelcomePrefix.size()));
    if (own && *own != name) return "";
    own = name;
  }
  return own.value_or("");
}

void Client::ClickWindow(Hwnd window) {
  windows_.SendMessageA(window, wm::kLButtonDown, 0, 0);
  loop_.DoEvents();
  windows_.SendMessageA(window, wm::kLButtonUp, 0, 0);
  loop_.DoEvents();
}

void Client::PostButtonPress(Hwnd button) {
  windows_.PostMessageA(button, wm::kKeyDown, vk::kSpace, 0);
  windows_.PostMessageA(button, wm::kKeyUp, vk::kSpace, 0);
}

void Client::SendButtonPress(Hwnd button) {
  windows_.SendMessageA(button, wm::kKeyDown, vk::kSpace, 0);
  windows_.SendMessageA(button, wm::kKeyUp, vk::kSpace, 0);
}

void Client::OpenClientLink(std::string_view text) {
  const Hwnd toolbar = FindChild(FindChild(FindMainWindow(), "AOL Toolbar"), "_AOL_Toolbar");
  const Hwnd edit = FindChild(FindChild(toolbar, "_AOL_Combobox"), "Edit");
  const std::string narrow = Narrow(text);
  windows_.SendMessageA(edit, wm::kSetText, 0, reinterpret_cast<Lparam>(narrow.c_str()));
  windows_.SendMessageA(edit, wm::kChar, vk::kSpace, 0);
  windows_.SendMessageA(edit, wm::kChar, vk::kReturn, 0);
}

bool Client::ChooseToolbarMenuItem(int steps_down) {
  const Hwnd toolbar = FindChild(FindChild(FindMainWindow(), "AOL Toolbar"), "_AOL_Toolbar");
  const Hwnd icon1 = FindChild(toolbar, "_AOL_Icon");
  const Hwnd icon2 = FindNextChild(toolbar, icon1, "_AOL_Icon");
  const Hwnd icon3 = FindNextChild(toolbar, icon2, "_AOL_Icon");
  Point pointer;
  windows_.GetCursorPos(&pointer);
  // Out of the way: the screen's size in twips lies far beyond its bottom-right corner.
  const ScreenSize screen = ui_.Screen();
  windows_.SetCursorPos(screen.width_twips, screen.height_twips);
  // The menu is the client's, up since the click: another program's menu gets no key.
  const FreshWindows menus(windows_, ClientProcess(*this), "#32768", nullptr);
  windows_.PostMessageA(icon3, wm::kLButtonDown, 0, 0);
  windows_.PostMessageA(icon3, wm::kLButtonUp, 0, 0);
  const Hwnd menu = WaitForValue<Hwnd>(loop_, kMenuUp, [&]() -> Hwnd {
    const Hwnd found = menus.Find();
    return found != 0 && windows_.IsWindowVisible(found) ? found : 0;
  });
  const bool shown = menu != 0;
  if (shown) {
    for (int i = 0; i < steps_down; ++i) {
      windows_.PostMessageA(menu, wm::kKeyDown, vk::kDown, 0);
      windows_.PostMessageA(menu, wm::kKeyUp, vk::kDown, 0);
    }
    windows_.PostMessageA(menu, wm::kKeyDown, vk::kReturn, 0);
    windows_.PostMessageA(menu, wm::kKeyUp, vk::kReturn, 0);
  }
  windows_.SetCursorPos(pointer.x, pointer.y);
  return shown;
}

void Client::WaitSeconds(double seconds) {
  platform::WaitSeconds(loop_, seconds);
}

}  // namespace jelt::aolwin
