/*
 * Tests the simulated desktop's system window classes: message boxes (class "#32770"), popup menus
 * ("#32768") and edit controls. The fixture registers an "Owner" window inside the "program"
 * process. Its procedure logs each WM_COMMAND into a Commands list, which it reaches through
 * GWLP_USERDATA. Calls made through program_.Run act as that program. Calls made straight on
 * desktop_ act as a separate "jelt" process. Posted keys and clicks arrive only when
 * world_.loop.DoEvents runs. Each test then compares the owner's log, or the children, captions
 * and ids of a control, with what it expects.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/desktop_process.h"
#include "sim/win32_api.h"
#include "support/bare_desktop.h"

namespace jelt::sim::win32 {
namespace {

// The owner of the boxes and menus: a window that notes each WM_COMMAND it gets, as
// "ID from CODE/FROM": the id, the notification code, and "box" or "0" for lparam.
struct Commands {
  std::vector<std::string> got;
};

// The lpCreateParams given to CreateWindowExA is kept in GWLP_USERDATA at WM_CREATE. The null
// check lets messages that come before that pass unlogged.
LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* commands = reinterpret_cast<Commands*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (message == WM_COMMAND && commands != nullptr) {
    // For example, pressing "No" in a box logs "7 from 0/box" (its id, code 0, a control handle in
    // lparam), while a menu choice logs "12 from 0/0".
    commands->got.push_back(std::to_string(LOWORD(wparam)) + " from " +
                            std::to_string(HIWORD(wparam)) + "/" + (lparam == 0 ? "0" : "box"));
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

class SystemClassesTest : public ::testing::Test {
 protected:
  SystemClassesTest() {
    // The test's own desktop_ calls are made as the "jelt" process, apart from "program", which
    // owns the windows under test.
    desktop_.SetCaller(desktop_.StartProcess("jelt"));
    // Registering and creating inside Run makes the class and the owner window belong to
    // "program". &commands_ becomes the lpParam that OwnerProc keeps.
    owner_ = program_.Run([this] {
      WNDCLASSA owner{};
      owner.lpfnWndProc = &OwnerProc;
      owner.lpszClassName = "Owner";
      RegisterClassA(&owner);
      return CreateWindowExA(0, "Owner", "", WS_VISIBLE, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                             &commands_);
    });
  }

  // The caption of each child of a window, in z-order, with its control id.
  std::vector<std::string> Inside(platform::Hwnd window) const {
    std::vector<std::string> inside;
    // Each entry reads like `Button "OK" 1`: class, quoted caption, then the id the desktop holds
    // for that child.
    for (const platform::Hwnd child : desktop_.Children(window)) {
      inside.push_back(desktop_.ClassOf(child) + " \"" + desktop_.CaptionOf(child) + "\" " +
                       std::to_string(desktop_.Find(child)->id));
    }
    return inside;
  }
  // A box is found by its dialog class and the caption "Jelt" that the tests pass. The menu is
  // found by class alone. Both give 0 when none is open.
  platform::Hwnd Box() { return desktop_.FindWindowA("#32770", "Jelt"); }
  platform::Hwnd Menu() { return desktop_.FindWindowA("#32768", nullptr); }
  void Key(platform::Hwnd window, WPARAM key) {
    desktop_.PostMessageA(window, WM_KEYDOWN, key, 0);
    desktop_.PostMessageA(window, WM_KEYUP, key, 0);
    // The posted key down and key up do nothing until the loop is run here.
    world_.loop.DoEvents();
  }

  test::BareDesktop world_;
  Desktop& desktop_ = world_.desktop;
  Commands commands_;
  DesktopProcess program_{desktop_, "program"};
  HWND owner_ = nullptr;
};

TEST_F(SystemClassesTest, AMessageBoxHoldsItsIconTextAndButtons) {
  struct Case {
    UINT type;
    std::vector<std::string> inside;
  };
  // An icon adds an empty Static before the text. The buttons carry the standard ids: OK 1, Cancel
  // 2, Yes 6, No 7.
  const Case cases[] = {
      {MB_OK | MB_ICONEXCLAMATION, {"Static \"\" 0", "Static \"Room full\" 0", "Button \"OK\" 1"}},
      {MB_OKCANCEL, {"Static \"Room full\" 0", "Button \"OK\" 1", "Button \"Cancel\" 2"}},
      {MB_YESNO | MB_ICONQUESTION,
       {"Static \"\" 0", "Static \"Room full\" 0", "Button \"&Yes\" 6", "Button \"&No\" 7"}},
  };
  for (const Case& c : cases) {
    // The call returns IDASYNC without waiting for an answer, so the box stays open for the checks
    // below.
    EXPECT_EQ(program_.Run([&] { return MessageBoxA(owner_, "Room full", "Jelt", c.type); }),
              IDASYNC);
    EXPECT_EQ(Inside(Box()), c.inside) << c.type;
    EXPECT_EQ(desktop_.Find(Box())->owner, HandleOf(owner_));
    // Destroying each box makes sure that Box() in the next case finds only the new one.
    desktop_.DestroyWindow(Box());
  }
  // An unrecognised type makes no box and returns 0.
  EXPECT_EQ(program_.Run([&] { return MessageBoxA(owner_, "?", "Jelt", 9); }), 0);
  EXPECT_EQ(Box(), 0u);
}

TEST_F(SystemClassesTest, APressedButtonClosesTheBoxAndAnswersItsOwner) {
  struct Case {
    const char* how;
    UINT down;
    UINT up;
    WPARAM key;
  };
  for (const Case& c : {Case{"space bar", WM_KEYDOWN, WM_KEYUP, VK_SPACE},
                        Case{"mouse", WM_LBUTTONDOWN, WM_LBUTTONUP, 0}}) {
    commands_.got.clear();
    program_.Run([&] { MessageBoxA(owner_, "Sure?", "Jelt", MB_YESNO); });
    const platform::Hwnd no = desktop_.FindWindowExA(Box(), 0, "Button", "&No");
    // A release with no press before it is ignored, so the box must still be open.
    desktop_.SendMessageA(no, c.up, c.key, 0);  // let go without a press: nothing
    EXPECT_NE(Box(), 0u) << c.how;
    desktop_.PostMessageA(no, c.down, c.key, 0);
    desktop_.PostMessageA(no, c.up, c.key, 0);
    EXPECT_NE(Box(), 0u) << c.how;  // posted: not yet
    // Only when the loop runs do the posted press and release reach the button. The button closes
    // the box and sends its id to the owner.
    world_.loop.DoEvents();
    EXPECT_EQ(Box(), 0u) << c.how;
    EXPECT_EQ(commands_.got, std::vector<std::string>{"7 from 0/box"}) << c.how;
  }
}

TEST_F(SystemClassesTest, APopupMenuIsWalkedWithTheArrowsAndChosenWithEnter) {
  const HMENU menu = program_.Run([] {
    const HMENU popup = CreatePopupMenu();
    for (const auto& [id, text] : {std::pair{11, "Read"}, {12, "Write"}, {13, "Old"}})
      AppendMenuA(popup, MF_STRING, id, text);
    return popup;
  });
  // The menu is tracked as the program, with owner_ as the window that receives the WM_COMMAND.
  const auto track = [&](UINT flags) {
    return program_.Run([&] { return TrackPopupMenu(menu, flags, 0, 0, 0, owner_, nullptr); });
  };
  struct Case {
    std::vector<WPARAM> keys;
    std::vector<std::string> got;
  };
  // Nothing is highlighted at first, so two Downs reach the second item. Escape, or Enter with
  // nothing highlighted, closes the menu with no command.
  const Case cases[] = {
      {{VK_DOWN, VK_DOWN, VK_RETURN}, {"12 from 0/0"}},
      {{VK_UP, VK_RETURN}, {"13 from 0/0"}},           // from none up to the last
      {{VK_UP, VK_DOWN, VK_RETURN}, {"11 from 0/0"}},  // round from the last to the first
      {{VK_DOWN, VK_ESCAPE}, {}},
      {{VK_RETURN}, {}},  // nothing highlighted
  };
  for (const Case& c : cases) {
    commands_.got.clear();
    // Without TPM_RETURNCMD the call returns nonzero at once and leaves the menu open for the keys
    // below.
    ASSERT_TRUE(track(TPM_LEFTALIGN));
    EXPECT_FALSE(track(TPM_LEFTALIGN));  // one menu at a time
    for (const WPARAM key : c.keys)
      Key(Menu(), key);
    // Every case ends with Enter or Escape, so the menu must be gone before the next case tracks
    // again.
    EXPECT_EQ(Menu(), 0u);
    EXPECT_EQ(commands_.got, c.got) << c.keys.size() << " keys";
  }
  // TPM_RETURNCMD asks for the chosen id as the return value. A call that returns before any
  // choice cannot give it, so it fails and opens no menu.
  EXPECT_FALSE(track(TPM_RETURNCMD));  // it cannot wait for the choice
  EXPECT_EQ(Menu(), 0u);
}

TEST_F(SystemClassesTest, AnEditIsTypedIntoWhileItsCaptionStays) {
  const HWND edit = program_.Run([this] {
    return CreateWindowExA(0, "Edit", "start", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, owner_, nullptr,
                           nullptr, nullptr);
  });
  const platform::Hwnd handle = HandleOf(edit);
  // The caret starts after "start". 's' makes "starts", two backspaces make "star", '\r' adds
  // nothing to this edit, and '!' makes "star!".
  for (const WPARAM c : {WPARAM{'s'}, VK_BACK, VK_BACK, WPARAM{'\r'}, WPARAM{'!'}})
    desktop_.SendMessageA(handle, WM_CHAR, c, 0);
  char text[16] = {};
  desktop_.SendMessageA(handle, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "star!");
  // WM_SETTEXT replaces the typed text, so WM_GETTEXTLENGTH then gives 3.
  desktop_.SendMessageA(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("set"));
  EXPECT_EQ(desktop_.SendMessageA(handle, WM_GETTEXTLENGTH, 0, 0), 3);
  // The direct desktop call is made as "jelt", not as the owning "program". It sees the caption,
  // which is still "start", and not the typed text.
  desktop_.GetWindowTextA(handle, text, sizeof text);  // another program's view
  EXPECT_STREQ(text, "start");
  // Setting the text puts the caret at its start, as Windows' edit control does.
  desktop_.SendMessageA(handle, WM_CHAR, ' ', 0);
  desktop_.SendMessageA(handle, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, " set");
  desktop_.SendMessageA(handle, WM_CHAR, VK_BACK, 0);
  // The first backspace removes the space. The second finds the caret at position 0 and changes
  // nothing.
  desktop_.SendMessageA(handle, WM_CHAR, VK_BACK, 0);  // nothing before the caret now
  desktop_.SendMessageA(handle, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "set");
}

}  // namespace
}  // namespace jelt::sim::win32
