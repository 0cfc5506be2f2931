// Private rooms: the member goes into a room by its name through the client's private-room
// link, and hears in the room what came of it. The client answers a try it cannot carry out
// with its message box, whose text says why; a try that works puts the member in the room,
// whose window the client captions with the room's name in its own spacing and case, so that
// names are compared without their spaces and in lower case.
//
// The wait for the client's answer has a bound in the client's time and lets the program's
// events run meanwhile. A client that neither answers nor opens the room within it is
// reported as an error of the client.
#pragma once

#include <string>
#include <string_view>

#include "aolwin/client.h"
#include "platform/bounded_wait.h"
#include "platform/reply_style.h"

namespace jelt::aolwin {

// How long the client may take to answer a try or to show the room.
inline constexpr platform::WaitBound kRoomOutcome{10.0, 0.05, platform::Meanwhile::kAllEvents};

// The client's link that takes the member into the private room named after it.
inline constexpr std::string_view kRoomLinkPrefix = "aol://2719:2-2-";

// The client's answers to a try, by what its message says; kUnknown for a message that none
// of the tests recognises.
enum class RoomAnswer { kFull, kError, kNotAllowed, kInvalid, kSorry, kUnknown };

// The tests are made in the order of RoomAnswer and the first that holds decides; only the
// test for an error ignores letter case.
RoomAnswer ReadRoomAnswer(std::string_view message);
// What the room is told of a recognised answer; the quiet way tells a full room without the
// word "error". "" for kUnknown.
std::string RoomAnswerLine(RoomAnswer answer, std::string_view room, bool quiet);

// The text with every space removed.
std::string RemoveSpaces(std::string_view text);
// A room's name as names are compared: without spaces, in lower case.
std::string RoomKey(std::string_view name);

// Opens the client's private-room link for the name as it is; no waiting, no reply.
void OpenPrivateRoomLink(Client& client, std::string_view room);

// Goes into the room (its name in lower case in the link) and says in the room what came of
// it: the client's recognised answer, which is dismissed, or, a moment after the room came
// up, that the member entered it, with the room window's caption. An answer that none of the
// tests recognises stays up, and nothing is said. A name that is blank does nothing.
// `handle` names the member in the line that says he entered.
void EnterPrivateRoom(Client& client, platform::Replies& replies, std::string_view room,
                      std::string_view handle);
// The same, silent when the room was entered.
void EnterPrivateRoomQuietly(Client& client, platform::Replies& replies, std::string_view room);

}  // namespace jelt::aolwin
