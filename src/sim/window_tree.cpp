/*
 * Keeps windows in a table indexed by handle: the handle minus kFirstHandle, halved, is the
 * window's place, so a lookup takes one step. Each parent lists its children's handles in z-order,
 * top first, and the searches walk those lists, resolving each handle through the table.
 */
#include "sim/window_tree.h"

#include <algorithm>

namespace jelt::sim {

namespace {

namespace gw = platform::gw;

constexpr Uint GW_HWNDFIRST = 0;
constexpr Uint GW_HWNDLAST = 1;
constexpr Uint GW_HWNDPREV = 3;

// Folds only A to Z; every other byte compares exactly.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

}  // namespace

// Names are mostly spelt alike, so the bytes are compared as they are before their letters.
bool SameName(std::string_view a, std::string_view b) {
  // Names of different lengths never match, and the check lets std::equal walk b over a's length.
  if (a.size() != b.size()) return false;
  return a == b || std::equal(a.begin(), a.end(), b.begin(),
                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

WindowTree::WindowTree(Dword system_process) {
  // The desktop takes kFirstHandle (place 0) and the message root the next handle (place 1), in
  // the order they are pushed.
  desktop_ = next_handle_;
  next_handle_ += 2;
  auto desktop = std::make_unique<Window>();
  desktop->handle = desktop_;
  desktop->process_id = system_process;
  desktop->class_name = "#32769";
  windows_.push_back(std::move(desktop));
  message_root_ = next_handle_;
  next_handle_ += 2;
  auto message_root = std::make_unique<Window>();
  message_root->handle = message_root_;
  message_root->process_id = system_process;
  message_root->class_name = "Message";
  windows_.push_back(std::move(message_root));
}

std::size_t WindowTree::PlaceOf(Hwnd window) const {
  // 0x00010014 gives (4)/2 = place 2. An odd offset such as 0x00010011, or a handle below the
  // first, gives the table's size.
  if (window < kFirstHandle || (window - kFirstHandle) % 2 != 0) return windows_.size();
  // Clamps handles past the last one made, so Find reports them missing; a removed window's null
  // slot also yields null.
  return std::min<std::size_t>((window - kFirstHandle) / 2, windows_.size());
}

Window* WindowTree::Find(Hwnd window) {
  const std::size_t place = PlaceOf(window);
  return place < windows_.size() ? windows_[place].get() : nullptr;
}

const Window* WindowTree::Find(Hwnd window) const {
  const std::size_t place = PlaceOf(window);
  return place < windows_.size() ? windows_[place].get() : nullptr;
}

Hwnd WindowTree::Add(Window window) {
  if (window.parent == 0) window.parent = desktop_;
  Window* parent = Find(window.parent);
  if (parent == nullptr) return 0;
  // A failed parent lookup returns before a handle is taken, which keeps handle = kFirstHandle + 2
  // × place in step with push_back.
  window.handle = next_handle_;
  next_handle_ += 2;
  window.children.clear();
  auto& siblings = parent->children;
  if (window.parent == desktop_) {
    siblings.insert(siblings.begin(), window.handle);
  } else {
    siblings.push_back(window.handle);
  }
  const Hwnd handle = window.handle;
  windows_.push_back(std::make_unique<Window>(std::move(window)));
  return handle;
}

void WindowTree::Remove(Hwnd handle) {
  const Window* window = Find(handle);
  if (window == nullptr || handle == desktop_ || handle == message_root_) return;
  if (Window* parent = Find(window->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
  }
  // The slot is emptied, not erased, so later windows keep their places and no handle is reused.
  windows_[PlaceOf(handle)].reset();
}

bool WindowTree::BringToTop(Hwnd handle) {
  const Window* window = Find(handle);
  if (window == nullptr) return false;
  Window* parent = Find(window->parent);
  if (parent == nullptr) return false;
  auto& siblings = parent->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
  siblings.insert(siblings.begin(), handle);
  return true;
}

std::vector<Hwnd> WindowTree::OutermostWindowsOf(Dword process_id) const {
  std::vector<Hwnd> outermost;
  for (const std::unique_ptr<Window>& window : windows_) {
    if (window == nullptr || window->process_id != process_id || window->handle == desktop_ ||
        window->handle == message_root_) {
      continue;
    }
    const Window* parent = Find(window->parent);
    // A window whose parent belongs to another program (such as the desktop) or no longer exists
    // counts as outermost.
    if (parent == nullptr || parent->process_id != process_id) outermost.push_back(window->handle);
  }
  // Handles grow with creation, so sorting lists the oldest first.
  std::sort(outermost.begin(), outermost.end());
  return outermost;
}

Hwnd WindowTree::FindChild(Hwnd parent, Hwnd child_after, const char* class_name,
                           const char* window_name) const {
  const Window* parent_window = Find(parent == 0 ? desktop_ : parent);
  if (parent_window == nullptr) return 0;
  const auto& children = parent_window->children;
  auto it = children.begin();
  if (child_after != 0) {
    it = std::find(children.begin(), children.end(), child_after);
    if (it == children.end()) return 0;  // not a direct child
    ++it;
  }
  // The null tests below use the pointers, so an empty name still requires an empty class or
  // caption.
  const std::string_view wanted_class = class_name == nullptr ? "" : class_name;
  const std::string_view wanted_caption = window_name == nullptr ? "" : window_name;
  for (; it != children.end(); ++it) {
    const Window& window = *Find(*it);
    if (class_name != nullptr && !SameName(window.class_name, wanted_class)) continue;
    if (window_name != nullptr && !SameName(window.caption, wanted_caption)) continue;
    return window.handle;
  }
  return 0;
}

Hwnd WindowTree::Related(Hwnd handle, Uint command) const {
  const Window* window = Find(handle);
  if (window == nullptr) return 0;
  // First child and owner need no parent; the sibling commands search the parent's list.
  if (command == gw::kChild) return window->children.empty() ? 0 : window->children.front();
  if (command == gw::kOwner) return window->owner;
  const Window* parent = Find(window->parent);
  if (parent == nullptr) return 0;
  const auto& siblings = parent->children;
  const auto at = std::find(siblings.begin(), siblings.end(), handle);
  switch (command) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case gw::kHwndNext:
      // With siblings {A, B, C}, GW_HWNDNEXT on C and GW_HWNDPREV on A both give 0.
      return at + 1 == siblings.end() ? 0 : *(at + 1);
    case GW_HWNDPREV:
      return at == siblings.begin() ? 0 : *(at - 1);
    default:
      return 0;
  }
}

bool WindowTree::IsVisible(Hwnd handle) const {
  for (const Window* window = Find(handle); window != nullptr; window = Find(window->parent)) {
    // A message-only window climbs to the message root, whose parent 0 finds nothing, so it is
    // never visible.
    if (window->handle == desktop_) return true;
    if (!window->visible) return false;
  }
  return false;
}

}  // namespace jelt::sim
