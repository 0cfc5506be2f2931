// Paces the lines sent to an IRC server so that the server never holds them back or drops
// the connection for flooding.
//
// Two limits hold together:
//
// - ngircd's throttle, measured against its default settings: within one second of its clock,
//   it reads the first batch of bytes freely, but once the further bytes of that second reach
//   256 it stops reading from the client until the next second begins; and more than three
//   lines waiting at once are held back the same way. It never disconnects for the rate
//   alone, but a line held back is a reply late, and a person's own lines wait behind it.
//   So in any window a little longer than a second (the margin covers the network's jitter
//   and the server's seconds not being ours), at most three lines go, and the lines after the
//   first of the window carry fewer bytes than the server allows.
// - The message timer of the original IRC protocol, which the servers of large networks keep
//   in some form and disconnect for ("Excess Flood"): each line moves a timer on by two
//   seconds, and no line goes while the timer is more than ten seconds ahead of the clock. A
//   burst of five lines goes at once; after it, one line every two seconds.
//
// The pacer is told the clock (monotonic seconds) by its caller and never waits itself.
#pragma once

#include <cstddef>
#include <deque>

namespace jelt::irc {

struct FloodLimits {
  double window_s = 1.25;
  std::size_t lines_per_window = 3;
  // The most bytes (line ends included) of the lines after the first in a window.
  std::size_t bytes_after_first = 192;
  double seconds_per_line = 2.0;
  double burst_s = 10.0;
};

class FloodPacer {
 public:
  explicit FloodPacer(FloodLimits limits = {}) : limits_(limits) {}

  // The earliest moment, `now` or later, at which a line of that many bytes (its line end
  // included) may be sent.
  double EarliestSend(double now, std::size_t line_bytes) const;
  // Notes a line sent at that moment.
  void Record(double when, std::size_t line_bytes);

 private:
  struct Sent {
    double when;
    std::size_t bytes;
  };

  const FloodLimits limits_;
  // The lines sent within the last window, oldest first.
  std::deque<Sent> recent_;
  // The message timer; never behind the last line sent.
  double timer_ = 0;
  bool any_sent_ = false;
};

}  // namespace jelt::irc
