#include "chat/transcript_reader.h"

#include <algorithm>

#include "aolwin/client_window_kinds.h"
#include "platform/text.h"

namespace jelt::chat {

namespace {

using platform::Lresult;

}  // namespace

// The longest border of `now` that ends `before`, found as the string matchers find a
// pattern's prefix at the end of a text: each line is compared a bounded number of times, so a
// long transcript of repeated lines costs no more than a varied one.
std::size_t Overlap(const std::vector<std::string>& before, const std::vector<std::string>& now) {
  if (now.empty()) return 0;
  // border[i]: the length of the longest run that both starts now and ends now[0..i], short of
  // now[0..i] itself.
  std::vector<std::size_t> border(now.size(), 0);
  for (std::size_t i = 1, k = 0; i < now.size(); ++i) {
    while (k > 0 && now[i] != now[k])
      k = border[k - 1];
    if (now[i] == now[k]) ++k;
    border[i] = k;
  }
  std::size_t matched = 0;
  for (const std::string& line : before) {
    if (matched == now.size()) matched = border[matched - 1];
    while (matched > 0 && line != now[matched])
      matched = border[matched - 1];
    if (line == now[matched]) ++matched;
  }
  return matched;
}

std::optional<std::vector<std::string>> TranscriptReader::ReadLines(platform::Hwnd transcript) {
  platform::WindowSystem& windows = client_.Windows();
  const Lresult count = windows.SendMessageA(transcript, platform::em::kGetLineCount, 0, 0);
  const std::string text = client_.ReadControlBytes(transcript);
  std::vector<std::string> lines;
  // An empty control still counts one empty line.
  if (text.empty()) return lines;
  if (count <= 0) return std::nullopt;
  lines.reserve(static_cast<std::size_t>(count));
  std::size_t end_of_previous = 0;
  for (Lresult line = 0; line < count; ++line) {
    const Lresult start = windows.SendMessageA(transcript, platform::em::kLineIndex,
                                               static_cast<platform::Wparam>(line), 0);
    if (start < 0 || static_cast<std::size_t>(start) < end_of_previous ||
        static_cast<std::size_t>(start) > text.size()) {
      return std::nullopt;
    }
    const Lresult length = windows.SendMessageA(transcript, platform::em::kLineLength,
                                                static_cast<platform::Wparam>(start), 0);
    if (length < 0 || static_cast<std::size_t>(length) > text.size() - start) return std::nullopt;
    lines.push_back(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
    end_of_previous = static_cast<std::size_t>(start + length);
  }
  return lines;
}

std::vector<std::string> TranscriptReader::ReadNewLines() {
  platform::WindowSystem& windows = client_.Windows();
  std::vector<platform::Hwnd> client_windows = aolwin::ClientWindows(client_);
  // Most reads find the client's windows as they were, with the room on top: the room is the
  // one read last, and only its modify flag is asked for.
  const bool as_before = looked_ && room_ != 0 && !client_windows.empty() &&
                         client_windows == windows_ && client_windows.front() == room_;
  const platform::Hwnd room =
      as_before ? room_ : aolwin::FirstOfKind(client_, client_windows, aolwin::kChatRoomKind);
  const platform::Hwnd transcript = as_before ? transcript_ : client_.FindChild(room, "RICHCNTL");
  const auto looked = [&] {
    looked_ = true;
    windows_ = std::move(client_windows);
  };
  // A look can miss the room while it is there: the client's windows are walked step by step
  // while the client changes them. Forgotten, the room would be found again as one that came
  // up, and every line in it handed over anew; so a room the reader has taken in is gone only
  // when its transcript is.
  if (transcript == 0 && transcript_ != 0 && aolwin::WindowProcess(windows, transcript_) != 0) {
    return {};
  }
  if (transcript == 0) {
    room_ = transcript_ = 0;
    lines_.clear();
    looked();
    return {};
  }
  const bool same_room = transcript == transcript_;
  if (same_room && windows.SendMessageA(transcript, platform::em::kGetModify, 0, 0) == 0) {
    looked();
    return {};
  }
  const bool came_up =
      !same_room && looked_ && std::find(windows_.begin(), windows_.end(), room) == windows_.end();
  // Clear the flag before reading, so that a line added after the read sets it again.
  windows.SendMessageA(transcript, platform::em::kSetModify, 0, 0);
  std::optional<std::vector<std::string>> now = ReadLines(transcript);
  if (!now) {
    // Read again at the next poll, with the windows as they were at the last good look: a
    // room that came up since is still new then.
    windows.SendMessageA(transcript, platform::em::kSetModify, 1, 0);
    return {};
  }
  std::vector<std::string> added;
  const std::size_t first_new = same_room ? Overlap(lines_, *now) : came_up ? 0 : now->size();
  for (std::size_t i = first_new; i < now->size(); ++i)
    added.push_back(platform::Cp1252ToUtf8((*now)[i]));
  room_ = room;
  transcript_ = transcript;
  lines_ = std::move(*now);
  looked();
  return added;
}

}  // namespace jelt::chat
