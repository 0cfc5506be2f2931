/*
 * Tests sim::Desktop, the simulated Windows desktop that the program's ports run against. The
 * fixture starts two processes and registers three classes with default handling in each, and the
 * desktop's calls are made as the first of them. The tests hold the desktop to Windows' behaviour:
 * the order windows are found in, where a window's text comes from, posted against sent messages,
 * visibility through parents, what each show command sends, memory read through process handles,
 * what ending a process or destroying a window takes, which classes a process may use, and the
 * pointer's bounds.
 */
#include "sim/desktop.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sim/virtual_clock.h"
#include "sim/win32_api.h"

namespace jelt::sim {
namespace {

using namespace platform;

class DesktopTest : public ::testing::Test {
 protected:
  // The constructor's body runs after every member is made, so caller_ and other_ already hold
  // their process ids here.
  DesktopTest() {
    desktop_.SetCaller(caller_);
    for (const Dword process : {caller_, other_}) {
      for (const char* name : {"Frame", "Child", "Other"}) {
        // Each process gets its own copy of these classes, since a process can make windows only
        // of classes it registered itself or of the system's.
        desktop_.RegisterClass(process, name, [this](Hwnd w, Uint m, Wparam wp, Lparam lp) {
          return desktop_.DefWindowProc(w, m, wp, lp);
        });
      }
    }
  }

  // Text asks the window procedure through WM_GETTEXT, so a class that answers that message
  // reports its own contents; Caption goes through GetWindowTextA instead.
  std::string Text(Hwnd window) {
    char buffer[64] = {};
    desktop_.SendMessageA(window, wm::kGetText, sizeof buffer, reinterpret_cast<Lparam>(buffer));
    return buffer;
  }
  std::string Caption(Hwnd window) {
    char buffer[64] = {};
    desktop_.GetWindowTextA(window, buffer, sizeof buffer);
    return buffer;
  }

