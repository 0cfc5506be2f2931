/*
 * Provides Win32 functions to the programs on the simulated desktop. Each one routes to the
 * desktop of the innermost ProcessScope on the calling thread and acts as that scope's process. A
 * ProcessScope links itself in when built and restores the one before it when destroyed, so scopes
 * must nest and end in reverse order. A program's window procedures are wrapped in
 * ProgramProcedure, which opens a scope for the owning process around each call, so the desktop
 * can run program code as that program. With no scope running, most functions fail with 0, null or
 * FALSE. Handles pass between Win32 pointer types and the desktop's integer handles by value
 * through uintptr_t.
 */
#include "sim/win32_api.h"

#include <algorithm>
#include <limits>

#include "sim/desktop.h"

namespace jelt::sim::win32 {

namespace {

// The innermost scope on this thread: the program whose code runs now, or none. It stands
// for what the processor knows of the process it runs and is only ever set by a scope.
thread_local ProcessScope* running = nullptr;

// A program's window procedure as the desktop calls it: as that program.
struct ProgramProcedure {
  // The program's own procedure, called with a Win32 HWND.
  WNDPROC procedure;
  // The desktop the scope is opened on, so calls made from inside the procedure reach it.
  Desktop* desktop;
  // The process the procedure runs as, fixed when the wrapper is made rather than taken from the
  // caller.
  platform::Dword process_id;

  Lresult operator()(Hwnd window, Uint message, Wparam wparam, Lparam lparam) const {
    // The scope ends when the call returns, restoring whichever scope was running, so nested sends
    // between programs unwind correctly.
    ProcessScope as(*desktop, process_id);
    return procedure(HwndOf(window), message, wparam, lparam);
  }
};

// What GWLP_WNDPROC gives for a window whose procedure is not a program's (a system class's,
// say): calling it hands the message to the window's class.
LRESULT CALLBACK ClassProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Without a scope there is no desktop to ask, so the message gets 0.
  return running == nullptr
             ? 0
             : running->desktop().CallClassProcedure(HandleOf(hwnd), message, wparam, lparam);
}

WNDPROC AsWndProc(const WindowProc& procedure) {
  // target yields the stored ProgramProcedure only if that is exactly what the WindowProc holds;
  // anything else, such as a system class's lambda, maps to ClassProcedure.
  const ProgramProcedure* program = procedure.target<ProgramProcedure>();
  return program != nullptr ? program->procedure : &ClassProcedure;
}

LONG_PTR AsLong(WNDPROC procedure) {
  return reinterpret_cast<LONG_PTR>(procedure);
}

const Window* WindowOf(HWND hwnd) {
  return running == nullptr ? nullptr : running->desktop().Find(HandleOf(hwnd));
}

// The address in the program's own address space that a pointer from HeapAlloc stands for.
std::uint32_t AddressOf(LPCVOID pointer) {
  // Keeps only the low 32 bits, the same width HeapAlloc builds its pointers from.
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

// The pseudo-handles of GetProcessHeap and GetCurrentProcess, as Win32 gives them.
HANDLE const kProcessHeap = reinterpret_cast<HANDLE>(std::uintptr_t{0x00140000});
// All bits set, which is -1 as a handle.
HANDLE const kCurrentProcess = reinterpret_cast<HANDLE>(~std::uintptr_t{0});

}  // namespace

ProcessScope::ProcessScope(Desktop& desktop, platform::Dword process_id)
    : desktop_(desktop), process_id_(process_id), outer_(running) {
  running = this;
}

ProcessScope::~ProcessScope() {
  running = outer_;
}

platform::Dword CallingProcess(const Desktop& desktop) {
  // Outside any scope, the desktop's own idea of the caller answers.
  return running != nullptr ? running->process_id() : desktop.Caller();
}

HWND HwndOf(platform::Hwnd handle) {
  // A by-value round trip with HandleOf, so HandleOf(HwndOf(h)) == h for any handle that fits in a
  // pointer.
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
}

platform::Hwnd HandleOf(HWND hwnd) {
  return static_cast<platform::Hwnd>(reinterpret_cast<std::uintptr_t>(hwnd));
}

ATOM RegisterClassA(const WNDCLASSA* wnd_class) {
  // A class needs a scope to belong to, a procedure and a name; anything missing gives atom 0.
  if (running == nullptr || wnd_class == nullptr || wnd_class->lpfnWndProc == nullptr ||
      wnd_class->lpszClassName == nullptr) {
    return 0;
  }
  Desktop& desktop = running->desktop();
  const platform::Dword process_id = running->process_id();
  // Wrapped with this desktop and process, so every later message to the class runs as the program
  // that registered it.
  return desktop.RegisterClass(process_id, wnd_class->lpszClassName,
                               ProgramProcedure{wnd_class->lpfnWndProc, &desktop, process_id});
}

HWND CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X,
                     int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                     HINSTANCE hInstance, LPVOID lpParam) {
  const bool child = (dwStyle & WS_CHILD) != 0;
  // A child without a parent is refused.
  if (running == nullptr || lpClassName == nullptr || (child && hWndParent == nullptr)) {
    return nullptr;
  }
  // The fields in CREATESTRUCTA's declared order, the reverse of the argument order. The struct
  // lives on this stack frame, so the pointer in create_params is valid only while CreateWindow
  // runs.
  CREATESTRUCTA create{lpParam,
                       hInstance,
                       hMenu,
                       hWndParent,
                       nHeight,
                       nWidth,
                       Y,
                       X,
                       static_cast<LONG>(dwStyle),
                       lpWindowName,
                       lpClassName,
                       dwExStyle};
  // A message-only window hangs under the desktop's root of them, as a child hangs under
  // its parent.
  const bool message_only = hWndParent == HWND_MESSAGE;
  // For children and message-only windows this becomes the parent; for any other window it becomes
  // the owner, so a top-level window created with hWndParent is owned, not parented.
  const platform::Hwnd related =
      message_only ? running->desktop().MessageRoot() : HandleOf(hWndParent);
  // The control id comes from hMenu only for children, as Win32 reads hMenu as the id only then.
  return HwndOf(
      running->desktop().CreateWindow({.process_id = running->process_id(),
                                       .class_name = lpClassName,
                                       .caption = lpWindowName == nullptr ? "" : lpWindowName,
                                       .parent = child || message_only ? related : 0,
                                       .owner = child || message_only ? 0 : related,
                                       .visible = (dwStyle & WS_VISIBLE) != 0,
                                       .id = child ? reinterpret_cast<std::uintptr_t>(hMenu) : 0,
                                       .create_params = reinterpret_cast<Lparam>(&create)}));
}

