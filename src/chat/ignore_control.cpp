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
  if (wanted.empty()) return false;
  const platform::Hwnd list = client_.FindChild(client_.FindChatRoom(), "_AOL_Listbox");
  if (list == 0) return false;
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
  const std::vector<platform::Hwnd> before = aolwin::ClientWindows(client_);
  windows.SendMessageA(list, platform::LB_SETCURSEL, static_cast<platform::Wparam>(index), 0);
  windows.SendMessageA(list, platform::WM_LBUTTONDBLCLK, 0, 0);
  const platform::Hwnd member_window = WaitForMemberWindow(wanted, before);
  const platform::Hwnd check = client_.FindChild(member_window, "_AOL_Checkbox");
  if (check == 0) return false;
  windows.SendMessageA(check, platform::BM_SETCHECK, ignored ? 1 : 0, 0);
  const bool set = (windows.SendMessageA(check, platform::BM_GETCHECK, 0, 0) != 0) == ignored;
  windows.SendMessageA(member_window, platform::WM_CLOSE, 0, 0);
  return set;
}

platform::Hwnd IgnoreControl::WaitForMemberWindow(const std::string& normalized_name,
                                                  const std::vector<platform::Hwnd>& before) {
  return platform::WaitForValue<platform::Hwnd>(
      client_.Loop(), kMemberWindowUp, [&]() -> platform::Hwnd {
        for (const platform::Hwnd child : aolwin::ClientWindows(client_)) {
          if (std::find(before.begin(), before.end(), child) == before.end() &&
              client_.FindChild(child, "_AOL_Checkbox") != 0 &&
              aolwin::NormalizeScreenName(client_.ReadWindowCaption(child)) == normalized_name) {
            return child;
          }
        }
        return 0;
      });
}

}  // namespace jelt::chat