  VirtualClock clock_{LocalTime{}};
  BasicEventLoop loop_{clock_};
  FaultPlan faults_{loop_};
  Desktop desktop_{loop_, faults_};
  // Declared after desktop_ because they start their processes on it.
  const Dword caller_ = desktop_.StartProcess("program");
  const Dword other_ = desktop_.StartProcess("other");
};

TEST_F(DesktopTest, ChildrenComeInCreationOrderAndTopLevelWindowsNewestFirst) {
  const Hwnd frame = desktop_.CreateWindow(other_, "Frame", "one", 0);
  const Hwnd a = desktop_.CreateWindow(other_, "Child", "a", frame);
  const Hwnd b = desktop_.CreateWindow(other_, "Other", "b", frame);
  const Hwnd c = desktop_.CreateWindow(other_, "Child", "c", frame);
  const Hwnd second = desktop_.CreateWindow(other_, "Frame", "two", 0);

  // Top-level windows are found newest first, so "two" comes before "one".
  EXPECT_EQ(desktop_.FindWindowA("Frame", nullptr), second);
  EXPECT_EQ(desktop_.FindWindowA("FRAME", "ONE"), frame);  // both compared without case
  EXPECT_EQ(desktop_.FindWindowExA(frame, 0, "child", nullptr), a);
  // The search goes on after a and passes over b, whose class differs.
  EXPECT_EQ(desktop_.FindWindowExA(frame, a, "Child", nullptr), c);
  EXPECT_EQ(desktop_.FindWindowExA(frame, c, "Child", nullptr), 0u);
  // A window that is not one of frame's children gives no place to go on from.
  EXPECT_EQ(desktop_.FindWindowExA(frame, second, "Child", nullptr), 0u);  // not a child
  EXPECT_EQ(desktop_.GetWindow(frame, gw::kChild), a);
  EXPECT_EQ(desktop_.GetWindow(a, gw::kHwndNext), b);
  EXPECT_EQ(desktop_.GetWindow(c, gw::kHwndNext), 0u);

  // Bringing c to the top puts it first among frame's children.
  desktop_.BringWindowToTop(c);
  EXPECT_EQ(desktop_.FindWindowExA(frame, 0, "Child", nullptr), c);
}

TEST_F(DesktopTest, AnotherProgramsControlShowsItsInternalCaptionNotItsText) {
  std::string text = "what the box holds";
  desktop_.RegisterClass(other_, "Edit", [&](Hwnd w, Uint m, Wparam wp, Lparam lp) -> Lresult {
    if (m == wm::kGetText) {
      // The size argument counts the terminator, so one byte of it is kept for it.
      const std::size_t n = std::min<std::size_t>(text.size(), wp - 1);
      std::memcpy(reinterpret_cast<char*>(lp), text.data(), n);
      reinterpret_cast<char*>(lp)[n] = '\0';
      return static_cast<Lresult>(n);
    }
    return desktop_.DefWindowProc(w, m, wp, lp);
  });
  const Hwnd edit = desktop_.CreateWindow(other_, "Edit", "caption at creation", 0);
  EXPECT_EQ(Text(edit), "what the box holds");
  EXPECT_EQ(Caption(edit), "caption at creation");
  // The length is the caption's, 19 characters, not that of the box's contents.
  EXPECT_EQ(desktop_.GetWindowTextLengthA(edit), 19);

  char small[5] = {};
  // A buffer of 5 holds 4 characters and the terminator; the count returned leaves the terminator
  // out.
  EXPECT_EQ(desktop_.GetWindowTextA(edit, small, sizeof small), 4);
  EXPECT_STREQ(small, "capt");
}

TEST_F(DesktopTest, PostedMessagesWaitUntilTheOwnerPumps) {
  std::vector<Uint> handled;
  desktop_.RegisterClass(other_, "Box", [&](Hwnd w, Uint m, Wparam wp, Lparam lp) {
    handled.push_back(m);
    return desktop_.DefWindowProc(w, m, wp, lp);
  });
  const Hwnd box = desktop_.CreateWindow(other_, "Box", "", 0);
  // Creating the window sent it messages of its own, which would spoil the comparison.
  handled.clear();  // what its creation sent
  desktop_.PostMessageA(box, wm::kKeyDown, vk::kSpace, 0);
  // The posted key waits in the owner's queue, while the sent character is handled before the call
  // returns.
  desktop_.SendMessageA(box, wm::kChar, 'x', 0);
  EXPECT_EQ(handled, std::vector<Uint>{wm::kChar});
  // A pass of the loop pumps the queue, and only then does the key arrive.
  loop_.DoEvents();
  EXPECT_EQ(handled, (std::vector<Uint>{wm::kChar, wm::kKeyDown}));
}

TEST_F(DesktopTest, VisibilityFollowsTheParents) {
  const Hwnd frame = desktop_.CreateWindow(other_, "Frame", "", 0);
  const Hwnd child = desktop_.CreateWindow(other_, "Child", "", frame);
  EXPECT_TRUE(desktop_.IsWindowVisible(child));
  // ShowWindow gives whether the window was visible before: true when hiding a shown frame, false
  // when showing a hidden one.
  EXPECT_TRUE(desktop_.ShowWindow(frame, sw::kHide));
  EXPECT_FALSE(desktop_.IsWindowVisible(child));
  EXPECT_FALSE(desktop_.ShowWindow(frame, sw::kShow));
  EXPECT_TRUE(desktop_.IsWindowVisible(child));
}

// What a window is sent as another program shows, hides, minimises and restores it, as
// Windows sends it: WM_SHOWWINDOW only when it is shown or hidden without being minimised or
// restored, WM_WINDOWPOSCHANGED for every change, WM_SIZE for a minimise or a restore, and
// nothing for a call that changes nothing. Minimising a hidden window shows it.
TEST_F(DesktopTest, ShowWindowSendsWhatWindowsSendsAndMinimisingShows) {
  using Sent = std::vector<std::pair<Uint, Wparam>>;
  const std::pair<Uint, Wparam> shown{win32::WM_SHOWWINDOW, 1};
  const std::pair<Uint, Wparam> hidden{win32::WM_SHOWWINDOW, 0};
  const std::pair<Uint, Wparam> changed{win32::WM_WINDOWPOSCHANGED, 0};
  const std::pair<Uint, Wparam> minimised{win32::WM_SIZE, win32::SIZE_MINIMIZED};
  const std::pair<Uint, Wparam> restored{win32::WM_SIZE, win32::SIZE_RESTORED};
  // before holds the commands given to a fresh window ahead of the tested one; sent, visible and
  // minimised are what that one command must give.
  struct Case {
    std::vector<int> before;
    int command;
    Sent sent;
    bool visible;
    bool minimised;
  };
  // For example, showing a minimised window sends nothing and leaves it minimised, while restoring
  // a hidden one sends WM_SHOWWINDOW and no WM_SIZE.
  const Case cases[] = {
      {{}, sw::kHide, {hidden, changed}, false, false},
      {{sw::kHide}, sw::kShow, {shown, changed}, true, false},
      {{}, sw::kShow, {}, true, false},
      {{}, sw::kMinimize, {changed, minimised}, true, true},
      {{sw::kHide}, sw::kMinimize, {changed, minimised}, true, true},
      {{sw::kMinimize}, sw::kShow, {}, true, true},
      {{sw::kMinimize}, sw::kHide, {hidden, changed}, false, true},
      {{sw::kMinimize}, sw::kRestore, {changed, restored}, true, false},
      {{sw::kMinimize, sw::kHide}, sw::kRestore, {changed, restored}, true, false},
      {{sw::kHide}, sw::kRestore, {shown, changed}, true, false},
  };
  Sent sent;
  desktop_.RegisterClass(other_, "Box", [&](Hwnd w, Uint m, Wparam wp, Lparam lp) {
    if (m == win32::WM_SHOWWINDOW || m == win32::WM_WINDOWPOSCHANGED || m == win32::WM_SIZE) {
      sent.emplace_back(m, wp);
    }
    return desktop_.DefWindowProc(w, m, wp, lp);
  });
  for (const Case& test : cases) {
    // A fresh window for each case keeps one case's state out of the next.
    const Hwnd box = desktop_.CreateWindow(other_, "Box", "", 0);
    for (const int command : test.before)
      desktop_.ShowWindow(box, command);
    // Only the tested command's messages are compared, not those of creation or of the commands
    // before it.
    sent.clear();
    desktop_.ShowWindow(box, test.command);
    SCOPED_TRACE(testing::Message()
                 << "command " << test.command << " after " << test.before.size() << " commands");
    EXPECT_EQ(sent, test.sent);
    EXPECT_EQ(desktop_.IsWindowVisible(box), test.visible);
    EXPECT_EQ(desktop_.IsMinimised(box), test.minimised);
  }
}

TEST_F(DesktopTest, MemoryIsReadThroughAProcessHandleThatTheCallerMustClose) {
  const std::uint32_t address = desktop_.Allocate(other_, 8);
  desktop_.WriteMemory(other_, address, "abcdefgh", 8);
  const Handle process =
      desktop_.OpenProcess(access::kProcessVmRead | access::kStandardRightsRequired, true, other_);
  ASSERT_NE(process, 0u);
  // The handle counts against the caller, the process that opened it, not against the process it
  // points into.
  EXPECT_EQ(desktop_.OpenHandleCount(caller_), 1u);

  char buffer[4] = {};
  std::size_t read = 0;
  // Reading four bytes from offset 2 of the eight written gives "cdef".
  EXPECT_TRUE(desktop_.ReadProcessMemory(process, address + 2, buffer, 4, &read));
  EXPECT_EQ(std::string(buffer, 4), "cdef");
  EXPECT_EQ(read, 4u);
  // Offset 6 plus four bytes runs past the eight allocated, and the whole read fails rather than
  // giving two bytes.
  EXPECT_FALSE(desktop_.ReadProcessMemory(process, address + 6, buffer, 4, &read));
  // An address that was never allocated cannot be read.
  EXPECT_FALSE(desktop_.ReadProcessMemory(process, 0x10, buffer, 4, &read));
  // The fault plan makes reads of that process fail even inside its allocated bytes.
  faults_.FailMemoryReads(other_, true);
  EXPECT_FALSE(desktop_.ReadProcessMemory(process, address, buffer, 4, &read));

  EXPECT_TRUE(desktop_.CloseHandle(process));
  // A handle closed once cannot be closed again, and the count falls back to zero.
  EXPECT_FALSE(desktop_.CloseHandle(process));
  EXPECT_EQ(desktop_.OpenHandleCount(caller_), 0u);
  // A handle opened without the read right gives no reads.
  const Handle no_read = desktop_.OpenProcess(access::kStandardRightsRequired, false, other_);
  EXPECT_FALSE(desktop_.ReadProcessMemory(no_read, address, buffer, 4, &read));
}

TEST_F(DesktopTest, EndingAProgramTakesAllItsWindows) {
  const Hwnd frame = desktop_.CreateWindow(other_, "Frame", "", 0);
  const Hwnd child = desktop_.CreateWindow(other_, "Child", "", frame);
  const Hwnd mine = desktop_.CreateWindow(caller_, "Frame", "", 0);
  // Ending the process takes its top-level windows and their children, and leaves the caller's
  // windows alone.
  desktop_.EndProcess(other_);
  EXPECT_FALSE(desktop_.IsWindow(frame));
  EXPECT_FALSE(desktop_.IsWindow(child));
  EXPECT_TRUE(desktop_.IsWindow(mine));
  EXPECT_EQ(desktop_.FindWindowA("Frame", nullptr), mine);
}

TEST_F(DesktopTest, AWindowIsMadeOnlyOfAClassItsProgramKnows) {
  // A program sees its own classes and the system's, never another program's.
  const auto by_default = [this](Hwnd w, Uint m, Wparam wp, Lparam lp) {
    return desktop_.DefWindowProc(w, m, wp, lp);
  };
  // Registering gives nonzero on success; a second registration whose name differs only in case
  // gives 0.
  EXPECT_NE(desktop_.RegisterClass(other_, "Mine", by_default), 0);
  EXPECT_EQ(desktop_.RegisterClass(other_, "MINE", by_default), 0);  // it has that one
  struct Case {
    Dword process;
    const char* class_name;
    bool made;
  };
  // The other process finds its own class in any case of letters, the caller cannot use that
  // class, Button is the system's and open to all, and an unregistered name makes nothing.
  for (const Case& c : {Case{other_, "mine", true}, Case{caller_, "Mine", false},
                        Case{caller_, "Button", true}, Case{caller_, "Nothing", false}}) {
    EXPECT_EQ(desktop_.CreateWindow(c.process, c.class_name, "", 0) != 0, c.made)
        << c.class_name << " for " << c.process;
  }
}

TEST_F(DesktopTest, DestroyingAWindowTellsItBeforeAndAfterItsChildren) {
  std::vector<std::string> told;
  desktop_.RegisterClass(other_, "Told", [&](Hwnd w, Uint m, Wparam wp, Lparam lp) {
    if (m == win32::WM_DESTROY) told.push_back(desktop_.CaptionOf(w) + " destroyed");
    if (m == win32::WM_NCDESTROY) told.push_back(desktop_.CaptionOf(w) + " gone");
    return desktop_.DefWindowProc(w, m, wp, lp);
  });
  const Hwnd frame = desktop_.CreateWindow(other_, "Told", "frame", 0);
  const Hwnd child = desktop_.CreateWindow(other_, "Told", "child", frame);
  EXPECT_TRUE(desktop_.DestroyWindow(frame));
  // The parent is told of its destruction first, each child is then destroyed and gone, and the
  // parent is gone last.
  EXPECT_EQ(told, (std::vector<std::string>{"frame destroyed", "child destroyed", "child gone",
                                            "frame gone"}));
  EXPECT_FALSE(desktop_.IsWindow(child));
  // A window already destroyed cannot be destroyed again.
  EXPECT_FALSE(desktop_.DestroyWindow(frame));
}

TEST_F(DesktopTest, ThePointerStaysOnTheScreen) {
  desktop_.SetCursorPos(100000, -5);
  Point point;
  desktop_.GetCursorPos(&point);
  // Each coordinate is clamped to the screen: 100000 becomes the last column, -5 becomes 0.
  EXPECT_EQ(point.x, Desktop::kScreenWidth - 1);
  EXPECT_EQ(point.y, 0);
}

}  // namespace
}  // namespace jelt::sim