BOOL DestroyWindow(HWND hWnd) {
  return running != nullptr && running->desktop().DestroyWindow(HandleOf(hWnd));
}

LRESULT DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return running == nullptr ? 0
                            : running->desktop().DefWindowProc(HandleOf(hWnd), Msg, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  // Called directly without a scope change; a ClassProcedure obtained from GWLP_WNDPROC then
  // reaches the class through whatever scope is running.
  return lpPrevWndFunc == nullptr ? 0 : lpPrevWndFunc(hWnd, Msg, wParam, lParam);
}

LONG_PTR GetWindowLongPtrA(HWND hWnd, int nIndex) {
  // Null without a scope or for a window the desktop does not know, so 0.
  const Window* window = WindowOf(hWnd);
  if (window == nullptr) return 0;
  switch (nIndex) {
    case GWLP_USERDATA:
      return window->user_data;
    case GWLP_ID:
      return static_cast<LONG_PTR>(window->id);
    case GWLP_WNDPROC:
      // Gives the program's own pointer back when the window's procedure came from a program,
      // otherwise ClassProcedure.
      return AsLong(AsWndProc(window->procedure));
    default:
      return 0;
  }
}

LONG_PTR SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  const Window* window = WindowOf(hWnd);
  if (window == nullptr) return 0;
  // running is non-null here because WindowOf found a window.
  Desktop& desktop = running->desktop();
  switch (nIndex) {
    case GWLP_USERDATA:
      return desktop.SetUserData(HandleOf(hWnd), dwNewLong);
    case GWLP_WNDPROC: {
      // The new procedure runs as the program the window belongs to, as a subclass in
      // Win32 can only be set by that program.
      const auto procedure = reinterpret_cast<WNDPROC>(dwNewLong);
      const ProgramProcedure replacement{procedure, &desktop, window->process_id};
      // The previous procedure is returned in the same form GetWindowLongPtrA would give it.
      return AsLong(AsWndProc(desktop.SetWindowProcedure(HandleOf(hWnd), replacement)));
    }
    default:
      return 0;
  }
}

BOOL IsWindow(HWND hWnd) {
  return running != nullptr && running->desktop().IsWindow(HandleOf(hWnd));
}

BOOL IsWindowVisible(HWND hWnd) {
  return running != nullptr && running->desktop().IsWindowVisible(HandleOf(hWnd));
}

