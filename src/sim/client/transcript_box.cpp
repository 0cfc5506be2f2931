/*
 * Hands each message to the transcript's TranscriptControl first, and to ClientWindow's handling
 * only when the control gives no answer.
 */
#include "sim/client/transcript_box.h"

namespace jelt::sim::client {

LRESULT TranscriptBox::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (const std::optional<LRESULT> answer = lines_.Answer(message, wparam, lparam)) {
    return *answer;
  }
  return ClientWindow::OnMessage(message, wparam, lparam);
}

}  // namespace jelt::sim::client
