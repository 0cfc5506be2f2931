// The simulated desktop: an in-process window system held to the semantics of Win32, built
// from its parts: the window tree and its searches (window_tree), the window classes
// (window_classes), the programs with their memory and handles (processes), the message
// queues and message loops (message_queues), the window timers (window_timers), and
// Windows' own classes (system_classes).
//
// SendMessageA calls the target's window procedure at once; PostMessageA queues the message
// until the owning program's message loop takes it, as an event of the world on the shared
// event loop. A program's own window answers WM_GETTEXT; another program's window gives its
// internal caption. The calls of platform::WindowSystem are made on behalf of one program,
// the caller (the program under test); the simulated programs make theirs through the
// Win32 shim (win32_api), which comes here with the calling program named.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_system.h"
#include "sim/basic_event_loop.h"
#include "sim/fault_plan.h"
#include "sim/message_queues.h"
#include "sim/processes.h"
#include "sim/system_classes.h"
#include "sim/window_classes.h"
#include "sim/window_timers.h"
#include "sim/window_tree.h"

namespace jelt::sim {

using platform::Handle;

// What CreateWindow makes.
struct NewWindow {
  Dword process_id = 0;
  std::string_view class_name;
  std::string_view caption;
  // A child's parent; 0 makes a top-level window.
  Hwnd parent = 0;
  // A top-level window's owner.
  Hwnd owner = 0;
  bool visible = true;
  // A child's control id.
  Wparam id = 0;
  // What WM_CREATE carries in lparam.
  Lparam create_params = 0;
};

class Desktop final : public platform::WindowSystem {
 public:
  // The screen, in pixels.
  static constexpr int kScreenWidth = 1024;
  static constexpr int kScreenHeight = 768;

  Desktop(BasicEventLoop& loop, FaultPlan& faults);
  ~Desktop() override;
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // --- Programs.

  Dword StartProcess(std::string name);
  // Destroys every window of the program and drops its classes, queue, memory and handles.
  void EndProcess(Dword process_id);
  bool ProcessAlive(Dword process_id) const { return processes_.Alive(process_id); }
  // The program's message loop: one turn takes its waiting messages with TakeMessage.
  void SetMessageLoop(Dword process_id, std::function<void()> turn);
  std::optional<Message> TakeMessage(Dword process_id);
  // The program on whose behalf the WindowSystem calls are made.
  void SetCaller(Dword process_id) { caller_ = process_id; }
  Dword Caller() const { return caller_; }
  // Process handles the program holds open.
  std::size_t OpenHandleCount(Dword process_id) const {
    return processes_.OpenHandleCount(process_id);
  }

  // --- Classes and windows, as a program makes them.

  // Returns the class's atom; 0 when the program is not running or has a class of that name
  // already.
  std::uint16_t RegisterClass(Dword process_id, std::string_view class_name, WindowProc procedure);
  // The window gets its class's procedure and then WM_CREATE; 0 when the program is not
  // running, knows no such class, the parent does not exist, or WM_CREATE answers -1.
  Hwnd CreateWindow(const NewWindow& window);
  Hwnd CreateWindow(Dword process_id, std::string_view class_name, std::string_view caption,
                    Hwnd parent, bool visible = true);
  // WM_DESTROY to the window, its children destroyed, WM_NCDESTROY to it, and it is gone.
  bool DestroyWindow(Hwnd window);
  Lresult DefWindowProc(Hwnd window, Uint message, Wparam wparam, Lparam lparam);
  // A window's own procedure may be replaced (subclassing); the class's stays callable.
  const WindowProc* WindowProcedure(Hwnd window) const;
  WindowProc SetWindowProcedure(Hwnd window, WindowProc procedure);
  Lresult CallClassProcedure(Hwnd window, Uint message, Wparam wparam, Lparam lparam);
  // The value a program keeps with its window; returns the value before.
  Lparam SetUserData(Hwnd window, Lparam value);
  bool SetWindowText(Hwnd window, std::string_view caption);
  bool BringWindowToTop(Hwnd window);
  // `timer_proc` is carried to WM_TIMER in lparam.
  bool SetTimer(Hwnd window, Wparam id, int interval_ms, Lparam timer_proc = 0);
  bool KillTimer(Hwnd window, Wparam id);
  // GetWindowTextA and GetWindowTextLengthA as a given program calls them.
  int GetWindowTextFor(Dword asking_process, Hwnd window, char* buffer, int max_count);
  int GetWindowTextLengthFor(Dword asking_process, Hwnd window);

