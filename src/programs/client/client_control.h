// The client's end of the protocol with the world: what the world's messages do in the
// client (a person says a line, the member types, rooms and their plans, windows of the
// service, questions about what the client shows), and what the client tells the world back
// (each transcript line, each record of what it was asked to do, each event a person would
// see). Each kind the client takes is a row of the table in client_control.cpp. Text is the
// client's own, Windows-1252.
#pragma once

#include <string>
#include <vector>

#include "programs/client/aol_program.h"
#include "programs/shared/control_window.h"

namespace jelt::programs::client {

class ChatRoom;
class MainFrame;

class ClientControl {
 public:
  // The class of the client's control window, by which the world finds it among the
  // message-only windows.
  static constexpr const char* kClassName = "Jelt Client Control";

  // Makes the control window and routes the program's news to `world`.
  ClientControl(AolProgram& program, HWND world);
  ~ClientControl();
  ClientControl(const ClientControl&) = delete;
  ClientControl& operator=(const ClientControl&) = delete;

  HWND Handle() const { return window_.Handle(); }

  using Fields = std::vector<std::string>;
  using Action = void (ClientControl::*)(const Fields& fields);

 private:
  void Take(const programs::protocol::Message& message);
  // The action of a kind the client takes, or null.
  static Action ActionFor(programs::protocol::Kind kind);

  void OpenRoom(const Fields& fields);
  void SetPeople(const Fields& fields);
  void Say(const Fields& fields);
  void MemberTypes(const Fields& fields);
  void MemberSends(const Fields& fields);
  void MemberKeys(const Fields& fields);
  void OpenWelcome(const Fields& fields);
  void CloseWelcome(const Fields& fields);
  void SetTranscriptLimit(const Fields& fields);
  void ShowMessageBox(const Fields& fields);
  void SignOn(const Fields& fields);
  void SetOffline(const Fields& fields);
  void SetUnanswered(const Fields& fields);
  void SetRoomFull(const Fields& fields);
  void SetRoomAnswer(const Fields& fields);
  void SetRoomCaption(const Fields& fields);
  void OpenBuddyList(const Fields& fields);
  void CloseBuddyList(const Fields& fields);
  void SetBuddyListStuck(const Fields& fields);
  void OpenWindow(const Fields& fields);
  void OpenDownload(const Fields& fields);
  void CloseDownload(const Fields& fields);
  void OpenUpload(const Fields& fields);
  void CloseUpload(const Fields& fields);
  void SetFault(const Fields& fields);
  void AskTranscript(const Fields& fields);
  void AskInput(const Fields& fields);
  void AskSignedOn(const Fields& fields);
  void AskWindows(const Fields& fields);

  MainFrame* Frame() const;
  ChatRoom* Room() const;

  AolProgram& program_;
  programs::ControlWindow window_;
};

}  // namespace jelt::programs::client
