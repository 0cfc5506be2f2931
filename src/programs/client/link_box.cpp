#include "programs/client/link_box.h"

#include <memory>
#include <string>
#include <vector>

namespace jelt::programs::client {

namespace {

constexpr UINT_PTR kOpenTimer = 1;
// The client takes a moment to open what a link stands for.
constexpr UINT kOpenDelay_ms = 250;

}  // namespace

void LinkBox::Subclass(AolProgram& program, HWND edit) {
  auto box = std::make_unique<LinkBox>(program);
  LinkBox* link_box = box.get();
  const WNDPROC edit_procedure = ClientWindow::Subclass(std::move(box), edit);
  if (edit_procedure != nullptr) link_box->edit_procedure_ = edit_procedure;
}

LRESULT LinkBox::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CHAR && wparam == VK_RETURN) {
    TakeLink();
    return 0;
  }
  if (message == WM_TIMER && wparam == kOpenTimer) {
    KillTimer(Handle(), kOpenTimer);
    OpenTakenLinks();
    return 0;
  }
  return CallWindowProcA(edit_procedure_, Handle(), message, wparam, lparam);
}

void LinkBox::TakeLink() {
  std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(Handle())) + 1, '\0');
  const int length = GetWindowTextA(Handle(), text.data(), static_cast<int>(text.size()));
  std::string link(text.data(), static_cast<std::size_t>(length < 0 ? 0 : length));
  // Whatever spaces stand around the link are not part of it: Windows' edit control puts a
  // key typed after WM_SETTEXT at the start of the text, the desktop's at its end.
  while (!link.empty() && link.back() == ' ')
    link.pop_back();
  link.erase(0, link.find_first_not_of(' '));
  program_.Record("link " + link);
  if (program_.Faults().LinksIgnored()) return;
  taken_.push_back(std::move(link));
  if (taken_.size() == 1) SetTimer(Handle(), kOpenTimer, kOpenDelay_ms, nullptr);
}

// Each link opens with the client's state of the moment; opening one may bring up windows
// that take messages of their own, so the queue is taken before.
void LinkBox::OpenTakenLinks() {
  std::deque<std::string> links;
  links.swap(taken_);
  for (const std::string& link : links)
    program_.OpenLink(link);
}

}  // namespace jelt::programs::client
