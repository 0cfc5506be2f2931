// The base of each window of the client that keeps state of its own. Every class the client
// registers has the one window procedure below, which finds the window's object from its
// handle through GWLP_USERDATA, as a Win32 program finds its data, and hands it the message.
// An object is given to its window at creation (CreateWindowExA's lpParam, taken at
// WM_CREATE) and belongs to it from then on: it is deleted after WM_NCDESTROY, the last
// message a window gets. A window of the client's classes made without an object answers as
// the default window procedure does.
//
// Since a window's object goes with the window, code that destroys its own window touches
// nothing of the object afterwards.
#pragma once

#include <memory>

#include "programs/client/win32.h"

namespace jelt::programs::client {

class ClientWindow {
 public:
  ClientWindow() = default;
  virtual ~ClientWindow() = default;
  ClientWindow(const ClientWindow&) = delete;
  ClientWindow& operator=(const ClientWindow&) = delete;

  HWND Handle() const { return hwnd_; }

  // The window procedure of every class the client registers.
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  // The object of a window, when it has one of type T.
  template <typename T>
  static T* Of(HWND hwnd) {
    return dynamic_cast<T*>(
        reinterpret_cast<ClientWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)));
  }

  // Makes a window whose messages go to `window`, which then belongs to it; null when no
  // window could be made. `id` is a child's control id.
  template <typename T>
  static T* Create(std::unique_ptr<T> window, LPCSTR class_name, LPCSTR caption, DWORD style,
                   HWND parent, int id = 0) {
    ClientWindow* object = window.get();
    const HWND hwnd =
        CreateWindowExA(0, class_name, caption, style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, object);
    return hwnd == nullptr ? nullptr : window.release();
  }

  // Gives a window of a class that is not the client's (an "Edit", say) an object: WindowProc
  // takes the window's messages first. Returns the procedure the window had, which the
  // object passes the messages it leaves on to.
  static WNDPROC Subclass(std::unique_ptr<ClientWindow> window, HWND hwnd);

 protected:
  // What the window does with a message; the default procedure's answer unless overridden.
  virtual LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcA(hwnd_, message, wparam, lparam);
  }

 private:
  // Hands a message to the window's object, or to the default procedure when it has none.
  static LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  HWND hwnd_ = nullptr;
};

}  // namespace jelt::programs::client
