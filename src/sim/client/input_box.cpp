/*
 * Holds the draft as one line of Windows-1252 text: text set by message goes through OneLine,
 * typed characters are appended as they come, and Enter hands the draft to the parent chat room.
 */
#include "sim/client/input_box.h"

#include "sim/client/chat_room.h"
#include "sim/window_text.h"

namespace jelt::sim::client {

std::string InputBox::OneLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // A CR LF pair gives one space, any other break a space each: "a\r\nb" becomes "a b",
      // "a\n\rb" becomes "a  b".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out.push_back(' ');
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

LRESULT InputBox::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETTEXT:
      SetDraft(TextOf(lparam));
      return 1;
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(draft_.size());
    case WM_GETTEXT:
      return CopyOut(draft_, lparam, wparam);
    case WM_CHAR:
      if (wparam == VK_RETURN) {
        Send();
      } else if (wparam == VK_BACK) {
        if (!draft_.empty()) draft_.pop_back();
      } else if (wparam >= 32 && wparam < 256) {
        draft_.push_back(static_cast<char>(wparam));
      }
      return 0;
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

void InputBox::Send() {
  // On an empty box the fault is not asked at all; when it swallows the press, the draft stays in
  // the box.
  if (draft_.empty() || program_.Faults().EnterPressIgnored()) return;
  const std::string line = draft_;
  // The box is emptied before the room adds the line, so it already reads empty while the line is
  // added.
  draft_.clear();
  // If the parent is not a ChatRoom, the line is lost.
  if (ChatRoom* room = ClientWindow::Of<ChatRoom>(GetParent(Handle()))) {
    room->AddLine(program_.Member(), line);
  }
}

}  // namespace jelt::sim::client
