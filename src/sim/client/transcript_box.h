// The chat room's transcript: a "RICHCNTL" that shows the room's last lines, kept and read
// as TranscriptControl says. Only the client adds lines; another program may read them and
// set the modify flag, nothing else.
#pragma once

#include <cstddef>

#include "sim/client/client_window.h"
#include "sim/transcript_control.h"

namespace jelt::sim::client {

class TranscriptBox final : public ClientWindow {
 public:
  explicit TranscriptBox(std::size_t limit) { lines_.SetLimit(limit); }

  TranscriptControl& Lines() { return lines_; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  TranscriptControl lines_;  // Windows-1252
};

}  // namespace jelt::sim::client
