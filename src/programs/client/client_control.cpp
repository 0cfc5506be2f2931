/*
 * Connects the client program to the world through a control window. Each message from the world
 * goes through Take, which looks its kind up in the table in ActionFor and calls the member in
 * that row; a kind without a row is dropped. The constructor wires the program's transcript, event
 * and record callbacks to Tell the world, and the destructor clears them again, so the program
 * never calls into a control that is gone. Most actions reach windows through Frame and Room,
 * which may be null, and then do nothing. The Ask actions always answer, with empty values when
 * there is nothing to report.
 */
#include "programs/client/client_control.h"

#include <algorithm>
#include <array>
#include <utility>

#include "programs/client/chat_room.h"
#include "programs/client/input_box.h"
#include "programs/client/main_frame.h"
#include "programs/client/people_list.h"
#include "programs/client/repaint.h"
#include "programs/client/transcript_box.h"

namespace jelt::programs::client {

namespace {

namespace protocol = programs::protocol;
using protocol::Kind;
using C = ClientControl;

// The handle travels as its pointer value; a null handle travels as the number zero.
std::string HandleField(HWND hwnd) {
  return protocol::NumberField(reinterpret_cast<std::uintptr_t>(hwnd));
}

}  // namespace

// program_ is set before window_, since it is declared first; window_'s handler captures this and
// hands each message to Take.
ClientControl::ClientControl(AolProgram& program, HWND world)
    : program_(program),
      window_(kClassName, world, [this](const protocol::Message& message) { Take(message); }) {
  program_.on_transcript_line = [this](const std::string& line) {
    window_.Tell(Kind::kTranscriptLine, {line});
  };
  program_.on_event = [this](const std::string& event) { window_.Tell(Kind::kEvent, {event}); };
  program_.on_record = [this](const std::string& entry) { window_.Tell(Kind::kRecorded, {entry}); };
  // kStarted is sent only after the callbacks are wired, so every piece of news that follows it
  // reaches the world.
  window_.Tell(Kind::kStarted, {});
}

ClientControl::~ClientControl() {
  program_.on_transcript_line = nullptr;
  program_.on_event = nullptr;
  program_.on_record = nullptr;
}

// The 29 rows are searched in order for each message, and the first row matching the kind wins; a
// new kind needs both a member here and a row.
ClientControl::Action ClientControl::ActionFor(Kind kind) {
  struct Row {
    Kind kind;
    Action action;
  };
  // clang-format off
  constexpr std::array kRows = {
      Row{Kind::kOpenRoom,           &C::OpenRoom},
      Row{Kind::kSetPeople,          &C::SetPeople},
      Row{Kind::kSay,                &C::Say},
      Row{Kind::kMemberTypes,        &C::MemberTypes},
      Row{Kind::kMemberSends,        &C::MemberSends},
      Row{Kind::kMemberKeys,         &C::MemberKeys},
      Row{Kind::kOpenWelcome,        &C::OpenWelcome},
      Row{Kind::kCloseWelcome,       &C::CloseWelcome},
      Row{Kind::kSetTranscriptLimit, &C::SetTranscriptLimit},
      Row{Kind::kShowMessageBox,     &C::ShowMessageBox},
      Row{Kind::kSignOn,             &C::SignOn},
      Row{Kind::kSetOffline,         &C::SetOffline},
      Row{Kind::kSetUnanswered,      &C::SetUnanswered},
      Row{Kind::kSetRoomFull,        &C::SetRoomFull},
      Row{Kind::kSetRoomAnswer,      &C::SetRoomAnswer},
      Row{Kind::kSetRoomCaption,     &C::SetRoomCaption},
      Row{Kind::kOpenBuddyList,      &C::OpenBuddyList},
      Row{Kind::kCloseBuddyList,     &C::CloseBuddyList},
      Row{Kind::kSetBuddyListStuck,  &C::SetBuddyListStuck},
      Row{Kind::kOpenWindow,         &C::OpenWindow},
      Row{Kind::kOpenDownload,       &C::OpenDownload},
      Row{Kind::kCloseDownload,      &C::CloseDownload},
      Row{Kind::kOpenUpload,         &C::OpenUpload},
      Row{Kind::kCloseUpload,        &C::CloseUpload},
      Row{Kind::kSetFault,           &C::SetFault},
      Row{Kind::kAskTranscript,      &C::AskTranscript},
      Row{Kind::kAskInput,           &C::AskInput},
      Row{Kind::kAskSignedOn,        &C::AskSignedOn},
      Row{Kind::kAskWindows,         &C::AskWindows},
  };
  // clang-format on
  for (const Row& row : kRows) {
    if (row.kind == kind) return row.action;
  }
  return nullptr;
}

void ClientControl::Take(const protocol::Message& message) {
  // An unknown kind gets no answer, not even an empty one.
  if (const Action action = ActionFor(message.kind)) (this->*action)(message.fields);
}

MainFrame* ClientControl::Frame() const {
  return program_.Frame();
}

ChatRoom* ClientControl::Room() const {
  MainFrame* frame = Frame();
  return frame == nullptr ? nullptr : frame->Room();
}

void ClientControl::OpenRoom(const Fields& fields) {
  if (MainFrame* frame = Frame()) frame->OpenRoom(fields[0]);
}

void ClientControl::SetPeople(const Fields& fields) {
  if (ChatRoom* room = Room()) {
    if (PeopleList* list = room->People()) list->SetPeople(fields);
  }
}

void ClientControl::Say(const Fields& fields) {
  // Said lines go through AddLine, so the ignore list applies to them and each stored line is
  // reported back to the world.
  if (ChatRoom* room = Room()) room->AddLine(fields[0], fields[1]);
}

void ClientControl::MemberTypes(const Fields& fields) {
  if (ChatRoom* room = Room()) {
    // Replaces the whole draft at once, unlike MemberKeys, which feeds it key by key.
    if (InputBox* input = room->Input()) input->SetDraft(fields[0]);
  }
}

// Each key reaches the input box as a WM_CHAR in the client's queue, and the box takes it at
// its caret when the client gets to it, as a key typed at the keyboard does.
void ClientControl::MemberKeys(const Fields& fields) {
  ChatRoom* room = Room();
  const HWND input = room == nullptr ? nullptr : room->InputWindow();
  // Each byte is cast to unsigned char so that Windows-1252 characters above 127 are not
  // sign-extended into wparam.
  for (const char key : fields[0])
    PostMessageA(input, WM_CHAR, static_cast<unsigned char>(key), 0);
}

void ClientControl::MemberSends(const Fields& fields) {
  // The text is flattened by InputBox::OneLine and added under the member's name, so the ignore
  // check in AddLine never drops it.
  if (ChatRoom* room = Room()) room->AddLine(program_.Member(), InputBox::OneLine(fields[0]));
}

void ClientControl::OpenWelcome(const Fields&) {
  if (MainFrame* frame = Frame()) frame->OpenWelcome();
}

void ClientControl::CloseWelcome(const Fields&) {
  if (MainFrame* frame = Frame()) frame->CloseWelcome();
}

void ClientControl::SetTranscriptLimit(const Fields& fields) {
  const std::optional<std::uint64_t> lines = protocol::ParseNumber(fields[0]);
  if (!lines) return;
  // A limit of 0 is raised to 1. It is stored in the program first, because a room's transcript
  // takes its limit from there when the room is built, and it is then also applied to the open
  // transcript.
  const std::size_t limit = static_cast<std::size_t>(std::max<std::uint64_t>(*lines, 1));
  program_.SetTranscriptLimit(limit);
  if (ChatRoom* room = Room()) {
    if (TranscriptBox* transcript = room->Transcript()) {
      transcript->Lines().SetLimit(limit);
      Repaint(transcript->Handle());
    }
  }
}

void ClientControl::ShowMessageBox(const Fields& fields) {
  if (MainFrame* frame = Frame()) frame->ShowMessageBox(fields[0]);
}

void ClientControl::SignOn(const Fields& fields) {
  program_.SignOn(fields[0]);
}

void ClientControl::SetOffline(const Fields& fields) {
  // When the flag does not parse, nothing changes.
  if (const std::optional<bool> flag = protocol::ParseFlag(fields[1])) {
    program_.SetOffline(fields[0], *flag);
  }
}

void ClientControl::SetUnanswered(const Fields& fields) {
  if (const std::optional<bool> flag = protocol::ParseFlag(fields[1])) {
    program_.SetUnanswered(fields[0], *flag);
  }
}

void ClientControl::SetRoomFull(const Fields& fields) {
  const std::optional<std::uint64_t> tries = protocol::ParseNumber(fields[1]);
  // A count above INT32_MAX is rejected, so the cast to int cannot overflow; "3" sets full to 3 in
  // the plan for the room named by the first field.
  if (!tries || *tries > static_cast<std::uint64_t>(INT32_MAX)) return;
  program_.PlanFor(fields[0]).full = static_cast<int>(*tries);
}

void ClientControl::SetRoomAnswer(const Fields& fields) {
  program_.PlanFor(fields[0]).answer = fields[1];
}

void ClientControl::SetRoomCaption(const Fields& fields) {
  program_.PlanFor(fields[0]).caption = fields[1];
}

// Opening or closing the buddy list clears the stuck flag before the frame acts; SetBuddyListStuck
// only sets it and takes no fields.
void ClientControl::OpenBuddyList(const Fields&) {
  program_.SetBuddyListStuck(false);
  if (MainFrame* frame = Frame()) frame->OpenBuddyList();
}

void ClientControl::CloseBuddyList(const Fields&) {
  program_.SetBuddyListStuck(false);
  if (MainFrame* frame = Frame()) frame->CloseBuddyList();
}

void ClientControl::SetBuddyListStuck(const Fields&) {
  program_.SetBuddyListStuck(true);
}

void ClientControl::OpenWindow(const Fields& fields) {
  if (MainFrame* frame = Frame()) frame->OpenWindow(fields[0]);
}

void ClientControl::OpenDownload(const Fields& fields) {
  if (MainFrame* frame = Frame()) frame->OpenDownload(fields[0], fields[1], fields[2]);
}

void ClientControl::CloseDownload(const Fields&) {
  if (MainFrame* frame = Frame()) frame->CloseDownload();
}

void ClientControl::OpenUpload(const Fields& fields) {
  if (MainFrame* frame = Frame()) frame->OpenUpload(fields[0]);
}

void ClientControl::CloseUpload(const Fields&) {
  if (MainFrame* frame = Frame()) frame->CloseUpload();
}

// A close the world plans is the client's to do at once, as at a turn of its message loop.
void ClientControl::SetFault(const Fields& fields) {
  // Set gives false for a fault or value it does not know, and then nothing closes; an "odds"
  // fault is only drawn at turns of the message loop.
  if (program_.Faults().Set(fields) && fields[0] == "close") program_.CloseIfFaulted();
}

void ClientControl::AskTranscript(const Fields&) {
  Fields lines;
  if (ChatRoom* room = Room()) {
    if (TranscriptBox* transcript = room->Transcript()) {
      for (const std::string& line : transcript->Lines().Lines())
        lines.push_back(line);
    }
  }
  // The answer is sent even when there is no room, as an empty list, so the world's question
  // always gets an answer.
  window_.Answer(std::move(lines));
}

void ClientControl::AskInput(const Fields&) {
  std::string text;
  if (ChatRoom* room = Room()) {
    // With no room or no input box, the answer is an empty string.
    if (const InputBox* input = room->Input()) text = input->Draft();
  }
  window_.Answer({text});
}

void ClientControl::AskSignedOn(const Fields&) {
  window_.Answer({protocol::FlagField(program_.SignedOn())});
}

void ClientControl::AskWindows(const Fields&) {
  MainFrame* frame = Frame();
  ChatRoom* room = Room();
  // Seven handles in a fixed order; each window that is missing gives the number of a null handle.
  window_.Answer({
      HandleField(frame == nullptr ? nullptr : frame->Handle()),
      HandleField(frame == nullptr ? nullptr : frame->MdiClient()),
      HandleField(room == nullptr ? nullptr : room->Handle()),
      HandleField(room == nullptr ? nullptr : room->InputWindow()),
      HandleField(room == nullptr ? nullptr : room->TranscriptWindow()),
      HandleField(room == nullptr ? nullptr : room->PeopleWindow()),
      HandleField(frame == nullptr ? nullptr : frame->WelcomeWindow()),
  });
}

}  // namespace jelt::programs::client
