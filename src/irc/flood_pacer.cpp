#include "irc/flood_pacer.h"

#include <algorithm>

namespace jelt::irc {

double FloodPacer::EarliestSend(double now, std::size_t line_bytes) const {
  double when = now;
  if (any_sent_) when = std::max(when, timer_ + limits_.seconds_per_line - limits_.burst_s);
  // Each pass either finds the moment or moves past one more line of the window, which the
  // comparisons below leave for good: the moment a line leaves is computed as it is tested.
  std::size_t first = 0;
  for (;;) {
    while (first < recent_.size() && recent_[first].when + limits_.window_s <= when)
      ++first;
    const std::size_t in_window = recent_.size() - first;
    if (in_window == 0) return when;
    std::size_t bytes_after_first = line_bytes;
    for (std::size_t i = first + 1; i < recent_.size(); ++i)
      bytes_after_first += recent_[i].bytes;
    if (in_window + 1 <= limits_.lines_per_window &&
        bytes_after_first <= limits_.bytes_after_first) {
      return when;
    }
    when = recent_[first].when + limits_.window_s;
  }
}

void FloodPacer::Record(double when, std::size_t line_bytes) {
  while (!recent_.empty() && recent_.front().when + limits_.window_s <= when)
    recent_.pop_front();
  recent_.push_back({when, line_bytes});
  timer_ = (any_sent_ ? std::max(timer_, when) : when) + limits_.seconds_per_line;
  any_sent_ = true;
}

}  // namespace jelt::irc