BOOL IsIconic(HWND hWnd) {
  return running != nullptr && running->desktop().IsMinimised(HandleOf(hWnd));
}

HWND GetParent(HWND hWnd) {
  return running == nullptr ? nullptr : HwndOf(running->desktop().Parent(HandleOf(hWnd)));
}

HWND FindWindowExA(HWND hWndParent, HWND hWndChildAfter, LPCSTR lpszClass, LPCSTR lpszWindow) {
  if (running == nullptr) return nullptr;
  Desktop& desktop = running->desktop();
  const platform::Hwnd parent =
      hWndParent == HWND_MESSAGE ? desktop.MessageRoot() : HandleOf(hWndParent);
  return HwndOf(desktop.FindWindowExA(parent, HandleOf(hWndChildAfter), lpszClass, lpszWindow));
}

DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* lpdwProcessId) {
  if (running == nullptr) return 0;
  platform::Dword process_id = 0;
  const platform::Dword thread =
      running->desktop().GetWindowThreadProcessId(HandleOf(hWnd), &process_id);
  if (lpdwProcessId != nullptr) *lpdwProcessId = process_id;
  return thread;
}

HWND GetAncestor(HWND hwnd, UINT gaFlags) {
  const Window* window = WindowOf(hwnd);
  if (window == nullptr) return nullptr;
  const Desktop& desktop = running->desktop();
  // GA_PARENT reads the window's parent field directly; any flag other than GA_PARENT or GA_ROOT
  // gives null.
  if (gaFlags == GA_PARENT) return HwndOf(window->parent);
  if (gaFlags != GA_ROOT) return nullptr;
  platform::Hwnd root = window->handle;
  // Climbs until Parent reports 0; a top-level window is its own root.
  while (desktop.Parent(root) != 0)
    root = desktop.Parent(root);
  return HwndOf(root);
}

HWND GetWindow(HWND hWnd, UINT uCmd) {
  return running == nullptr ? nullptr : HwndOf(running->desktop().GetWindow(HandleOf(hWnd), uCmd));
}

BOOL BringWindowToTop(HWND hWnd) {
  return running != nullptr && running->desktop().BringWindowToTop(HandleOf(hWnd));
}

BOOL SetWindowTextA(HWND hWnd, LPCSTR lpString) {
  const Window* window = WindowOf(hWnd);
  if (window == nullptr) return 0;
  // The program's own window is sent WM_SETTEXT; another program's gets the caption only.
  if (window->process_id == running->process_id()) {
    // Success means a nonzero reply from the window's own procedure.
    return SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0;
  }
  // A null string sets an empty caption.
  return running->desktop().SetWindowText(HandleOf(hWnd), lpString == nullptr ? "" : lpString);
}

int GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount) {
  return running == nullptr ? 0
                            : running->desktop().GetWindowTextFor(
                                  running->process_id(), HandleOf(hWnd), lpString, nMaxCount);
}

int GetWindowTextLengthA(HWND hWnd) {
  return running == nullptr
             ? 0
             : running->desktop().GetWindowTextLengthFor(running->process_id(), HandleOf(hWnd));
}

LRESULT SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return running == nullptr ? 0
                            : running->desktop().SendMessageA(HandleOf(hWnd), Msg, wParam, lParam);
}

BOOL PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return running != nullptr && running->desktop().PostMessageA(HandleOf(hWnd), Msg, wParam, lParam);
}

BOOL PeekMessageA(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  // Only the plain form is served: all windows, no filter range and PM_REMOVE. Every other form
  // returns 0.
  if (running == nullptr || lpMsg == nullptr || hWnd != nullptr || wMsgFilterMin != 0 ||
      wMsgFilterMax != 0 || wRemoveMsg != PM_REMOVE) {
    return 0;
  }
  // Takes the next message queued for the running process.
  const std::optional<Message> message = running->desktop().TakeMessage(running->process_id());
  if (!message) return 0;
  *lpMsg = MSG{
      HwndOf(message->window), message->message, message->wparam, message->lparam, 0, POINT{0, 0}};
  return 1;
}

BOOL TranslateMessage(const MSG*) {
  // Keys reach the simulated programs as the messages they are sent or posted; no WM_CHAR
  // is made from a WM_KEYDOWN.
  return 0;
}

