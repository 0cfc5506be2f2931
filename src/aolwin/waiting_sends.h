// The instant messages that wait for the client's answer, in the order their Send was
// clicked, and the answers found for them.
//
// Messages said one after the other wait at the same time, and a message box of the client's
// says nothing of which message it answers; the client answers in the order the messages
// were sent. So a box that came up after a message was sent, and that is no other message's
// answer yet, answers the earliest message still waiting without an answer whose send window
// is open (a message that went has closed its window). A waiting message may be inside the
// wait of another: whichever looks, looks for all of them, oldest box first.
#pragma once

#include <functional>
#include <vector>

#include "aolwin/program_windows.h"

namespace jelt::aolwin {

class WaitingSends {
 public:
  // A message waiting from its Send until this goes.
  class Waiting {
   public:
    // `answers`: the client's boxes that come up from the moment it was sent.
    Waiting(WaitingSends& sends, platform::Hwnd window, FreshWindows answers);
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

    // The client's box that answers this message; 0 while none has been found.
    platform::Hwnd Answer() const { return answer_; }

   private:
    friend class WaitingSends;

    WaitingSends& sends_;
    platform::Hwnd window_;
    FreshWindows answers_;
    platform::Hwnd answer_ = 0;
  };

  // Gives the boxes up now to the messages they answer; `open` tells whether a send window is
  // still open.
  void Look(const std::function<bool(platform::Hwnd)>& open);

 private:
  bool Taken(platform::Hwnd box) const;

  std::vector<Waiting*> waiting_;
};

}  // namespace jelt::aolwin
