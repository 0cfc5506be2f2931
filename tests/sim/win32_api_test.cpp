/*
 * Tests the simulated Win32 API that a program calls inside DesktopProcess::Run. It covers window
 * creation and styles, per-window data, subclassing, text reads across processes, posted messages
 * and timers, the desktop's report of messages from other programs, reads of another program's
 * heap, and message-only windows. The fixture registers a "Logged" class. LoggedProc appends "NAME
 * MESSAGE" to the shared told_ list through a Log whose address comes in as lpParam and is kept in
 * GWLP_USERDATA. The test's direct desktop calls act as the "reader" process. world_.Wait lets
 * time pass, during which the loop set with SetMessageLoop delivers posted messages and timer
 * ticks.
 */
#include "sim/win32_api.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/desktop_process.h"
#include "support/bare_desktop.h"

namespace jelt::sim::win32 {
namespace {

// This is the standard first private message number. MessageName prints it as "user", and WM_USER
// + 1 as "1025".
constexpr UINT WM_USER = 0x0400;

// What a window of the "Logged" class is told, as "NAME MESSAGE"; the window finds its log
// from its handle, given to it at creation.
struct Log {
  std::string name;
  // Several windows can point at one list, so the order of their messages across windows is kept.
  std::vector<std::string>* told;
  // This is returned from WM_CREATE instead of the default answer. -1 makes the creation fail.
  LRESULT answer_to_create = 0;
};

std::string MessageName(UINT message) {
  switch (message) {
    case WM_CREATE:
      return "create";
    case WM_DESTROY:
      return "destroy";
    case WM_NCDESTROY:
      return "gone";
    case WM_TIMER:
      return "timer";
    case WM_USER:
      return "user";
    default:
      // Unnamed messages print as their number, for example 1025 for WM_USER + 1.
      return std::to_string(message);
  }
}

LRESULT CALLBACK LoggedProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  // Windows created with a null Log never find one, so they log nothing and everything goes to
  // DefWindowProcA.
  if (auto* log = reinterpret_cast<Log*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA))) {
    log->told->push_back(log->name + " " + MessageName(message));
    if (message == WM_CREATE) return log->answer_to_create;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

// This runs in place of a WM_TIMER to the window. It needs a window whose GWLP_USERDATA holds a
// Log, and it logs, for example, "frame timer procedure 2".
void CALLBACK TimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  auto* log = reinterpret_cast<Log*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  log->told->push_back(log->name + " timer procedure " + std::to_string(id));
}

// An "Edit" subclassed to type capitals: the procedure it had is kept in GWLP_USERDATA.
LRESULT CALLBACK CapitalsProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto edit = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  // A lowercase letter is moved to its capital by the distance 'a' - 'A', so 'j' becomes 'J'.
  // Every message, changed or not, then goes to the edit's own procedure.
  if (message == WM_CHAR && wparam >= 'a' && wparam <= 'z') wparam -= 'a' - 'A';
  return CallWindowProcA(edit, hwnd, message, wparam, lparam);
}

class Win32ApiTest : public ::testing::Test {
 protected:
  Win32ApiTest() {
    // The test's own desktop calls act as "reader", so messages from it can be told apart from
    // messages from the program or from "sender".
    world_.desktop.SetCaller(reader_);
    program_.Run([] {
      WNDCLASSA logged{};
      logged.lpfnWndProc = &LoggedProc;
      logged.lpszClassName = "Logged";
      RegisterClassA(&logged);
    });
  }

  // The id travels in the HMENU slot, which a child takes as its control id. The caption is the
  // Log's name, or empty when log is null.
  HWND Create(Log* log, DWORD style, HWND parent, int id = 0, LPCSTR class_name = "Logged") {
    return program_.Run([&] {
      return CreateWindowExA(0, class_name, log == nullptr ? "" : log->name.c_str(), style, 0, 0, 0,
                             0, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr,
                             log);
    });
  }

  test::BareDesktop world_;
  const platform::Dword reader_ = world_.desktop.StartProcess("reader");
  std::vector<std::string> told_;
  Log frame_{"frame", &told_};
  // The program goes first: its windows point at the logs.
  DesktopProcess program_{world_.desktop, "program"};
};

