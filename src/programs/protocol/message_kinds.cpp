#include "programs/protocol/message_kinds.h"

#include <array>

namespace jelt::programs::protocol {

namespace {

constexpr std::size_t kAny = kAnyCount;

// clang-format off
constexpr std::array kKinds = {
    //      kind                       name                 fields
    KindRow{Kind::kOpenRoom,           "OpenRoom",          1, 1},
    KindRow{Kind::kSetPeople,          "SetPeople",         0, kAny},
    KindRow{Kind::kSay,                "Say",               2, 2},
    KindRow{Kind::kMemberTypes,        "MemberTypes",       1, 1},
    KindRow{Kind::kMemberSends,        "MemberSends",       1, 1},
    KindRow{Kind::kMemberKeys,         "MemberKeys",        1, 1},
    KindRow{Kind::kOpenWelcome,        "OpenWelcome",       0, 0},
    KindRow{Kind::kCloseWelcome,       "CloseWelcome",      0, 0},
    KindRow{Kind::kSetTranscriptLimit, "SetTranscriptLimit", 1, 1},
    KindRow{Kind::kShowMessageBox,     "ShowMessageBox",    1, 1},
    KindRow{Kind::kSignOn,             "SignOn",            1, 1},
    KindRow{Kind::kSetOffline,         "SetOffline",        2, 2},
    KindRow{Kind::kSetUnanswered,      "SetUnanswered",     2, 2},
    KindRow{Kind::kSetRoomFull,        "SetRoomFull",       2, 2},
    KindRow{Kind::kSetRoomAnswer,      "SetRoomAnswer",     2, 2},
    KindRow{Kind::kSetRoomCaption,     "SetRoomCaption",    2, 2},
    KindRow{Kind::kOpenBuddyList,      "OpenBuddyList",     0, 0},
    KindRow{Kind::kCloseBuddyList,     "CloseBuddyList",    0, 0},
    KindRow{Kind::kSetBuddyListStuck,  "SetBuddyListStuck", 0, 0},
    KindRow{Kind::kOpenWindow,         "OpenWindow",        1, 1},
    KindRow{Kind::kOpenDownload,       "OpenDownload",      3, 3},
    KindRow{Kind::kCloseDownload,      "CloseDownload",     0, 0},
    KindRow{Kind::kOpenUpload,         "OpenUpload",        1, 1},
    KindRow{Kind::kCloseUpload,        "CloseUpload",       0, 0},
    KindRow{Kind::kSetFault,           "SetFault",          1, kAny},
    KindRow{Kind::kAskTranscript,      "AskTranscript",     0, 0},
    KindRow{Kind::kAskInput,           "AskInput",          0, 0},
    KindRow{Kind::kAskSignedOn,        "AskSignedOn",       0, 0},
    KindRow{Kind::kAskWindows,         "AskWindows",        0, 0},
    KindRow{Kind::kAimSetRefused,      "AimSetRefused",     2, 2},
    KindRow{Kind::kOtherShowDialog,    "OtherShowDialog",   1, 1},
    KindRow{Kind::kOtherOpenWindow,    "OtherOpenWindow",   3, kAny},
    KindRow{Kind::kProgramAct,         "ProgramAct",        1, 1},
    KindRow{Kind::kProgramClock,       "ProgramClock",      1, 1},
    KindRow{Kind::kAnswer,             "Answer",            0, kAny},
    KindRow{Kind::kTranscriptLine,     "TranscriptLine",    1, 1},
    KindRow{Kind::kMessageBoxShown,    "MessageBoxShown",   1, 1},
    KindRow{Kind::kEvent,              "Event",             1, 1},
    KindRow{Kind::kStarted,            "Started",           0, 1},
    KindRow{Kind::kRecorded,           "Recorded",          1, 1},
    KindRow{Kind::kReady,              "Ready",             0, 0},
};
// clang-format on

// Twenty decimal digits hold every 64-bit number; more is not a number of ours.
constexpr std::size_t kMaxDigits = 20;

}  // namespace

const KindRow* FindKind(std::uint32_t number) {
  for (const KindRow& row : kKinds) {
    if (static_cast<std::uint32_t>(row.kind) == number) return &row;
  }
  return nullptr;
}

const KindRow* FindKind(std::string_view name) {
  for (const KindRow& row : kKinds) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

std::string FlagField(bool flag) {
  return flag ? "1" : "0";
}

std::optional<bool> ParseFlag(std::string_view field) {
  if (field == "1") return true;
  if (field == "0") return false;
  return std::nullopt;
}

std::string NumberField(std::uint64_t number) {
  return std::to_string(number);
}

std::optional<std::uint64_t> ParseNumber(std::string_view field) {
  if (field.empty() || field.size() > kMaxDigits) return std::nullopt;
  std::uint64_t number = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (number > (UINT64_MAX - digit) / 10) return std::nullopt;
    number = number * 10 + digit;
  }
  return number;
}

}  // namespace jelt::programs::protocol
