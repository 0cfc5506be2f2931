// What the world and the programs on its desktop (the chat client, AIM, a program of no
// particular kind, and on Windows the program itself) say to each other. Each message
// travels as one WM_COPYDATA: its kind in dwData, its fields in the payload (codec.h), text
// in Windows-1252. The world sends to a program's hidden control window; a program answers,
// and tells what it did, by sending to the world's window, whose handle it was given when it
// started.
//
// A kind is a row of the table in message_kinds.cpp: its number, its name (for logs and
// tests), and how many fields it carries. A message whose kind is not in the table, or whose
// field count its row does not allow, is refused whole before anything acts on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jelt::programs::protocol {

enum class Kind : std::uint32_t {
  // --- To the chat client. People in names are as the service spells them.
  kOpenRoom = 1,        // room: the member is in it, with nobody else yet
  kSetPeople,           // names...: the people in the room besides the member
  kSay,                 // name, text: a person says a line in the room
  kMemberTypes,         // draft: the member types into the input box
  kMemberSends,         // text: the member sends a line
  kMemberKeys,          // keys: the member presses keys in the input box
  kOpenWelcome,         //
  kCloseWelcome,        //
  kSetTranscriptLimit,  // lines
  kShowMessageBox,      // text
  kSignOn,              // member
  kSetOffline,          // name, flag: the service refuses his instant messages
  kSetUnanswered,       // name, flag: the service never answers instant messages to him
  kSetRoomFull,         // room, tries
  kSetRoomAnswer,       // room, text
  kSetRoomCaption,      // room, caption
  kOpenBuddyList,       //
  kCloseBuddyList,      //
  kSetBuddyListStuck,   //
  kOpenWindow,          // caption: another client window
  kOpenDownload,        // file, caption, time left
  kCloseDownload,       //
  kOpenUpload,          // status
  kCloseUpload,         //
  kSetFault,            // name, values...: one of the client's faults
  kAskTranscript,       // answered with the room's transcript, a line a field
  kAskInput,            // answered with the input box's text
  kAskSignedOn,         // answered with a flag
  kAskWindows,          // answered with the handles of the main window, the MDI client, the
                        // room, its input box, transcript and people list, and the welcome
                        // window, in that order, 0 for a window that is not there

  // --- To AIM.
  kAimSetRefused = 64,  // name, flag: AIM cannot reach the person

  // --- To the program of no particular kind.
  // Which program touched one of its windows it cannot tell, as no Win32 program can: that
  // is the window system's to say.
  kOtherShowDialog = 96,  // caption
  kOtherOpenWindow,       // class, caption, parent, then a control class and its text in turns;
                          // answered with the new window's handle, 0 for none

  // --- To the program itself, as a world runs it (jelt.exe --world).
  kProgramAct = 112,  // line: a line of the world's script that acts on the program's windows
                      // or its boxes; answered with nothing, or with why it could not be done
  kProgramClock,      // origin: the system's time, in 100-nanosecond steps, at which the world's
                      // clock stood at its start

  // --- From a program to the world.
  kAnswer = 128,     // fields...: the answer to the question being asked
  kTranscriptLine,   // line: a line added to the room's transcript
  kMessageBoxShown,  // text
  kEvent,            // text: "[im] NAME: TEXT" and the other records of what a program did
  kStarted,          // a program has started: its control window is the sender; the program
                     // itself (jelt.exe) adds the thread that runs its windows
  kRecorded,         // entry: what the client was asked to do ("link TEXT", "menu ITEM", ...)
  kReady,            // the program itself has run its start-up
};

// Field counts a kind allows; kAnyCount leaves the upper bound open.
inline constexpr std::size_t kAnyCount = static_cast<std::size_t>(-1);

struct KindRow {
  Kind kind;
  std::string_view name;
  std::size_t min_fields;
  std::size_t max_fields;
};

// The row of a kind, or none for a number that names no kind.
const KindRow* FindKind(std::uint32_t number);
// The row of a kind by name ("Say"), or none.
const KindRow* FindKind(std::string_view name);

// Flags travel as "1" and "0".
std::string FlagField(bool flag);
std::optional<bool> ParseFlag(std::string_view field);
// Counts, handles and seeds travel in decimal, without sign or leading blanks.
std::string NumberField(std::uint64_t number);
std::optional<std::uint64_t> ParseNumber(std::string_view field);

}  // namespace jelt::programs::protocol