LRESULT DispatchMessageA(const MSG* lpMsg) {
  if (lpMsg == nullptr) return 0;
  // SetTimer handed the desktop the TIMERPROC as an Lparam. A WM_TIMER whose lParam is nonzero is
  // taken as that callback and called directly instead of being sent to the window.
  if (lpMsg->message == WM_TIMER && lpMsg->lParam != 0) {
    reinterpret_cast<TIMERPROC>(lpMsg->lParam)(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, 0);
    return 0;
  }
  return SendMessageA(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
  // Timers without a window are not simulated.
  if (running == nullptr || hWnd == nullptr) return 0;
  // Clamped to int's maximum, so 4294967295 becomes 2147483647.
  const int interval_ms =
      static_cast<int>(std::min<UINT>(uElapse, std::numeric_limits<int>::max()));
  // Returns 1 on success, not nIDEvent.
  return running->desktop().SetTimer(HandleOf(hWnd), nIDEvent, interval_ms,
                                     reinterpret_cast<Lparam>(lpTimerFunc))
             ? 1
             : 0;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
  return running != nullptr && running->desktop().KillTimer(HandleOf(hWnd), uIDEvent);
}

int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
  if (running == nullptr) return 0;
  const bool shown = running->desktop().MessageBox(
      running->process_id(), HandleOf(hWnd), lpText == nullptr ? "" : lpText,
      lpCaption == nullptr ? "Error" : lpCaption, uType);
  // Returns IDASYNC when the box was shown, not a button id, and 0 when it was not.
  return shown ? IDASYNC : 0;
}

HMENU CreatePopupMenu() {
  if (running == nullptr) return nullptr;
  // The desktop's integer menu handle travels inside the HMENU pointer; the functions below cast
  // it back.
  return reinterpret_cast<HMENU>(
      static_cast<std::uintptr_t>(running->desktop().Menus().Create(running->process_id())));
}

BOOL AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
  // Only text items are simulated.
  if (running == nullptr || uFlags != MF_STRING || lpNewItem == nullptr) return 0;
  return running->desktop().Menus().Append(
      static_cast<Hmenu>(reinterpret_cast<std::uintptr_t>(hMenu)), uIDNewItem, lpNewItem);
}

BOOL DestroyMenu(HMENU hMenu) {
  return running != nullptr && running->desktop().Menus().Destroy(
                                   static_cast<Hmenu>(reinterpret_cast<std::uintptr_t>(hMenu)));
}

BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int, int, int, HWND hWnd, const RECT*) {
  // A request for the chosen command to be returned is refused with 0; otherwise Track's result is
  // returned.
  if (running == nullptr || (uFlags & TPM_RETURNCMD) != 0) return 0;
  return running->desktop().Menus().Track(
      running->process_id(), static_cast<Hmenu>(reinterpret_cast<std::uintptr_t>(hMenu)),
      HandleOf(hWnd));
}

HANDLE GetProcessHeap() {
  return kProcessHeap;
}

LPVOID HeapAlloc(HANDLE hHeap, DWORD, SIZE_T dwBytes) {
  // The desktop's memory always comes zero-filled, HEAP_ZERO_MEMORY or not.
  if (running == nullptr || hHeap != kProcessHeap) return nullptr;
  // The 32-bit address is the pointer value itself; AddressOf reverses it in WriteProcessMemory.
  const std::uint32_t address = running->desktop().Allocate(running->process_id(), dwBytes);
  return reinterpret_cast<LPVOID>(static_cast<std::uintptr_t>(address));
}

HANDLE GetCurrentProcess() {
  return kCurrentProcess;
}

BOOL WriteProcessMemory(HANDLE hProcess, LPVOID lpBaseAddress, LPCVOID lpBuffer, SIZE_T nSize,
                        SIZE_T* lpNumberOfBytesWritten) {
  // Zeroed first, so every failing path reports no bytes written.
  if (lpNumberOfBytesWritten != nullptr) *lpNumberOfBytesWritten = 0;
  // A program writes only into its own memory here.
  if (running == nullptr || hProcess != kCurrentProcess) return 0;
  const bool written = running->desktop().WriteMemory(running->process_id(),
                                                      AddressOf(lpBaseAddress), lpBuffer, nSize);
  // The whole size is reported or nothing; a partial write is never reported.
  if (written && lpNumberOfBytesWritten != nullptr) *lpNumberOfBytesWritten = nSize;
  return written;
}

void ExitProcess(UINT) {
  // The call returns after EndProcess, so the program's code continues past it.
  if (running != nullptr) running->desktop().EndProcess(running->process_id());
}

}  // namespace jelt::sim::win32
