// The chat room's transcript: a "RICHCNTL" that shows the room's last lines, kept and read
// as TranscriptControl says. Only the client adds lines; another program may read them and
// set the modify flag, nothing else. The client's faults may have a read come apart (the line
// count one more than the lines there are) or the lines' starts go backwards.
#pragma once

#include <cstddef>

#include "programs/client/client_faults.h"
#include "programs/client/client_window.h"
#include "programs/shared/transcript_control.h"

namespace jelt::programs::client {

class TranscriptBox final : public ClientWindow {
 public:
  TranscriptBox(std::size_t limit, ClientFaults& faults) : faults_(faults) {
    lines_.SetLimit(limit);
  }

  TranscriptControl& Lines() { return lines_; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  TranscriptControl lines_;  // Windows-1252
  ClientFaults& faults_;
};

}  // namespace jelt::programs::client