  // --- Windows' own dialogs and menus, for a program (see win32_api.h).

  bool MessageBox(Dword process_id, Hwnd owner, std::string_view text, std::string_view caption,
                  Uint type) {
    return system_classes_.message_boxes.Show(process_id, owner, text, caption, type);
  }
  PopupMenus& Menus() { return system_classes_.popup_menus; }

  // --- Looking at the tree, for the simulated programs and for tests.

  const Window* Find(Hwnd window) const { return tree_.Find(window); }
  bool IsWindow(Hwnd window) const;
  Hwnd DesktopWindow() const { return tree_.DesktopWindow(); }
  Hwnd MessageRoot() const { return tree_.MessageRoot(); }
  // How many WM_COPYDATA messages reached a window: the traffic between the world and its
  // programs, which goes that way and no other.
  std::size_t CopyDataSent() const { return copy_data_sent_; }
  // A child's parent; 0 for a top-level window.
  Hwnd Parent(Hwnd window) const;
  std::vector<Hwnd> Children(Hwnd window) const;
  std::string ClassOf(Hwnd window) const;
  std::string CaptionOf(Hwnd window) const;
  Dword ProcessOf(Hwnd window) const;
  bool IsMinimised(Hwnd window) const;
  bool IsTopmost(Hwnd window) const;
  Hwnd Focus() const { return focus_; }
  // Told of each message that reaches a window from a program other than the window's own: a
  // sent one as the window's procedure is about to be called, a posted one as the owner's
  // message loop takes it. A window procedure cannot tell who sent it a message, in Win32 as
  // here; the window system can, and says so here. What the desktop itself sends (a timer's
  // tick) comes from no program.
  std::function<void(Dword from, Hwnd window, Uint message)> on_message_from_another;

  // --- A program's memory. Addresses are 32-bit and stable for the program's life.

  std::uint32_t Allocate(Dword process_id, std::size_t size) {
    return processes_.Allocate(process_id, size);
  }
  bool WriteMemory(Dword process_id, std::uint32_t address, const void* data, std::size_t size) {
    return processes_.Write(process_id, address, data, size);
  }

  // --- platform::WindowSystem.

  Hwnd FindWindowA(const char* class_name, const char* window_name) override;
  Hwnd FindWindowExA(Hwnd parent, Hwnd child_after, const char* class_name,
                     const char* window_name) override;
  Hwnd GetWindow(Hwnd window, Uint command) override { return tree_.Related(window, command); }
  int GetClassNameA(Hwnd window, char* buffer, int max_count) override;
  int GetWindowTextA(Hwnd window, char* buffer, int max_count) override {
    return GetWindowTextFor(caller_, window, buffer, max_count);
  }
  int GetWindowTextLengthA(Hwnd window) override { return GetWindowTextLengthFor(caller_, window); }
  Lresult SendMessageA(Hwnd window, Uint message, Wparam wparam, Lparam lparam) override;
  bool PostMessageA(Hwnd window, Uint message, Wparam wparam, Lparam lparam) override;
  bool IsWindowVisible(Hwnd window) override { return tree_.IsVisible(window); }
  bool GetCursorPos(platform::Point* point) override;
  bool SetCursorPos(int x, int y) override;
  bool ShowWindow(Hwnd window, int command) override;
  Hwnd SetFocus(Hwnd window) override;
  bool SetWindowPos(Hwnd window, Hwnd insert_after, int x, int y, int cx, int cy,
                    Uint flags) override;
  bool ReleaseCapture() override { return true; }
  Dword GetWindowThreadProcessId(Hwnd window, Dword* process_id) override;
  Handle OpenProcess(Dword desired_access, bool inherit_handle, Dword process_id) override;
  bool ReadProcessMemory(Handle process, std::uint32_t base_address, void* buffer, std::size_t size,
                         std::size_t* bytes_read) override;
  bool CloseHandle(Handle object) override;

 private:
  // SendMessageA as the program `from` sends it.
  Lresult Deliver(Hwnd window, Uint message, Wparam wparam, Lparam lparam, Dword from);

  FaultPlan& faults_;
  Processes processes_;
  WindowTree tree_;
  WindowClasses classes_;
  MessageQueues queues_;
  WindowTimers timers_;
  SystemClasses system_classes_;
  Dword caller_ = 0;
  Hwnd focus_ = 0;
  std::size_t copy_data_sent_ = 0;
  platform::Point cursor_{kScreenWidth / 2, kScreenHeight / 2};
};

}  // namespace jelt::sim