TEST_F(Win32ApiTest, LpParamReachesWmCreateAndTheHandleFindsItsDataAgain) {
  const HWND hwnd = Create(&frame_, WS_OVERLAPPEDWINDOW, nullptr);
  ASSERT_NE(hwnd, nullptr);
  // Only WM_CREATE is logged, because nothing else reaches the window before CreateWindowExA
  // returns.
  EXPECT_EQ(told_, std::vector<std::string>{"frame create"});
  program_.Run([&] {
    EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&frame_));
    // SetWindowLongPtrA returns the previous value, which here is the Log stored at WM_CREATE.
    EXPECT_EQ(SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0), reinterpret_cast<LONG_PTR>(&frame_));
    EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_USERDATA), 0);
  });
}

TEST_F(Win32ApiTest, TheStyleSaysWhetherAWindowIsAChildAndWhetherItShows) {
  const HWND parent = Create(&frame_, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
  struct Case {
    DWORD style;
    HWND parent;
    bool made;
    bool child;  // else top-level, owned by the parent given
    bool shown;
  };
  // A child needs a parent and keeps the id. A popup given a parent becomes a top-level window
  // owned by that parent, and its id is dropped to 0. Only WS_VISIBLE shows a window.
  const Case cases[] = {
      {WS_CHILD | WS_VISIBLE, parent, true, true, true},
      {WS_CHILD, parent, true, true, false},
      {WS_CHILD | WS_VISIBLE, nullptr, false, false, false},  // a child needs a parent
      {WS_POPUP | WS_VISIBLE, parent, true, false, true},
  };
  for (const Case& c : cases) {
    const HWND hwnd = Create(nullptr, c.style, c.parent, 42);
    ASSERT_EQ(hwnd != nullptr, c.made) << std::hex << c.style;
    if (!c.made) continue;
    const Window* window = world_.desktop.Find(HandleOf(hwnd));
    EXPECT_EQ(world_.desktop.Parent(HandleOf(hwnd)), c.child ? HandleOf(parent) : 0);
    EXPECT_EQ(window->owner, c.child ? 0 : HandleOf(parent));
    EXPECT_EQ(window->id, c.child ? 42u : 0u);
    EXPECT_EQ(world_.desktop.IsWindowVisible(HandleOf(hwnd)), c.shown) << std::hex << c.style;
  }
}

TEST_F(Win32ApiTest, AWindowThatRefusesItsCreationIsNotMade) {
  // When WM_CREATE answers -1, the window still gets WM_DESTROY and WM_NCDESTROY, as told_ shows.
  // Creation then returns null, and no "Logged" window remains.
  frame_.answer_to_create = -1;
  EXPECT_EQ(Create(&frame_, WS_VISIBLE, nullptr), nullptr);
  EXPECT_EQ(told_, (std::vector<std::string>{"frame create", "frame destroy", "frame gone"}));
  EXPECT_EQ(world_.desktop.FindWindowA("Logged", nullptr), 0u);
}

TEST_F(Win32ApiTest, ASubclassedEditTakesTheMessagesFirstAndPassesThemOn) {
  const HWND edit = Create(nullptr, WS_VISIBLE, nullptr, 0, "Edit");
  program_.Run([&] {
    const LONG_PTR edit_proc =
        SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CapitalsProc));
    ASSERT_NE(edit_proc, 0);
    SetWindowLongPtrA(edit, GWLP_USERDATA, edit_proc);
    // "jo\bOe": 'j' becomes "J", 'o' becomes "JO", the backspace leaves "J", then "JO", and 'e'
    // becomes "JOE".
    for (const char c : std::string("jo\bOe"))
      SendMessageA(edit, WM_CHAR, static_cast<WPARAM>(c), 0);
    char text[16] = {};
    EXPECT_EQ(GetWindowTextA(edit, text, sizeof text), 3);
    EXPECT_STREQ(text, "JOE");
    EXPECT_EQ(GetWindowLongPtrA(edit, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&CapitalsProc));
    // With the edit's procedure restored, 'x' reaches it unchanged, giving "JOEx".
    EXPECT_EQ(SetWindowLongPtrA(edit, GWLP_WNDPROC, edit_proc),
              reinterpret_cast<LONG_PTR>(&CapitalsProc));
    SendMessageA(edit, WM_CHAR, 'x', 0);
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "JOEx");
  });
}

