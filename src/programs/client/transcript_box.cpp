#include "programs/client/transcript_box.h"

namespace jelt::programs::client {

LRESULT TranscriptBox::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == EM_GETLINECOUNT && faults_.TranscriptReadTorn()) {
    return *lines_.Answer(message, wparam, lparam) + 1;
  }
  if (message == EM_LINEINDEX && faults_.TranscriptStartsBackwards() && wparam > 0 &&
      wparam < lines_.Lines().size()) {
    return *lines_.Answer(message, wparam - 1, lparam);
  }
  if (const std::optional<LRESULT> answer = lines_.Answer(message, wparam, lparam)) {
    return *answer;
  }
  return ClientWindow::OnMessage(message, wparam, lparam);
}

}  // namespace jelt::programs::client
