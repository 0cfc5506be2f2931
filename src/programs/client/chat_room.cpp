/*
 * Builds the chat room's child windows when the room gets WM_CREATE, and puts said lines into its
 * transcript. Each child that keeps state is made through ClientWindow::Create, which gives its
 * object to the window, so the room keeps only handles. Transcript, Input and People get the
 * objects back from those handles, and give null when a window was not made. AddLine is where both
 * the world's lines and the member's own lines reach the transcript.
 */
#include "programs/client/chat_room.h"

#include <memory>
#include <vector>

#include "programs/client/icon_button.h"
#include "programs/client/input_box.h"
#include "programs/client/people_list.h"
#include "programs/client/repaint.h"
#include "programs/client/transcript_box.h"

namespace jelt::programs::client {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr int kIcons = 6;
constexpr LPCSTR kStatics[] = {"People Here:", "", ""};

}  // namespace

// WM_CREATE is answered here and never passed to the base, so the default procedure does not see
// it; returning 0 lets creation go on.
LRESULT ChatRoom::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CREATE) {
    Build();
    return 0;
  }
  return ClientWindow::OnMessage(message, wparam, lparam);
}

void ChatRoom::Build() {
  // Create gives null when no window could be made; this turns that into a null handle, so the
  // accessors below give null rather than reach a window that does not exist.
  const auto handle = [](const ClientWindow* window) {
    return window == nullptr ? nullptr : window->Handle();
  };
  transcript_ = handle(ClientWindow::Create(
      std::make_unique<TranscriptBox>(program_.TranscriptLimit(), program_.Faults()), "RICHCNTL",
      "", kChild, Handle()));
  input_ = handle(
      ClientWindow::Create(std::make_unique<InputBox>(program_), "RICHCNTL", "", kChild, Handle()));
  people_ = handle(ClientWindow::Create(std::make_unique<PeopleList>(program_), "_AOL_Listbox", "",
                                        kChild, Handle()));
  // The icons are not kept; the layout code finds them by walking the room's children.
  for (int i = 0; i < kIcons; ++i) {
    ClientWindow::Create(std::make_unique<IconButton>(program_, IconButton::kNotOnToolbar),
                         "_AOL_Icon", "", kChild, Handle());
  }
  // The statics are made without an object, so they answer as the default window procedure does.
  for (const LPCSTR text : kStatics) {
    CreateWindowExA(0, "_AOL_Static", text, kChild, 0, 0, 0, 0, Handle(), nullptr, nullptr,
                    nullptr);
  }
}

TranscriptBox* ChatRoom::Transcript() const {
  return ClientWindow::Of<TranscriptBox>(transcript_);
}

InputBox* ChatRoom::Input() const {
  return ClientWindow::Of<InputBox>(input_);
}

PeopleList* ChatRoom::People() const {
  return ClientWindow::Of<PeopleList>(people_);
}

std::string ChatRoom::Caption() const {
  // One extra char makes room for the terminating NUL; a negative count from GetWindowTextA gives
  // an empty caption.
  std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(Handle())) + 1, '\0');
  const int length = GetWindowTextA(Handle(), text.data(), static_cast<int>(text.size()));
  return std::string(text.data(), static_cast<std::size_t>(length < 0 ? 0 : length));
}

void ChatRoom::AddLine(const std::string& name, const std::string& text) {
  // A line under the member's own name (compared through LowerName) is never dropped, even when
  // that name is on the ignore list.
  if (LowerName(name) != LowerName(program_.Member()) && program_.Ignoring(name)) return;
  TranscriptBox* transcript = Transcript();
  if (transcript == nullptr) return;
  const std::string line = name + ":\t" + text;
  transcript->Lines().Add(line);
  Repaint(transcript->Handle());
  // The world is told only after the line is stored and a repaint is asked for; the callback is
  // empty unless a ClientControl has set it.
  if (program_.on_transcript_line) program_.on_transcript_line(line);
}

}  // namespace jelt::programs::client
