/*
 * Splits bytes at each CR or LF, keeping an unended line in partial_ across calls and skipping it
 * once it would pass the limit.
 */
#include "irc/line_framer.h"

namespace jelt::irc {

void LineFramer::Push(std::string_view bytes, std::vector<std::string>& lines) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find_first_of("\r\n");
    const std::string_view piece = bytes.substr(0, end);
    if (!skipping_) {
      if (partial_.size() + piece.size() > max_line_bytes_) {
        partial_.clear();
        skipping_ = true;
        ++dropped_lines_;
      } else {
        partial_ += piece;
      }
    }
    if (end == std::string_view::npos) return;
    // A CR LF pair leaves an empty piece between them, which is not pushed.
    if (!skipping_ && !partial_.empty()) lines.push_back(std::move(partial_));
    partial_.clear();
    skipping_ = false;
    bytes.remove_prefix(end + 1);
  }
}

}  // namespace jelt::irc
