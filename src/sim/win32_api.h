// The Win32 API of the simulated desktop, as a program running on it calls it: the types,
// values and functions of windows.h that the simulated programs use, with windows.h's own
// names, signatures and meaning, so that a program written against this header builds
// against windows.h unchanged. Handles are opaque pointers, as in windows.h.
//
// The functions name no process, as in Win32, where the system knows which process calls.
// On the simulated desktop every program runs on the one thread, so the code that runs a
// program's code says which program it is, with a ProcessScope (end of this header); a
// window procedure registered here runs as the program that registered it.
//
// Where the one thread makes Win32's meaning impossible, the function says so: MessageBoxA
// and TrackPopupMenu cannot wait for the person's answer, and ExitProcess returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/win32_types.h"

// The calling convention of window and timer procedures. It matters only to 32-bit x86
// Windows, where windows.h defines it; here it is empty.
#define CALLBACK

namespace jelt::sim {
class Desktop;
}

namespace jelt::sim::win32 {

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using ATOM = WORD;
using SIZE_T = std::size_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using LPCSTR = const char*;
using LPSTR = char*;
using LPVOID = void*;
using LPCVOID = const void*;
using PVOID = void*;
using ULONG_PTR = std::uintptr_t;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;
using HANDLE = void*;

struct HWND__;
struct HMENU__;
struct HINSTANCE__;
struct HICON__;
struct HBRUSH__;
using HWND = HWND__*;
using HMENU = HMENU__*;
using HINSTANCE = HINSTANCE__*;
using HICON = HICON__*;
using HCURSOR = HICON__*;
using HBRUSH = HBRUSH__*;

using WNDPROC = LRESULT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void(CALLBACK*)(HWND, UINT, UINT_PTR, DWORD);

struct WNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
};

struct CREATESTRUCTA {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
};

struct POINT {
  LONG x;
  LONG y;
};

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

// What WM_COPYDATA carries in lparam: a number and a block of bytes, which the receiver
// reads before it returns and must not keep.
struct COPYDATASTRUCT {
  ULONG_PTR dwData;
  DWORD cbData;
  PVOID lpData;
};
using PCOPYDATASTRUCT = COPYDATASTRUCT*;

// What an "MDIClient" takes at its creation (CreateWindowExA's lpParam): the window menu it
// lists its windows in, and the id of its first window.
struct CLIENTCREATESTRUCT {
  HANDLE hWindowMenu;
  UINT idFirstChild;
};

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};

// Messages.
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_SIZE = 0x0005;
// Sent when a window was shown, hidden, minimised or restored. Windows' lParam points to a
// WINDOWPOS; here it is 0, and a window reads its new state with IsWindowVisible and
// IsIconic.
inline constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_COPYDATA = 0x004A;
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr LRESULT BST_CHECKED = 1;
inline constexpr LRESULT BST_UNCHECKED = 0;
inline constexpr WORD BN_CLICKED = 0;
inline constexpr UINT EM_GETLINECOUNT = 0x00BA;
inline constexpr UINT EM_GETMODIFY = 0x00B8;
inline constexpr UINT EM_GETSEL = 0x00B0;
inline constexpr UINT EM_LINEINDEX = 0x00BB;
inline constexpr UINT EM_LINELENGTH = 0x00C1;
inline constexpr UINT EM_SETMODIFY = 0x00B9;
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETITEMDATA = 0x0199;
inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr int LB_ERR = -1;

// WM_SIZE's wParam.
inline constexpr WPARAM SIZE_RESTORED = 0;
inline constexpr WPARAM SIZE_MINIMIZED = 1;

// Virtual keys.
inline constexpr WPARAM VK_BACK = 0x08;
inline constexpr WPARAM VK_RETURN = 13;
inline constexpr WPARAM VK_ESCAPE = 0x1B;
inline constexpr WPARAM VK_SPACE = 32;
inline constexpr WPARAM VK_UP = 0x26;
inline constexpr WPARAM VK_DOWN = 40;

// Window styles: a window with WS_CHILD lives inside its parent; one without is top-level,
// and the parent given at its creation is its owner.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
// An edit control that scrolls its text sideways as it is typed, rather than refusing what
// does not fit its width. The desktop's edit control never refuses text.
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;

// GetWindowLongPtrA and SetWindowLongPtrA.
// The parent of a message-only window, and where FindWindowExA looks for one.
inline HWND__* const HWND_MESSAGE = reinterpret_cast<HWND__*>(static_cast<std::intptr_t>(-3));

inline constexpr int GWLP_WNDPROC = -4;
inline constexpr int GWLP_ID = -12;
inline constexpr int GWLP_USERDATA = -21;

// GetWindow.
inline constexpr UINT GW_CHILD = 5;
inline constexpr UINT GW_HWNDNEXT = 2;

// GetAncestor.
inline constexpr UINT GA_PARENT = 1;
inline constexpr UINT GA_ROOT = 2;

// PeekMessageA.
inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

// MessageBoxA: the buttons, an icon, and the button pressed.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_TYPEMASK = 0x000F;
inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr UINT MB_ICONMASK = 0x00F0;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDASYNC = 32001;

// Menus.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// HeapAlloc.
inline constexpr DWORD HEAP_ZERO_MEMORY = 0x00000008;

