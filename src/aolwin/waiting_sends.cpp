#include "aolwin/waiting_sends.h"

#include <algorithm>
#include <utility>

namespace jelt::aolwin {

WaitingSends::Waiting::Waiting(WaitingSends& sends, platform::Hwnd window,
                               std::vector<platform::Hwnd> boxes_before)
    : sends_(sends), window_(window), boxes_before_(std::move(boxes_before)) {
  sends_.waiting_.push_back(this);
}

WaitingSends::Waiting::~Waiting() {
  std::vector<Waiting*>& waiting = sends_.waiting_;
  waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
}

void WaitingSends::Look(const std::vector<platform::Hwnd>& boxes,
                        const std::function<bool(platform::Hwnd)>& open) {
  // A window that comes up goes on top: the oldest box is the last one listed.
  for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
    const auto taken = std::find_if(waiting_.begin(), waiting_.end(),
                                    [&](const Waiting* w) { return w->answer_ == *box; });
    if (taken != waiting_.end()) continue;
    for (Waiting* message : waiting_) {
      const std::vector<platform::Hwnd>& before = message->boxes_before_;
      if (message->answer_ != 0 || !open(message->window_) ||
          std::find(before.begin(), before.end(), *box) != before.end()) {
        continue;
      }
      message->answer_ = *box;
      break;
    }
  }
}

}  // namespace jelt::aolwin
