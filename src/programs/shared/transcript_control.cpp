/*
 * Keeps the transcript's lines in a deque capped by a limit, and answers edit-control messages
 * from a joined text and a table of line starts. Add and SetLimit mark the control changed, which
 * sets the modify flag and drops the index. Index rebuilds both only when a message needs them, so
 * many adds cost one rebuild.
 */
#include "programs/shared/transcript_control.h"

#include <algorithm>

#include "programs/shared/window_text.h"

namespace jelt::programs {

namespace {

using platform::Lresult;

constexpr std::string_view kLineEnd = "\r\n";
// EM_LINEINDEX with -1 asks for the line that holds the caret, which the client keeps at
// the end.
constexpr platform::Wparam kCaretLine = static_cast<platform::Wparam>(-1);

}  // namespace

void TranscriptControl::Add(std::string line) {
  lines_.push_back(std::move(line));
  while (lines_.size() > limit_)
    lines_.pop_front();
  Changed();
}

void TranscriptControl::SetLimit(std::size_t lines) {
  limit_ = std::max<std::size_t>(lines, 1);
  // When nothing is dropped, nothing changed, so the modify flag is left alone.
  if (lines_.size() <= limit_) return;
  while (lines_.size() > limit_)
    lines_.pop_front();
  Changed();
}

void TranscriptControl::Changed() {
  modified_ = true;
  indexed_ = false;
}

void TranscriptControl::Index() {
  if (indexed_) return;
  text_.clear();
  starts_.clear();
  for (const std::string& line : lines_) {
    // The separator goes only between lines: "ab" and "cde" give "ab\r\ncde" with starts 0 and 4.
    if (!starts_.empty()) text_ += kLineEnd;
    starts_.push_back(text_.size());
    text_ += line;
  }
  if (starts_.empty()) starts_.push_back(0);  // an empty control has one empty line
  indexed_ = true;
}

std::size_t TranscriptControl::LineOfChar(std::size_t char_index) {
  Index();
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), char_index);
  return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

std::optional<Lresult> TranscriptControl::Answer(platform::Uint message, platform::Wparam wparam,
                                                 platform::Lparam lparam) {
  switch (message) {
    case platform::wm::kGetTextLength:
      Index();
      return static_cast<Lresult>(text_.size());
    case platform::wm::kGetText:
      Index();
      return programs::CopyOut(text_, lparam, wparam);
    case platform::wm::kSetText:
      return 1;  // read-only: the client alone adds lines
    case platform::em::kGetModify:
      return modified_ ? 1 : 0;
    case platform::em::kSetModify:
      modified_ = wparam != 0;
      return 0;
    case platform::em::kGetLineCount:
      Index();
      return static_cast<Lresult>(starts_.size());
    case platform::em::kLineIndex: {
      Index();
      // -1 names the last line; any other line at or past the count answers -1.
      const std::size_t line = wparam == kCaretLine ? starts_.size() - 1 : wparam;
      return line < starts_.size() ? static_cast<Lresult>(starts_[line]) : -1;
    }
    case platform::em::kLineLength: {
      // The index always holds at least one line while lines_ may be empty, so an empty transcript
      // answers 0 before lines_ is indexed.
      if (lines_.empty()) return 0;
      const std::size_t line = LineOfChar(wparam);
      return static_cast<Lresult>(lines_[line].size());
    }
    default:
      return std::nullopt;
  }
}

}  // namespace jelt::programs
