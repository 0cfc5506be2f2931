// A chat room: an "AOL Child" captioned with the room's name, holding the transcript
// ("RICHCNTL"), the input box ("RICHCNTL"), the people list ("_AOL_Listbox"), six icons and
// three statics, the first of them "People Here:". A line said in the room goes into the
// transcript as "NAME:\tTEXT", unless the client ignores NAME; the member's own line comes
// from the input box when he presses Enter, and nobody's ignoring touches it.
#pragma once

#include <string>

#include "programs/client/aol_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::client {

class InputBox;
class PeopleList;
class TranscriptBox;

class ChatRoom final : public ClientWindow {
 public:
  explicit ChatRoom(AolProgram& program) : program_(program) {}

  HWND TranscriptWindow() const { return transcript_; }
  HWND InputWindow() const { return input_; }
  HWND PeopleWindow() const { return people_; }
  TranscriptBox* Transcript() const;
  InputBox* Input() const;
  PeopleList* People() const;
  // The room's name, as the window's caption shows it.
  std::string Caption() const;

  void AddLine(const std::string& name, const std::string& text);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Build();

  AolProgram& program_;
  HWND transcript_ = nullptr;
  HWND input_ = nullptr;
  HWND people_ = nullptr;
};

}  // namespace jelt::programs::client