// The owning program's GetWindowTextA asks the control for its text, while another process gets
// only the caption. Each side sees only what it set. The caption starts empty because Create gave
// no Log.
TEST_F(Win32ApiTest, OwnWindowsAreAskedForTheirTextAndOthersGiveTheirCaption) {
  const HWND edit = Create(nullptr, WS_VISIBLE, nullptr, 0, "Edit");
  DesktopProcess other{world_.desktop, "other"};
  const auto read = [&](DesktopProcess& as) {
    return as.Run([&] {
      char text[32] = {};
      GetWindowTextA(edit, text, sizeof text);
      return std::string(text) + "/" + std::to_string(GetWindowTextLengthA(edit));
    });
  };
  program_.Run([&] { SetWindowTextA(edit, "typed"); });  // its own: WM_SETTEXT
  EXPECT_EQ(read(program_), "typed/5");
  EXPECT_EQ(read(other), "/0");
  other.Run([&] { SetWindowTextA(edit, "caption"); });  // another's: the caption only
  EXPECT_EQ(read(program_), "typed/5");
  EXPECT_EQ(read(other), "caption/7");
}

TEST_F(Win32ApiTest, TheMessageLoopTakesPostedMessagesAndTimers) {
  // WM_USER is posted first. Timer 1 is due at 0.1 s and goes to the window as WM_TIMER. Timer 2
  // is due at 0.15 s and goes to TimerProc.
  const HWND hwnd = Create(&frame_, WS_VISIBLE, nullptr);
  program_.SetMessageLoop([] {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  });
  told_.clear();
  program_.Run([&] {
    PostMessageA(hwnd, WM_USER, 0, 0);
    SetTimer(hwnd, 1, 100, nullptr);
    SetTimer(hwnd, 2, 150, &TimerProc);
  });
  EXPECT_TRUE(told_.empty());  // posted: not yet
  // By 0.16 s each timer has ticked once, since timer 1's next tick is not due until 0.2 s. The
  // log shows the posted message first, then the ticks in the order they fell due.
  world_.Wait(0.16);
  EXPECT_EQ(told_,
            (std::vector<std::string>{"frame user", "frame timer", "frame timer procedure 2"}));
  program_.Run([] {
    MSG message;
    // The posted WM_USER was taken once by the loop, so none is left in the queue.
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_REMOVE));
  });
}

// A window procedure cannot tell who sent it a message; the desktop tells whoever listens,
// for a sent message as it arrives and for a posted one as the owner's loop takes it. What a
// program does to its own windows, and a timer's tick, come from no other program.
TEST_F(Win32ApiTest, TheDesktopTellsWhichOtherProgramSentOrPostedAMessage) {
  const HWND hwnd = Create(&frame_, WS_VISIBLE, nullptr);
  program_.SetMessageLoop([] {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
      DispatchMessageA(&message);
  });
  DesktopProcess sender{world_.desktop, "sender"};
  std::vector<std::string> from;
  world_.desktop.on_message_from_another = [&](platform::Dword by, platform::Hwnd window,
                                               UINT message) {
    // The program itself has no name here, so its own calls would show as "?". No "?" is expected,
    // because they are never reported.
    const std::string who = by == sender.ProcessId() ? "sender" : by == reader_ ? "reader" : "?";
    from.push_back(who + (window == HandleOf(hwnd) ? " " : " elsewhere ") + MessageName(message));
  };
  told_.clear();
  // Sent messages run the window's procedure at once and are reported at once. The posted one
  // waits for the program's loop.
  sender.Run([&] {
    PostMessageA(hwnd, WM_USER, 0, 0);
    SendMessageA(hwnd, WM_TIMER, 0, 0);
  });
  world_.desktop.SendMessageA(HandleOf(hwnd), WM_USER + 1, 0, 0);  // as the reader
  program_.Run([&] {
    PostMessageA(hwnd, WM_USER, 0, 0);
    SetTimer(hwnd, 1, 100, nullptr);
  });
  // Before any time passes, only the two sent messages have been reported: the sender's WM_TIMER
  // and the reader's WM_USER + 1.
  EXPECT_EQ(from, (std::vector<std::string>{"sender timer", "reader 1025"}));
  world_.Wait(0.16);
  // The handler refers to this test's locals, so it is removed before they go.
  world_.desktop.on_message_from_another = nullptr;
  EXPECT_EQ(from, (std::vector<std::string>{"sender timer", "reader 1025", "sender user"}));
  // The sent messages come first. Then, during the wait, come the sender's post, the program's own
  // post, and the timer's tick.
  EXPECT_EQ(told_, (std::vector<std::string>{"frame timer", "frame 1025", "frame user",
                                             "frame user", "frame timer"}));
}

