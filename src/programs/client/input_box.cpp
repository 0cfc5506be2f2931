/*
 * Keeps the chat input as one string plus a selection, and answers the text and edit-selection
 * messages from those two. Every path that changes the text ends in Select, which clamps and
 * orders the ends and repaints, so the selection stays within the draft and its start never passes
 * its end.
 */
#include "programs/client/input_box.h"

#include <algorithm>

#include "programs/client/chat_room.h"
#include "programs/client/repaint.h"
#include "programs/shared/window_text.h"

namespace jelt::programs::client {

namespace {

// EM_GETSEL's answer when either end lies past what a word holds.
constexpr LRESULT kSelectionTooFar = -1;
// Largest value a WORD holds; EM_GETSEL packs both ends into one word each.
constexpr std::size_t kWordLimit = 0xFFFF;
// EM_SETSEL's -1: no selection (as a start), the end of the text (as an end).
constexpr LPARAM kNone = -1;

}  // namespace

std::string InputBox::OneLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // A CR LF pair becomes a single space, and a lone CR or LF one space each: "a\r\nb\n\nc"
      // gives "a b  c".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out.push_back(' ');
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

void InputBox::SetDraft(const std::string& text) {
  draft_ = OneLine(text);
  Select(draft_.size(), draft_.size());
}

LRESULT InputBox::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETTEXT:
      draft_ = OneLine(programs::TextOf(lparam));
      Select(0, 0);
      return 1;
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(draft_.size());
    case WM_GETTEXT:
      return programs::CopyOut(draft_, lparam, wparam);
    case WM_CHAR:
      if (wparam == VK_RETURN) {
        Send();
      } else if (wparam == VK_BACK) {
        Backspace();
      } else if (wparam >= 32 && wparam < 256) {
        Type(static_cast<char>(wparam));
      }
      return 0;
    case EM_GETSEL:
      // Checking the end is enough since the start never exceeds it; ends 3 and 7 pack as
      // 0x00070003.
      if (selection_end_ > kWordLimit) return kSelectionTooFar;
      return static_cast<LRESULT>(
          MAKEWPARAM(static_cast<WORD>(selection_start_), static_cast<WORD>(selection_end_)));
    case EM_SETSEL: {
      const auto from = static_cast<LPARAM>(wparam);
      // A start of -1 drops the selection and leaves the caret where the selection ended.
      if (from == kNone) {
        Select(selection_end_, selection_end_);
      } else {
        const std::size_t to =
            lparam == kNone || lparam < 0 ? draft_.size() : static_cast<std::size_t>(lparam);
        // A negative start counts as 0, and Select orders and clamps the ends: EM_SETSEL(8, 2) on
        // "hello" selects 2 to 5.
        Select(static_cast<std::size_t>(std::max<LPARAM>(from, 0)), to);
      }
      return 0;
    }
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

void InputBox::Select(std::size_t from, std::size_t to) {
  from = std::min(from, draft_.size());
  to = std::min(to, draft_.size());
  selection_start_ = std::min(from, to);
  selection_end_ = std::max(from, to);
  // Every change of the text also sets the selection, so the box shows each from here.
  Repaint(Handle());
}

void InputBox::Type(char c) {
  // "abcd" with 1 to 3 selected becomes "axd" when x is typed, with the caret at 2.
  draft_.replace(selection_start_, selection_end_ - selection_start_, 1, c);
  Select(selection_start_ + 1, selection_start_ + 1);
}

void InputBox::Backspace() {
  if (selection_start_ == selection_end_) {
    if (selection_start_ == 0) return;
    // With nothing selected, the character before the caret is selected first, so one erase serves
    // both cases.
    Select(selection_start_ - 1, selection_end_);
  }
  draft_.erase(selection_start_, selection_end_ - selection_start_);
  Select(selection_start_, selection_start_);
}

void InputBox::Send() {
  if (draft_.empty() || program_.Faults().EnterPressIgnored()) return;
  // The line is copied because the draft is emptied, and the box repainted, before the room takes
  // it.
  const std::string line = draft_;
  draft_.clear();
  Select(0, 0);
  // When Of finds no ChatRoom for the parent, the draft is still cleared and the line goes
  // nowhere.
  if (ChatRoom* room = ClientWindow::Of<ChatRoom>(GetParent(Handle()))) {
    room->AddLine(program_.Member(), line);
  }
}

}  // namespace jelt::programs::client
