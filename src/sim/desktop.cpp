/*
 * Carries out the simulated window system's calls on top of a window tree, a class registry, a
 * program table, message queues and timers. A sent message goes through Deliver straight to the
 * target's current procedure, which may be a subclassed one. A posted message waits in the owning
 * program's queue until the queue hands it back to Deliver, and both paths report cross-program
 * traffic to on_message_from_another. Creation sends WM_CREATE and destroys the window again if it
 * answers -1. Destruction sends WM_DESTROY, recurses into the children, sends WM_NCDESTROY, and
 * only then drops the window's timers, focus and tree entry.
 */
#include "sim/desktop.h"

#include <algorithm>

#include "sim/win32_api.h"
#include "sim/window_text.h"

namespace jelt::sim {

// Member order matters here: processes_ is declared before tree_, so the program named "system" is
// started before the tree is built with its id. The queues' callback routes each message they
// deliver through Deliver with its original sender.
Desktop::Desktop(BasicEventLoop& loop, FaultPlan& faults)
    : faults_(faults),
      processes_(faults),
      tree_(processes_.Start("system")),
      queues_(
          loop,
          [this](const Message& m) { Deliver(m.window, m.message, m.wparam, m.lparam, m.sender); }),
      timers_(loop, queues_),
      system_classes_(*this) {
  // System classes are registered only after every member exists, since registering uses classes_
  // and the desktop itself.
  system_classes_.Register(classes_, *this);
}

Desktop::~Desktop() = default;

Dword Desktop::StartProcess(std::string name) {
  return processes_.Start(std::move(name));
}

void Desktop::EndProcess(Dword process_id) {
  // Ending a program that is not running, including ending one twice, does nothing.
  if (!processes_.Alive(process_id)) return;
  // Only the outermost windows are destroyed here, since DestroyWindow takes their children down
  // itself. Windows go before the queue, classes and process entry, so their WM_DESTROY handlers
  // run while the program is still alive.
  for (const Hwnd window : tree_.OutermostWindowsOf(process_id))
    DestroyWindow(window);
  queues_.ForgetProgram(process_id);
  classes_.ForgetProgram(process_id);
  system_classes_.popup_menus.ForgetProgram(process_id);
  processes_.End(process_id);
}

void Desktop::SetMessageLoop(Dword process_id, std::function<void()> turn) {
  // A loop given for a program that is not running is dropped.
  if (processes_.Alive(process_id)) queues_.SetMessageLoop(process_id, std::move(turn));
}

std::uint16_t Desktop::RegisterClass(Dword process_id, std::string_view class_name,
                                     WindowProc procedure) {
  if (!processes_.Alive(process_id)) return 0;
  return classes_.Register(process_id, class_name, std::move(procedure));
}

Hwnd Desktop::CreateWindow(const NewWindow& spec) {
  // The class is looked up by the creating program's id, not globally.
  const WindowProc* procedure = classes_.Find(spec.process_id, spec.class_name);
  if (!processes_.Alive(spec.process_id) || procedure == nullptr) return 0;
  if (spec.parent != 0 && tree_.Find(spec.parent) == nullptr) return 0;
  Window window;
  window.process_id = spec.process_id;
  window.class_name = std::string(spec.class_name);
  window.caption = std::string(spec.caption);
  window.parent = spec.parent;
  // Only a top-level window keeps an owner; for a child, the spec's owner is ignored.
  window.owner = spec.parent == 0 ? spec.owner : 0;
  window.visible = spec.visible;
  window.id = spec.id;
  // The window holds its own copy of the class procedure, so a later SetWindowProcedure changes
  // this window only.
  window.procedure = *procedure;
  const Hwnd handle = tree_.Add(std::move(window));
  // The tree can refuse the window, and the refusal is answered with 0.
  if (handle == 0) return 0;
  // WM_CREATE is sent at once with create_params in lparam. An answer of -1 undoes the creation,
  // so the procedure also sees WM_DESTROY and WM_NCDESTROY for this window.
  if (SendMessageA(handle, win32::WM_CREATE, 0, spec.create_params) == -1) {
    DestroyWindow(handle);
    return 0;
  }
  return handle;
}

Hwnd Desktop::CreateWindow(Dword process_id, std::string_view class_name, std::string_view caption,
                           Hwnd parent, bool visible) {
  return CreateWindow({.process_id = process_id,
                       .class_name = class_name,
                       .caption = caption,
                       .parent = parent,
                       .visible = visible});
}

bool Desktop::DestroyWindow(Hwnd handle) {
  Window* window = tree_.Find(handle);
  // The desktop window and the message root cannot be destroyed. A window already being destroyed
  // is refused, which stops re-entry when a handler destroys its own window again.
  if (window == nullptr || handle == tree_.DesktopWindow() || handle == tree_.MessageRoot() ||
      window->being_destroyed) {
    return false;
  }
  window->being_destroyed = true;
  SendMessageA(handle, win32::WM_DESTROY, 0, 0);
  // The window is looked up again instead of reusing the pointer, since the WM_DESTROY handler may
  // have changed the tree.
  if (const Window* still = tree_.Find(handle)) {
    // The children are copied first because each recursive DestroyWindow may change the list being
    // walked.
    const std::vector<Hwnd> children = still->children;
    for (const Hwnd child : children)
      DestroyWindow(child);
  }
  // WM_NCDESTROY comes after every child is gone, and before the timers, focus and tree entry are
  // cleared.
  SendMessageA(handle, win32::WM_NCDESTROY, 0, 0);
  timers_.KillAll(handle);
  if (focus_ == handle) focus_ = 0;
  tree_.Remove(handle);
  return true;
}

Lresult Desktop::DefWindowProc(Hwnd handle, Uint message, Wparam wparam, Lparam lparam) {
  Window* window = tree_.Find(handle);
  if (window == nullptr) return 0;
  // Only the text messages and WM_CLOSE have default behaviour; every other message answers 0.
  switch (message) {
    case platform::wm::kSetText:
      window->caption = TextOf(lparam);
      return 1;
    case platform::wm::kGetText:
      return CopyOut(window->caption, lparam, wparam);
    case platform::wm::kGetTextLength:
      return static_cast<Lresult>(window->caption.size());
    case platform::wm::kClose:
      // The default answer to WM_CLOSE is to destroy the window.
      DestroyWindow(handle);
      return 0;
    default:
      return 0;
  }
}

const WindowProc* Desktop::WindowProcedure(Hwnd handle) const {
  const Window* window = tree_.Find(handle);
  return window == nullptr ? nullptr : &window->procedure;
}

// Returns the replaced procedure, or an empty one when there is no such window; after the swap,
// the old procedure sits in the parameter.
WindowProc Desktop::SetWindowProcedure(Hwnd handle, WindowProc procedure) {
  Window* window = tree_.Find(handle);
  if (window == nullptr) return nullptr;
  std::swap(window->procedure, procedure);
  return procedure;
}

// Calls the class's procedure even after the window has been subclassed, so a replacement can pass
// messages on. With no class found, it falls back to DefWindowProc.
Lresult Desktop::CallClassProcedure(Hwnd handle, Uint message, Wparam wparam, Lparam lparam) {
  const Window* window = tree_.Find(handle);
  if (window == nullptr) return 0;
  const WindowProc* procedure = classes_.Find(window->process_id, window->class_name);
  if (procedure == nullptr) return DefWindowProc(handle, message, wparam, lparam);
  // The procedure is copied before the call, so the call does not depend on the registry entry
  // while the procedure runs.
  const WindowProc call = *procedure;
  return call(handle, message, wparam, lparam);
}

Lparam Desktop::SetUserData(Hwnd handle, Lparam value) {
  Window* window = tree_.Find(handle);
  if (window == nullptr) return 0;
  std::swap(window->user_data, value);
  return value;
}

// Sets the internal caption directly, without WM_SETTEXT, so a control that keeps its own text is
// not told.
bool Desktop::SetWindowText(Hwnd handle, std::string_view caption) {
  Window* window = tree_.Find(handle);
  if (window == nullptr) return false;
  window->caption = std::string(caption);
  return true;
}

bool Desktop::BringWindowToTop(Hwnd handle) {
  return tree_.BringToTop(handle);
}

// The timer is recorded with the program that owns the window.
bool Desktop::SetTimer(Hwnd handle, Wparam id, int interval_ms, Lparam timer_proc) {
  const Window* window = tree_.Find(handle);
  if (window == nullptr) return false;
  timers_.Set(window->process_id, handle, id, interval_ms, timer_proc);
  return true;
}

bool Desktop::KillTimer(Hwnd handle, Wparam id) {
  return timers_.Kill(handle, id);
}

int Desktop::GetWindowTextFor(Dword asking_process, Hwnd handle, char* buffer, int max_count) {
  const Window* window = tree_.Find(handle);
  // A max_count of 0 or less returns 0 without touching the buffer.
  if (window == nullptr || max_count <= 0) return 0;
  // Only the asking program's own windows are asked for their text; another program's
  // window gives its internal caption, whatever its procedure would answer.
  if (window->process_id == asking_process) {
    // The text is asked for by message, so a procedure that keeps its own text, as an edit box
    // does, answers with that text.
    return static_cast<int>(SendMessageA(handle, platform::wm::kGetText,
                                         static_cast<Wparam>(max_count),
                                         reinterpret_cast<Lparam>(buffer)));
  }
  return CopyOut(window->caption, buffer, static_cast<Wparam>(max_count));
}

int Desktop::GetWindowTextLengthFor(Dword asking_process, Hwnd handle) {
  const Window* window = tree_.Find(handle);
  if (window == nullptr) return 0;
  if (window->process_id == asking_process) {
    return static_cast<int>(SendMessageA(handle, platform::wm::kGetTextLength, 0, 0));
  }
  // Another program gets the length of the stored caption, to match GetWindowTextFor.
  return static_cast<int>(window->caption.size());
}

bool Desktop::IsWindow(Hwnd handle) const {
  // Handle 0 is never a window, whatever the tree holds.
  return handle != 0 && tree_.Find(handle) != nullptr;
}

Hwnd Desktop::Parent(Hwnd handle) const {
  const Window* window = tree_.Find(handle);
  // Internally a top-level window's parent is the desktop window, and it is reported as 0.
  return window == nullptr || window->parent == tree_.DesktopWindow() ? 0 : window->parent;
}

std::vector<Hwnd> Desktop::Children(Hwnd handle) const {
  // Handle 0 stands for the desktop, so Children(0) lists the top-level windows.
  const Window* window = tree_.Find(handle == 0 ? tree_.DesktopWindow() : handle);
  return window == nullptr ? std::vector<Hwnd>{} : window->children;
}

std::string Desktop::ClassOf(Hwnd handle) const {
  const Window* window = tree_.Find(handle);
  return window == nullptr ? "" : window->class_name;
}

std::string Desktop::CaptionOf(Hwnd handle) const {
  const Window* window = tree_.Find(handle);
  return window == nullptr ? "" : window->caption;
}

Dword Desktop::ProcessOf(Hwnd handle) const {
  const Window* window = tree_.Find(handle);
  return window == nullptr ? 0 : window->process_id;
}

bool Desktop::IsMinimised(Hwnd handle) const {
  const Window* window = tree_.Find(handle);
  return window != nullptr && window->minimised;
}

bool Desktop::IsTopmost(Hwnd handle) const {
  const Window* window = tree_.Find(handle);
  return window != nullptr && window->topmost;
}

Hwnd Desktop::FindWindowA(const char* class_name, const char* window_name) {
  return tree_.FindChild(0, 0, class_name, window_name);
}

Hwnd Desktop::FindWindowExA(Hwnd parent, Hwnd child_after, const char* class_name,
                            const char* window_name) {
  // When the fault plan says the found window is passed over, the search resumes after it, so the
  // caller gets the next match or 0. Each pass-over uses up one of the window's counted walks.
  const Hwnd found = tree_.FindChild(parent, child_after, class_name, window_name);
  return found != 0 && faults_.PassedOverByWalk(found)
             ? tree_.FindChild(parent, found, class_name, window_name)
             : found;
}

int Desktop::GetClassNameA(Hwnd handle, char* buffer, int max_count) {
  const Window* window = tree_.Find(handle);
  if (window == nullptr || max_count <= 0) return 0;
  return CopyOut(window->class_name, buffer, static_cast<Wparam>(max_count));
}

Lresult Desktop::SendMessageA(Hwnd handle, Uint message, Wparam wparam, Lparam lparam) {
  // The sender is the program the Win32 shim names as calling, which lets Deliver report
  // cross-program traffic.
  return Deliver(handle, message, wparam, lparam, win32::CallingProcess(*this));
}

Lresult Desktop::Deliver(Hwnd handle, Uint message, Wparam wparam, Lparam lparam, Dword from) {
  const Window* window = tree_.Find(handle);
  if (window == nullptr) return 0;
  // Sender 0 is the desktop itself, as for a timer tick, and is never reported. Messages within
  // one program are not reported either.
  if (from != 0 && from != window->process_id && on_message_from_another)
    on_message_from_another(from, handle, message);
  // WM_COPYDATA is counted for every delivery through here, whether the message was sent or
  // posted.
  if (message == win32::WM_COPYDATA) ++copy_data_sent_;
  // A window with an empty procedure falls back to DefWindowProc.
  if (!window->procedure) return DefWindowProc(handle, message, wparam, lparam);
  const WindowProc call = window->procedure;  // the procedure may replace itself or go
  return call(handle, message, wparam, lparam);
}

bool Desktop::PostMessageA(Hwnd handle, Uint message, Wparam wparam, Lparam lparam) {
  const Window* window = tree_.Find(handle);
  // Posting fails for a missing window, or for one whose program has ended.
  if (window == nullptr || !processes_.Alive(window->process_id)) return false;
  // The message keeps the posting program as its sender, so the report can be made when the
  // message is taken.
  queues_.Post(window->process_id, {handle, message, wparam, lparam, win32::CallingProcess(*this)});
  return true;
}

std::optional<Message> Desktop::TakeMessage(Dword process_id) {
  // A posted message from another program is reported when its owner takes it, not when it is
  // posted.
  std::optional<Message> message = queues_.Take(process_id);
  if (message && message->sender != 0 && message->sender != process_id && on_message_from_another)
    on_message_from_another(message->sender, message->window, message->message);
  return message;
}

bool Desktop::GetCursorPos(platform::Point* point) {
  if (point == nullptr) return false;
  *point = cursor_;
  return true;
}

bool Desktop::SetCursorPos(int x, int y) {
  // The cursor is clamped to the screen: SetCursorPos(2000, -5) leaves it at (1023, 0), and the
  // call still succeeds.
  cursor_.x = std::clamp(x, 0, kScreenWidth - 1);
  cursor_.y = std::clamp(y, 0, kScreenHeight - 1);
  return true;
}

// As in Windows, minimising or restoring a window also shows it, and a window that is
// shown or hidden without its minimised state changing is told so first with
// WM_SHOWWINDOW. Every call that changes the window ends as Windows' SetWindowPos ends, with
// WM_WINDOWPOSCHANGED, and then WM_SIZE when the window was minimised or restored (which
// Windows' default procedure sends on WM_WINDOWPOSCHANGED).
bool Desktop::ShowWindow(Hwnd handle, int command) {
  Window* window = tree_.Find(handle);
  if (window == nullptr) return false;
  const bool was_visible = window->visible;
  const bool was_minimised = window->minimised;
  switch (command) {
    case platform::sw::kHide:
      window->visible = false;
      break;
    case platform::sw::kMinimize:
      window->minimised = true;
      window->visible = true;
      break;
    case platform::sw::kRestore:
      window->minimised = false;
      window->visible = true;
      break;
    // Any other command only shows the window and leaves its minimised state alone.
    default:
      window->visible = true;
      break;
  }
  const bool visible = window->visible;
  const bool minimised = window->minimised;
  // For example, minimising a hidden window changes both the visibility and the state. No
  // WM_SHOWWINDOW is sent, but WM_WINDOWPOSCHANGED is, followed by WM_SIZE with SIZE_MINIMIZED.
  const bool state_changed = was_minimised != minimised;
  if (was_visible != visible && !state_changed) {
    SendMessageA(handle, win32::WM_SHOWWINDOW, visible ? 1 : 0, 0);
  }
  if (was_visible != visible || state_changed) {
    SendMessageA(handle, win32::WM_WINDOWPOSCHANGED, 0, 0);
  }
  if (state_changed) {
    SendMessageA(handle, win32::WM_SIZE, minimised ? win32::SIZE_MINIMIZED : win32::SIZE_RESTORED,
                 0);
  }
  // Returns whether the window was visible before the call.
  return was_visible;
}

Hwnd Desktop::SetFocus(Hwnd handle) {
  // Handle 0 clears the focus. A handle that is not a window returns 0 and leaves the focus as it
  // was.
  if (handle != 0 && !IsWindow(handle)) return 0;
  const Hwnd before = focus_;
  focus_ = handle;
  return before;
}

bool Desktop::SetWindowPos(Hwnd handle, Hwnd insert_after, int x, int y, int cx, int cy,
                           Uint flags) {
  Window* window = tree_.Find(handle);
  if (window == nullptr) return false;
  // Position and size are each kept when their no-flag is set; no message tells the window of the
  // change.
  if ((flags & platform::swp::kNoMove) == 0) {
    window->x = x;
    window->y = y;
  }
  if ((flags & platform::swp::kNoSize) == 0) {
    window->width = cx;
    window->height = cy;
  }
  // kTopmost marks the window topmost, and both it and kTop bring the window to the top. Any other
  // insert_after leaves the z-order alone.
  if (insert_after == platform::hwnd::kTopmost) window->topmost = true;
  if (insert_after == platform::hwnd::kTopmost || insert_after == platform::hwnd::kTop) {
    BringWindowToTop(handle);
  }
  return true;
}

Dword Desktop::GetWindowThreadProcessId(Hwnd handle, Dword* process_id) {
  const Window* window = tree_.Find(handle);
  if (window == nullptr) return 0;
  if (process_id != nullptr) *process_id = window->process_id;
  // The thread id is derived from the program id: program 3's windows report thread 4.
  return window->process_id + 1;  // one thread per program
}

// The handle is opened on behalf of caller_, so the program under test holds it; the inherit flag
// is ignored.
Handle Desktop::OpenProcess(Dword desired_access, bool, Dword process_id) {
  return processes_.OpenHandle(caller_, process_id, desired_access);
}

bool Desktop::ReadProcessMemory(Handle process, std::uint32_t base_address, void* buffer,
                                std::size_t size, std::size_t* bytes_read) {
  const bool read = processes_.ReadThroughHandle(caller_, process, base_address, buffer, size);
  // A read is all or nothing: bytes_read is the whole size on success and 0 on failure.
  if (bytes_read != nullptr) *bytes_read = read ? size : 0;
  return read;
}

// Only a handle the caller holds is closed, through the process table.
bool Desktop::CloseHandle(Handle object) {
  return processes_.CloseHandle(caller_, object);
}

}  // namespace jelt::sim