TEST_F(Win32ApiTest, HeapMemoryIsWhatAnotherProgramReads) {
  const std::uint32_t address = program_.Run([] {
    // The block is zeroed, and "name" with its NUL fills 5 of its 8 bytes.
    const LPVOID block = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, 8);
    SIZE_T written = 0;
    EXPECT_TRUE(WriteProcessMemory(GetCurrentProcess(), block, "name", 5, &written));
    EXPECT_EQ(written, 5u);
    // The block's address is passed to the reader as the 32-bit value the desktop reads by.
    return static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(block));
  });
  const platform::Handle process =
      world_.desktop.OpenProcess(platform::access::kProcessVmRead, false, program_.ProcessId());
  // Filling the buffer with 1s first shows that all 8 bytes were really read, the last three being
  // the heap's zeros.
  char name[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_TRUE(world_.desktop.ReadProcessMemory(process, address, name, sizeof name, nullptr));
  EXPECT_EQ(std::string(name, 8), std::string("name\0\0\0\0", 8));
  world_.desktop.CloseHandle(process);
}

// A message-only window takes messages (WM_COPYDATA's block of bytes among them, NULs
// included) but is neither shown nor found among the desktop's windows: only by a search
// under HWND_MESSAGE. It goes with its program.
TEST_F(Win32ApiTest, AMessageOnlyWindowIsFoundOnlyUnderHwndMessage) {
  // The lambda captures nothing, so it can convert to a WNDPROC. The result it records has to be
  // reached through a static instead.
  static std::string copied;
  const auto take_copy = [](HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
    if (message != WM_COPYDATA) return DefWindowProcA(hwnd, message, wparam, lparam);
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    // The bytes are counted by cbData, so the NUL inside them is kept, as in "7:a\0b".
    copied = std::to_string(data->dwData) + ":" +
             std::string(static_cast<const char*>(data->lpData), data->cbData);
    return TRUE;
  };
  const HWND control = program_.Run([&] {
    WNDCLASSA wnd_class{};
    wnd_class.lpfnWndProc = take_copy;
    wnd_class.lpszClassName = "Control";
    RegisterClassA(&wnd_class);
    // HWND_MESSAGE as the parent makes this a message-only window.
    return CreateWindowExA(0, "Control", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                           nullptr);
  });
  ASSERT_NE(control, nullptr);
  // A plain search by class does not see it, from this process or from another.
  EXPECT_EQ(world_.desktop.FindWindowA("Control", nullptr), 0u);
  EXPECT_FALSE(world_.desktop.IsWindowVisible(HandleOf(control)));
  DesktopProcess other{world_.desktop, "other"};
  other.Run([&] {
    EXPECT_EQ(FindWindowExA(nullptr, nullptr, "Control", nullptr), nullptr);
    EXPECT_EQ(FindWindowExA(HWND_MESSAGE, nullptr, "Control", nullptr), control);
    char bytes[] = {'a', '\0', 'b'};
    COPYDATASTRUCT data{7, sizeof bytes, bytes};
    EXPECT_EQ(SendMessageA(control, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
  });
  EXPECT_EQ(copied, std::string("7:a\0b", 5));
  // Ending the program destroys its windows, this one included.
  program_.End();
  EXPECT_FALSE(world_.desktop.IsWindow(HandleOf(control)));
}

}  // namespace
}  // namespace jelt::sim::win32
