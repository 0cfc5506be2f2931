// The windows of the simulated desktop and how they hang together: each window's handle,
// class, internal caption, parent and owner, its children in z-order, visibility, place on
// the screen, control id, the value its program keeps with it (GWLP_USERDATA) and its
// window procedure; and the searches of FindWindowExA and GetWindow over them.
//
// Handles count up from the desktop window's in steps of two and are never reused while the
// desktop lives, so a handle is also the window's place in the tree's table: finding a window
// costs one step, however many windows there are, which matters to a program that looks its
// windows up again many times a second. A new top-level window goes to the top of the z-order and a
// new child to the bottom of its siblings, as Win32 places new controls. The tree keeps the windows
// and answers questions about them; it sends no messages (the desktop does).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32_types.h"

namespace jelt::sim {

using platform::Dword;
using platform::Hwnd;
using platform::Lparam;
using platform::Lresult;
using platform::Uint;
using platform::Wparam;

using WindowProc = std::function<Lresult(Hwnd, Uint, Wparam, Lparam)>;

// Class names and captions compare without regard to the letter case of A to Z, as the
// window searches and class lookups of Win32 compare them.
bool SameName(std::string_view a, std::string_view b);

struct Window {
  Hwnd handle = 0;
  Dword process_id = 0;
  std::string class_name;
  std::string caption;
  Hwnd parent = 0;             // the desktop window for a top-level window
  Hwnd owner = 0;              // a top-level window's owner, 0 for none
  std::vector<Hwnd> children;  // z-order, top first
  bool visible = true;
  bool minimised = false;
  bool topmost = false;
  int x = 0, y = 0, width = 0, height = 0;
  Wparam id = 0;
  Lparam user_data = 0;
  WindowProc procedure;
  bool being_destroyed = false;
};

class WindowTree {
 public:
  // The tree starts with the desktop window, class "#32769", owned by the system's process.
  // Beside it, also the system's, is the root of the message-only windows (HWND_MESSAGE):
  // windows that take messages but are neither shown nor found among the desktop's.
  explicit WindowTree(Dword system_process);

  Hwnd DesktopWindow() const { return desktop_; }
  Hwnd MessageRoot() const { return message_root_; }
  Window* Find(Hwnd window);
  const Window* Find(Hwnd window) const;

  // Takes a window (all but its handle and children filled in) under its parent, or under
  // the desktop window when the parent is 0; returns its new handle, or 0 when the parent
  // does not exist.
  Hwnd Add(Window window);
  // Takes a window out of the tree. Its children must be gone already.
  void Remove(Hwnd window);
  // Moves a window to the top of its siblings.
  bool BringToTop(Hwnd window);

  // The program's windows whose parent is not one of its own, oldest first.
  std::vector<Hwnd> OutermostWindowsOf(Dword process_id) const;

  // FindWindowExA: the first child of `parent` (the desktop window when 0) after
  // `child_after` (from the top when 0) whose class and caption match, without regard to
  // letter case; a null name matches any. 0 when none, or when `child_after` is not a child
  // of `parent`.
  Hwnd FindChild(Hwnd parent, Hwnd child_after, const char* class_name,
                 const char* window_name) const;
  // GetWindow: a window's first child, or its first, last, next or previous sibling.
  Hwnd Related(Hwnd window, Uint command) const;
  // A window is visible when it and every parent up to the desktop window are.
  bool IsVisible(Hwnd window) const;

 private:
  // A window's place in the table; the table's size for a handle that names no place.
  std::size_t PlaceOf(Hwnd window) const;

  static constexpr Hwnd kFirstHandle = 0x00010010;
  // Every window made so far, by its place; those gone are null. A window stays where it was
  // made for its whole life, so a pointer to it holds while it lives.
  std::vector<std::unique_ptr<Window>> windows_;
  Hwnd desktop_ = 0;
  Hwnd message_root_ = 0;
  Hwnd next_handle_ = kFirstHandle;
};

}  // namespace jelt::sim
