// Cuts a stream of bytes into lines. A line ends at CR or LF, either alone or as a pair, as
// servers and clients end them in practice; empty lines are skipped. A line longer than the
// limit is dropped whole, up to its end, so that a peer that never ends a line cannot make
// this side hold more than the limit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace jelt::irc {

class LineFramer {
 public:
  explicit LineFramer(std::size_t max_line_bytes) : max_line_bytes_(max_line_bytes) {}

  // Adds bytes as they came; each line completed by them is appended to `lines`, without
  // its line end.
  void Push(std::string_view bytes, std::vector<std::string>& lines);

  // How many lines were dropped for their length.
  std::size_t DroppedLines() const { return dropped_lines_; }
  // The bytes of a line not yet ended.
  std::size_t PendingBytes() const { return partial_.size(); }

 private:
  const std::size_t max_line_bytes_;
  std::string partial_;
  // The line being read is too long: its bytes are skipped up to its end.
  bool skipping_ = false;
  std::size_t dropped_lines_ = 0;
};

}  // namespace jelt::irc
