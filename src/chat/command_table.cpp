// The command tables, in their order. A line that has run one row's action is still tested
// against the later rows unless the action ends the dispatch.
#include "chat/command_table.h"

#include <array>

#include "chat/families.h"

namespace jelt::chat {

namespace {

constexpr Test M = Test::kMatch;
constexpr Test E = Test::kEqual;
constexpr Ends kNo = Ends::kNever;
constexpr Ends kSome = Ends::kSometimes;
constexpr Ends kYes = Ends::kAlways;
constexpr Ends kGone = Ends::kProgramEnds;

// clang-format off
constexpr std::array<Command, 73> kCommands = {{
    // pattern test arg action                               ends
    {"p *",      M, 3, Do<&Search::PlayOrSearch>,            kSome},  // play song N, or search
    {"end",      M, 0, Do<&Information::EndProgram>,         kGone},
    {"played?",  M, 0, Do<&Information::TellPlayed>,         kNo},
    {"kwel",     M, 0, Do<&ClientCommands::HideWelcome>,     kNo},
    {"swel",     M, 0, Do<&ClientCommands::ShowWelcome>,     kNo},
    {"im *,*",   M, 4, Do<&ClientCommands::InstantMessage>,  kNo},    // IM someone here
    {"aim *,*",  M, 5, Do<&ClientCommands::AimMessage>,      kNo},    // AIM someone here
    {"time?",    M, 0, Do<&Information::TellTime>,           kNo},
    {"date?",    M, 0, Do<&Information::TellDate>,           kNo},
    {"cmds?",    M, 0, Do<&WindowCommands::CountCommands>,   kNo},
    {"ghost",    M, 0, Do<&ClientCommands::GhostOn>,         kNo},    // hide from members
    {"xghost",   M, 0, Do<&ClientCommands::GhostOff>,        kNo},    // be seen again
    {"dstats",   M, 0, Do<&ClientCommands::TellDownload>,    kSome},  // the download going on
    {"aim?",     M, 0, Do<&ClientCommands::TellAimName>,     kNo},    // AIM's screen name
    {"stats",    M, 0, Do<&Information::TellStats>,          kNo},    // songs, dir, modes, played
    {"imsoff",   M, 0, Do<&ClientCommands::ImsOff>,          kNo},    // refuse IMs
    {"boot?",    M, 0, Do<&Information::TellUptime>,         kNo},
    {"imson",    M, 0, Do<&ClientCommands::ImsOn>,           kNo},    // accept IMs
    {"newm",     M, 0, Do<&ClientCommands::NewMail>,         kNo},
    {"oldm",     M, 0, Do<&ClientCommands::OldMail>,         kNo},
    {"sentm",    M, 0, Do<&ClientCommands::SentMail>,        kNo},
    {"rew *",    M, 5, Do<&Playback::Rewind>,                kYes},   // back N seconds
    {"idle *",   M, 6, Do<&ClientCommands::IdleOn>,          kNo},    // go idle, with a reason
    {"xidle",    M, 0, Do<&ClientCommands::IdleOff>,         kNo},
    {"adv",      M, 0, Do<&Information::Advertise>,          kNo},
    {"upchat",   M, 0, Do<&ClientCommands::UpchatOn>,        kNo},    // hide the upload window
    {"xupchat",  M, 0, Do<&ClientCommands::UpchatOff>,       kNo},    // show it again
    {"user *",   M, 6, Do<&Information::SetUser>,            kNo},
    {"user?",    M, 0, Do<&Information::TellUser>,           kNo},
    {"hide",     M, 0, Do<&WindowCommands::HideMainWindow>,  kNo},
    {"show",     M, 0, Do<&WindowCommands::ShowMainWindow>,  kNo},
    {"fwd *",    M, 5, Do<&Playback::Forward>,               kYes},   // forward N seconds
    {"cmds",     E, 0, Do<&WindowCommands::ShowCommands>,    kNo},
    {"xcmds",    E, 0, Do<&WindowCommands::HideCommands>,    kNo},
    {"r",        E, 0, Do<&Playback::PlayRandom>,            kSome},  // a random song
    {"vol *",    M, 5, Do<&Playback::SetVolume>,             kNo},
    {"r *",      M, 3, Do<&Search::RandomOrSearch>,          kSome},  // song N, or a random hit
    {"aron",     E, 0, Do<&Playback::AutoRandomOn>,          kSome},
    {"aroff",    E, 0, Do<&Playback::AutoRandomOff>,         kNo},
    {"conton",   E, 0, Do<&Playback::ContinuousOn>,          kSome},
    {"hidemp3s", E, 0, Do<&PlayList::HideSongs>,             kNo},
    {"viewmp3s", E, 0, Do<&PlayList::ViewSongs>,             kNo},
    {"contoff",  E, 0, Do<&Playback::ContinuousOff>,         kNo},
    {"next",     E, 0, Do<&Playback::PlayNext>,              kSome},
    {"back",     E, 0, Do<&Playback::PlayBack>,              kSome},
    {"dir?",     M, 0, Do<&PlayList::TellDirectory>,         kNo},
    {"stop",     E, 0, Do<&Playback::StopSong>,              kNo},
    {"pause",    E, 0, Do<&Playback::PauseSong>,             kSome},
    {"pos?",     E, 0, Do<&Playback::TellPosition>,          kSome},
    {"mp3s?",    E, 0, Do<&PlayList::TellSongCount>,         kNo},
    {"cur?",     M, 0, Do<&Playback::TellCurrent>,           kSome},
    {"ref",      E, 0, Do<&PlayList::RefreshSongs>,          kNo},
    {"unpause",  E, 0, Do<&Playback::UnpauseSong>,           kSome},
    {"mute",     E, 0, Do<&Playback::MuteSong>,              kSome},
    {"unmute",   E, 0, Do<&Playback::UnmuteSong>,            kSome},
    {"repon",    E, 0, Do<&Playback::RepeatOn>,              kSome},
    {"repoff",   E, 0, Do<&Playback::RepeatOff>,             kSome},
    {"pr *",     M, 4, Do<&RoomCommands::EnterRoom>,         kNo},    // go to a private room
    {"spr *",    M, 5, Do<&RoomCommands::EnterRoomQuietly>,  kNo},    // the same, quietly
    {"dir",      M, 0, Do<&PlayList::OpenDirectoryChooser>,  kNo},    // the directory chooser
    {"dir *",    M, 5, Do<&PlayList::SetDirectory>,          kSome},  // set the directory
    {"delmp3",   M, 0, Do<&PlayList::DeleteSong>,            kNo},
    {"x *",      M, 3, Do<&ClientCommands::Ignore>,          kNo},    // ignore a person
    {"unx *",    M, 5, Do<&ClientCommands::Unignore>,        kNo},    // stop ignoring him
    {"bust *",   M, 6, Do<&RoomCommands::Bust>,              kNo},    // bust into a full room
    {"len?",     M, 0, Do<&Playback::TellLength>,            kNo},
    {"tags?",    M, 0, Do<&Tags::TellTags>,                  kSome},
    {"etags",    M, 0, Do<&Tags::EditTags>,                  kSome},
    {"vtags",    M, 0, Do<&Tags::ViewTags>,                  kNo},
    {"rtags",    M, 0, Do<&Tags::RemoveTags>,                kNo},
    {"ascii *",  M, 7, Do<&Information::SetAscii>,           kNo},
    {"restart",  M, 0, Do<&Information::Restart>,            kGone},
    {"signoff",  M, 0, Do<&ClientCommands::SignOff>,         kYes},
}};

// While the member picks among search results (Chat2), and after "view" (Chat3).
constexpr std::array<Command, 4> kPickCommands = {{
    {"p *",      M, 3, Do<&Search::PickResult>,              kSome},  // pick result N
    {"cancel",   E, 0, Do<&Search::CancelPick>,              kNo},
    {"view",     E, 0, Do<&Search::ViewResults>,             kNo},    // the results in a window
    {"scroll",   E, 0, Do<&Search::ScrollResults>,           kYes},   // the results in the room
}};
constexpr std::array<Command, 2> kViewPickCommands = {{
    {"p *",      M, 3, Do<&Search::PickViewed>,              kSome},
    {"cancel",   E, 0, Do<&Search::CancelViewedPick>,        kNo},
}};
// clang-format on

}  // namespace

std::span<const Command> CommandTable() {
  return kCommands;
}
std::span<const Command> PickTable() {
  return kPickCommands;
}
std::span<const Command> ViewPickTable() {
  return kViewPickCommands;
}

}  // namespace jelt::chat
