/*
 * Ignores or unignores a person in the chat room by driving the client's own member window, and
 * reports the outcome afterwards. IgnoreSN and UnIgnoreSN run SetIgnored at once, then post the
 * matching event to the client's loop, so handlers run after the call returns. SetIgnored selects
 * the person in the people list, double-clicks, waits for the new member window, sets its check
 * box and closes it. awaited_ is a stack shared by nested calls.
 */
#include "chat/ignore_control.h"

#include <algorithm>

#include "aolwin/client_window_kinds.h"
#include "aolwin/people_list.h"

namespace jelt::chat {

namespace {

constexpr int kNotFound = 1;

}  // namespace

void IgnoreControl::IgnoreSN(const std::string& screen_name) {
  const bool done = SetIgnored(screen_name, true);
  // The lambda copies done and the name, so the event carries the name as passed. At most one
  // handler fires, and only if it is set.
  client_.Loop().Post([this, done, screen_name] {
    if (done && ChatIgnoreSN) ChatIgnoreSN(screen_name);
    if (!done && ChatIgnoreError) ChatIgnoreError(kNotFound);
  });
}

void IgnoreControl::UnIgnoreSN(const std::string& screen_name) {
  const bool done = SetIgnored(screen_name, false);
  client_.Loop().Post([this, done, screen_name] {
    if (done && ChatUnIgnoreSN) ChatUnIgnoreSN(screen_name);
    if (!done && ChatUnIgnoreError) ChatUnIgnoreError(kNotFound);
  });
}

bool IgnoreControl::SetIgnored(const std::string& screen_name, bool ignored) {
  const std::string wanted = aolwin::NormalizeScreenName(screen_name);
  // A name that normalizes to empty matches nobody and fails without touching the list.
  if (wanted.empty()) return false;
  // A call further out may have double-clicked and still wait for its window: the client
  // opens the window of whoever is selected when it gets to the click, so the selection is
  // left alone until then.
  platform::WaitFor(client_.Loop(), kMemberWindowUp, [this] {
    return std::all_of(awaited_.begin(), awaited_.end(),
                       [this](const Awaited& awaited) { return FindMemberWindow(awaited) != 0; });
  });
  const platform::Hwnd list = client_.FindChild(client_.FindChatRoom(), "_AOL_Listbox");
  if (list == 0) return false;
  // Stays -1 when nobody matches. The first match wins.
  int index = -1;
  {
    aolwin::PeopleListReader people(client_, list);
    if (!people.Opened()) return false;
    const int count = people.Count();
    for (int i = 0; i < count && index < 0; ++i) {
      if (aolwin::NormalizeScreenName(people.Name(i)) == wanted) index = i;
    }
  }
  if (index < 0) return false;
  platform::WindowSystem& windows = client_.Windows();
  // The snapshot is taken before the double click, so the member window is looked for only among
  // windows that appear after it.
  const aolwin::FreshWindows fresh = aolwin::FreshClientWindows(client_);
  windows.SendMessageA(list, platform::lb::kSetCurSel, static_cast<platform::Wparam>(index), 0);
  windows.SendMessageA(list, platform::wm::kLButtonDblClk, 0, 0);
  const Awaited awaited{wanted, fresh};
  awaited_.push_back(awaited);
  // Pops this call's entry on every way out, including the missing check box return.
  const struct Seen {
    std::vector<Awaited>& awaited;
    ~Seen() { awaited.pop_back(); }
  } seen{awaited_};
  const platform::Hwnd member_window = platform::WaitForValue<platform::Hwnd>(
      client_.Loop(), kMemberWindowUp, [&] { return FindMemberWindow(awaited); });
  const platform::Hwnd check = client_.FindChild(member_window, "_AOL_Checkbox");
  if (check == 0) return false;
  windows.SendMessageA(check, platform::bm::kSetCheck, ignored ? 1 : 0, 0);
  // True only when the box's state read back equals the one requested.
  const bool set = (windows.SendMessageA(check, platform::bm::kGetCheck, 0, 0) != 0) == ignored;
  windows.SendMessageA(member_window, platform::wm::kClose, 0, 0);
  return set;
}

platform::Hwnd IgnoreControl::FindMemberWindow(const Awaited& awaited) {
  return awaited.windows.Find([&](platform::Hwnd window) {
    return client_.FindChild(window, "_AOL_Checkbox") != 0 &&
           aolwin::NormalizeScreenName(client_.ReadWindowCaption(window)) ==
               awaited.normalized_name;
  });
}

}  // namespace jelt::chat
