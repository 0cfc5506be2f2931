#include "programs/client/people_list.h"

#include <algorithm>
#include <memory>

#include "programs/client/member_window.h"
#include "programs/client/repaint.h"

namespace jelt::programs::client {

namespace {

constexpr UINT_PTR kMemberWindowTimer = 1;
// The client takes a moment to open a member window after a double click.
constexpr UINT kMemberWindowDelay_ms = 150;

// The list's item data and the records hold addresses in 32 bits, as the client's do: the
// program that reads them (ReadProcessMemory) knows them so. On Windows the client must be a
// 32-bit program for that to hold; the simulated desktop hands out 32-bit addresses itself.
#ifdef _WIN32
static_assert(sizeof(void*) == 4, "the client keeps its addresses in 32 bits: build it for i686");
#endif

LPVOID At(std::uint32_t address) {
  return reinterpret_cast<LPVOID>(static_cast<UINT_PTR>(address));
}

}  // namespace

void PeopleList::SetPeople(const std::vector<std::string>& people) {
  names_ = {program_.Member()};
  names_.insert(names_.end(), people.begin(), people.end());
  records_.clear();
  for (const std::string& name : names_)
    records_.push_back(WriteRecord(name));
  selected_ = -1;
  Repaint(Handle());
}

// Readers take 16 bytes at the name, so its block is at least that long.
std::uint32_t PeopleList::WriteRecord(const std::string& name) {
  const HANDLE heap = GetProcessHeap();
  const auto address = [](LPVOID pointer) {
    return static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(pointer));
  };
  const std::uint32_t record = address(HeapAlloc(heap, HEAP_ZERO_MEMORY, 32));
  const std::size_t name_bytes = std::max<std::size_t>(name.size() + 1, 17);
  const std::uint32_t text = address(HeapAlloc(heap, HEAP_ZERO_MEMORY, 6 + name_bytes));
  WriteProcessMemory(GetCurrentProcess(), At(text + 6), name.c_str(), name.size() + 1, nullptr);
  const BYTE pointer[4] = {static_cast<BYTE>(text), static_cast<BYTE>(text >> 8),
                           static_cast<BYTE>(text >> 16), static_cast<BYTE>(text >> 24)};
  WriteProcessMemory(GetCurrentProcess(), At(record + 24), pointer, sizeof pointer, nullptr);
  return record;
}

LRESULT PeopleList::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const auto count = static_cast<WPARAM>(names_.size());
  switch (message) {
    case LB_GETCOUNT:
      return static_cast<LRESULT>(count);
    case LB_GETITEMDATA:
      return wparam < count ? static_cast<LRESULT>(records_[wparam]) : LB_ERR;
    case LB_SETCURSEL:
      return Select(wparam);
    case LB_GETCURSEL:
      return selected_;
    case WM_LBUTTONDBLCLK:
      SetTimer(Handle(), kMemberWindowTimer, kMemberWindowDelay_ms, nullptr);
      return 0;
    case WM_TIMER:
      if (wparam != kMemberWindowTimer) return 0;
      KillTimer(Handle(), kMemberWindowTimer);
      OpenMemberWindow();
      return 0;
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

LRESULT PeopleList::Select(WPARAM index) {
  const int was = selected_;
  selected_ = index < names_.size() ? static_cast<int>(index) : -1;
  if (selected_ != was) Repaint(Handle());
  return selected_ < 0 ? LB_ERR : selected_;
}

void PeopleList::OpenMemberWindow() {
  if (selected_ < 0 || selected_ >= static_cast<int>(names_.size())) return;
  const std::string& name = names_[static_cast<std::size_t>(selected_)];
  const HWND mdi = GetParent(GetParent(Handle()));
  MemberWindow* window =
      ClientWindow::Create(std::make_unique<MemberWindow>(program_, name), "AOL Child",
                           name.c_str(), WS_CHILD | WS_VISIBLE, mdi);
  if (window != nullptr) BringWindowToTop(window->Handle());
}

}  // namespace jelt::programs::client
