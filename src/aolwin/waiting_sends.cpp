#include "aolwin/waiting_sends.h"

#include <algorithm>
#include <utility>

namespace jelt::aolwin {

WaitingSends::Waiting::Waiting(WaitingSends& sends, platform::Hwnd window, FreshWindows answers)
    : sends_(sends), window_(window), answers_(std::move(answers)) {
  sends_.waiting_.push_back(this);
}

WaitingSends::Waiting::~Waiting() {
  std::vector<Waiting*>& waiting = sends_.waiting_;
  waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
}

bool WaitingSends::Taken(platform::Hwnd box) const {
  return std::any_of(waiting_.begin(), waiting_.end(),
                     [box](const Waiting* w) { return w->answer_ == box; });
}

void WaitingSends::Look(const std::function<bool(platform::Hwnd)>& open) {
  // Each message, oldest first, takes the oldest box that came up since it was sent and that
  // no message has taken. A box new to a later message is new to every earlier one, so this
  // gives every box to the earliest message it can answer.
  for (Waiting* message : waiting_) {
    if (message->answer_ != 0 || !open(message->window_)) continue;
    // A window that comes up goes on top: the oldest box is the last one listed.
    const std::vector<platform::Hwnd> boxes = message->answers_.FindAll();
    const auto oldest = std::find_if(boxes.rbegin(), boxes.rend(),
                                     [this](platform::Hwnd box) { return !Taken(box); });
    if (oldest != boxes.rend()) message->answer_ = *oldest;
  }
}

}  // namespace jelt::aolwin