// windows.h gives these as macros.
constexpr WORD LOWORD(DWORD_PTR value) {
  return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(DWORD_PTR value) {
  return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
  return static_cast<WPARAM>(static_cast<DWORD>(low) | static_cast<DWORD>(high) << 16);
}

// --- Window classes and windows.

ATOM RegisterClassA(const WNDCLASSA* wnd_class);
// lpParam reaches WM_CREATE as the lpCreateParams of the CREATESTRUCTA that its lParam
// points to. A child's hMenu is its control id.
HWND CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X,
                     int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                     HINSTANCE hInstance, LPVOID lpParam);
BOOL DestroyWindow(HWND hWnd);
LRESULT DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// Passes a message on to a window procedure got from GetWindowLongPtrA(GWLP_WNDPROC).
LRESULT CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
LONG_PTR GetWindowLongPtrA(HWND hWnd, int nIndex);
// Returns the value before.
LONG_PTR SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
BOOL IsWindow(HWND hWnd);
// Whether the window and every parent of it are shown.
BOOL IsWindowVisible(HWND hWnd);
// Whether the window is minimised.
BOOL IsIconic(HWND hWnd);
HWND GetParent(HWND hWnd);
// The first child of hWndParent (the desktop when null, the message-only windows when
// HWND_MESSAGE) after hWndChildAfter whose class and caption match; a null name matches any.
HWND FindWindowExA(HWND hWndParent, HWND hWndChildAfter, LPCSTR lpszClass, LPCSTR lpszWindow);
DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* lpdwProcessId);
HWND GetAncestor(HWND hwnd, UINT gaFlags);
// A window's first child (GW_CHILD) or next sibling (GW_HWNDNEXT), in z-order.
HWND GetWindow(HWND hWnd, UINT uCmd);
BOOL BringWindowToTop(HWND hWnd);
BOOL SetWindowTextA(HWND hWnd, LPCSTR lpString);
// A window of the caller's own answers WM_GETTEXT; another program's gives its caption.
int GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount);
int GetWindowTextLengthA(HWND hWnd);

// --- Messages.

LRESULT SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// A program's message loop takes its messages with PeekMessageA, a window and a range of
// messages not being told apart: hWnd must be null and both filters 0.
BOOL PeekMessageA(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
BOOL TranslateMessage(const MSG* lpMsg);
LRESULT DispatchMessageA(const MSG* lpMsg);

// --- Timers, with a window.

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);

// --- Windows' own dialogs and menus.

// Shows a "#32770" box with the text and the buttons of uType, and an icon when uType asks
// for one. Win32's MessageBoxA waits for a button and returns its id; the simulated desktop's
// one thread cannot wait, so here the box comes up and the call returns IDASYNC at once (0
// when it could not show the box). When a button closes the box, its owner hWnd receives
// WM_COMMAND with the button's id (IDOK, IDCANCEL, ...) in LOWORD(wParam) and the box in
// lParam: the code after a modal MessageBoxA belongs in the owner's WM_COMMAND.
int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType);
HMENU CreatePopupMenu();
BOOL AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);
BOOL DestroyMenu(HMENU hMenu);
// Shows the menu in a "#32768" window: the arrow keys move through its items, Enter chooses
// the one highlighted and Escape closes it. As in Win32, the owner hWnd receives WM_COMMAND
// with the chosen item's id only after the call has returned; here the call returns as soon
// as the menu is up, so TPM_RETURNCMD cannot be honoured and fails. One menu is up at a time:
// the call fails while another is.
BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd,
                    const RECT* prcRect);

// --- The process.

HANDLE GetProcessHeap();
// Memory in the program's own address space, the one ReadProcessMemory reads. The pointer
// is an address of that space: the program writes there with WriteProcessMemory.
LPVOID HeapAlloc(HANDLE hHeap, DWORD dwFlags, SIZE_T dwBytes);
HANDLE GetCurrentProcess();
BOOL WriteProcessMemory(HANDLE hProcess, LPVOID lpBaseAddress, LPCVOID lpBuffer, SIZE_T nSize,
                        SIZE_T* lpNumberOfBytesWritten);
// Ends the process: every window of it is destroyed. Win32's never returns; this one does,
// and its caller returns at once, touching nothing of the program any more.
void ExitProcess(UINT uExitCode);

// --- The simulated desktop's side.

// What a program's WinMain leaves on the simulated desktop, whose one thread cannot wait in
// GetMessageA: the program's state, which whoever started it keeps until the process has
// ended, and one turn of its message loop, which the desktop runs whenever messages wait.
struct StartedProgram {
  std::shared_ptr<void> state;
  std::function<void()> message_loop_turn;
};

// While a scope lives, the calls above are made by the program it names. Scopes nest: a
// program that sends a message to another's window runs that window's procedure as the
// other program, and is itself again afterwards.
class ProcessScope {
 public:
  ProcessScope(Desktop& desktop, platform::Dword process_id);
  ~ProcessScope();
  ProcessScope(const ProcessScope&) = delete;
  ProcessScope& operator=(const ProcessScope&) = delete;

  Desktop& desktop() const { return desktop_; }
  platform::Dword process_id() const { return process_id_; }

 private:
  Desktop& desktop_;
  platform::Dword process_id_;
  ProcessScope* outer_;
};

// The program whose code runs now: the innermost scope's or, outside every scope, the program
// on whose behalf the desktop's own calls are made (the program under test). A window
// procedure that is not a program's own runs in its caller's scope, so this names the
// program that sent it a message.
platform::Dword CallingProcess(const Desktop& desktop);

// Handles as the shim's callers see them, and as the desktop numbers them.
HWND HwndOf(platform::Hwnd handle);
platform::Hwnd HandleOf(HWND hwnd);

}  // namespace jelt::sim::win32
