#include "aolwin/private_rooms.h"

#include "aolwin/client_window_kinds.h"
#include "aolwin/program_windows.h"
#include "platform/text.h"

namespace jelt::aolwin {

namespace {

using namespace platform;

constexpr const char* kClientBoxCaption = "America Online";
// How long "pr" lets the room come up before it says that the member entered it.
constexpr double kEnteredPause_s = 1.3;

// What the client made of a try: an answer in a message box of the client's that came up after
// the try, with the box's OK button; the room's window, captioned as the room; or, at the
// bound, neither.
struct Outcome {
  enum class Kind { kNone, kAnswered, kEntered };
  Kind kind = Kind::kNone;
  std::string message;
  Hwnd ok = 0;
};

Outcome LookForOutcome(Client& client, std::string_view key, const FreshWindows& answers) {
  const Hwnd box = answers.Find();
  const Hwnd ok = box == 0 ? 0 : client.Windows().FindWindowExA(box, 0, "Button", "OK");
  const Hwnd text = client.FindNextChild(box, client.FindChild(box, "Static"), "Static");
  const std::string message = text == 0 ? "" : client.ReadControlText(text);
  if (box != 0 && ok != 0 && text != 0 && !message.empty())
    return {Outcome::Kind::kAnswered, message, ok};
  const Hwnd room = client.FindChatRoom();
  if (room != 0 && RoomKey(client.ReadControlText(room)) == key)
    return {Outcome::Kind::kEntered, "", 0};
  return {};
}

// Opens the room's link and waits for what the client makes of it. A recognised answer is
// dismissed and told; an answer that is not recognised is left as it is. True when the room
// was entered.
bool TryRoom(Client& client, Replies& replies, std::string_view room, bool quiet) {
  const std::string key = RoomKey(room);
  const FreshWindows answers(client.Windows(), ClientProcess(client), "#32770", kClientBoxCaption);
  client.OpenClientLink(std::string(kRoomLinkPrefix) + LowerCase(room));
  Outcome outcome;
  WaitFor(client.Loop(), kRoomOutcome, [&] {
    client.DoEvents();
    outcome = LookForOutcome(client, key, answers);
    return outcome.kind != Outcome::Kind::kNone;
  });
  switch (outcome.kind) {
    case Outcome::Kind::kEntered:
      return true;
    case Outcome::Kind::kAnswered: {
      const RoomAnswer answer = ReadRoomAnswer(outcome.message);
      if (answer == RoomAnswer::kUnknown) return false;
      client.PostButtonPress(outcome.ok);
      replies.SendFixed(RoomAnswerLine(answer, room, quiet));
      return false;
    }
    case Outcome::Kind::kNone:
      replies.SendFixed(RoomAnswerLine(RoomAnswer::kError, room, quiet));
      return false;
  }
  return false;
}

}  // namespace

RoomAnswer ReadRoomAnswer(std::string_view message) {
  const auto has = [message](std::string_view part) {
    return message.find(part) != std::string_view::npos;
  };
  if (has("you requested is full")) return RoomAnswer::kFull;
  if (LowerCase(message).find("error") != std::string::npos) return RoomAnswer::kError;
  if (has("name is not allowed")) return RoomAnswer::kNotAllowed;
  if (has("Invalid")) return RoomAnswer::kInvalid;
  if (has("We are sorry.")) return RoomAnswer::kSorry;
  return RoomAnswer::kUnknown;
}

std::string RoomAnswerLine(RoomAnswer answer, std::string_view room, bool quiet) {
  switch (answer) {
    case RoomAnswer::kFull:
      return quiet ? Concat({" ", kAccent, room, " ", kBase, "is full"})
                   : Concat({" ", kAccent, kBase, "error. ", kAccent, room, " ", kBase, "is full"});
    case RoomAnswer::kError:
      return Concat({" error going to pr ", kAccent, room, " "});
    case RoomAnswer::kNotAllowed:
      return Concat({" sn not allowed in pr ", kAccent, room});
    case RoomAnswer::kInvalid:
      return Concat({" ", kAccent, room, " ", kBase, " is invalid"});
    case RoomAnswer::kSorry:
      return Concat({" cannot enter pr ", kAccent, room});
    case RoomAnswer::kUnknown:
      break;
  }
  return "";
}

std::string RemoveSpaces(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ') kept += c;
  }
  return kept;
}

std::string RoomKey(std::string_view name) {
  return LowerCase(RemoveSpaces(name));
}

void OpenPrivateRoomLink(Client& client, std::string_view room) {
  client.OpenClientLink(std::string(kRoomLinkPrefix) + std::string(room));
}

void EnterPrivateRoom(Client& client, Replies& replies, std::string_view room,
                      std::string_view handle) {
  if (RemoveSpaces(room).empty()) return;
  if (!TryRoom(client, replies, room, false)) return;
  client.WaitSeconds(kEnteredPause_s);
  replies.SendFixed(Concat({" ", kAccent, handle, " ", kBase, "entered ", kAccent,
                            client.ReadWindowCaption(client.FindChatRoom()), " "}));
}

void EnterPrivateRoomQuietly(Client& client, Replies& replies, std::string_view room) {
  if (RemoveSpaces(room).empty()) return;
  TryRoom(client, replies, room, true);
}

}  // namespace jelt::aolwin
