// The chat room's transcript as the simulated client keeps it: the last lines said, oldest
// first, and a modify flag that every change sets.
//
// A line is what the client added as one line, whatever characters it holds: a person's
// text may carry CR, LF or NUL, and they stay inside the line. Another program reads the
// control through the edit messages: WM_GETTEXT gives the lines joined by CR LF (NULs
// included, the count returned saying where the text ends), and EM_GETLINECOUNT,
// EM_LINEINDEX and EM_LINELENGTH say where each of the client's lines begins and how long it
// is, so that only the client's own line ends separate lines.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32_types.h"

namespace jelt::programs {

class TranscriptControl {
 public:
  static constexpr std::size_t kDefaultLimit = 100;

  // Adds a line (Windows-1252) at the end, dropping the oldest beyond the limit.
  void Add(std::string line);
  // How many lines the control keeps, at least one; the oldest beyond it go at once.
  void SetLimit(std::size_t lines);

  const std::deque<std::string>& Lines() const { return lines_; }

  // Answers a message sent to the control's window, or nothing for a message it leaves to
  // the default procedure.
  std::optional<platform::Lresult> Answer(platform::Uint message, platform::Wparam wparam,
                                          platform::Lparam lparam);

 private:
  void Changed();
  // The text and the lines' starts, made again after a change when they are asked for.
  void Index();
  // The line that holds a character of the text (the CR LF after a line is the line's).
  std::size_t LineOfChar(std::size_t char_index);

  std::deque<std::string> lines_;
  std::size_t limit_ = kDefaultLimit;
  bool modified_ = false;
  bool indexed_ = false;
  std::string text_;
  std::vector<std::size_t> starts_;
};

}  // namespace jelt::programs
