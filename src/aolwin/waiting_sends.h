// The instant messages that wait for the client's answer, in the order their Send was
// clicked. Messages said one after the other wait at the same time, and the client's message
// box says nothing of which message it answers; the client answers them in the order they
// were sent, so a box is the answer to the earliest message still waiting whose send window
// is open (a message that went has closed its window).
#pragma once

#include <functional>
#include <vector>

#include "platform/win32_types.h"

namespace jelt::aolwin {

class WaitingSends {
 public:
  // A send window registered for as long as this lives.
  class Waiting {
   public:
    Waiting(WaitingSends& sends, platform::Hwnd window);
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

   private:
    WaitingSends& sends_;
    platform::Hwnd window_;
  };

  // The earliest registered window that `open` finds still open; 0 when there is none.
  platform::Hwnd Earliest(const std::function<bool(platform::Hwnd)>& open) const;

 private:
  std::vector<platform::Hwnd> windows_;
};

}  // namespace jelt::aolwin
