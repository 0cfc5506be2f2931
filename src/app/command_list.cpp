#include "app/command_list.h"

#include "aolwin/window_utils.h"

namespace jelt::app {

namespace {

// As the member reads them: the command as he types it, then what it does. The line without
// a dash is the window's own.
constexpr std::string_view kLines[] = {
    "p * - play a song",
    "x * - x someone",
    "unx * - unx someone",
    "r - random song",
    "r * - random song",
    "stop - stop mp3",
    "pause - pause mp3",
    "unpause - unpause mp3",
    "mute - mute mp3",
    "unmute unmute mp3",
    "fwd * - fast forward by secs",
    "rew * - rewind by secs",
    "next - play next song",
    "back - play song before",
    "imson - turn imson",
    "imsoff - turn imsoff",
    "adv - adv",
    "viewmp3s - view mp3s",
    "hidemp3s - hide mp3s",
    "show - show iface",
    "hide - hide iface",
    "dstats - get dl stats",
    "stats - get ccom stats",
    "idle * - go idleing",
    "xidle - stop idleing",
    "aim? - get aim sn",
    "pr * - goto private room",
    "spr * - goto private silent room",
    "newm - view new mail",
    "oldm - view old mail",
    "sentm - view sent mail",
    "mp3s? - get amount of mp3s",
    "dir? - get directory",
    "dir * - set directory",
    "user? - get user",
    "user * - set user",
    "vol * - set volume",
    "aron - auto random on",
    "aroff - auto random off",
    "conton - cont. on",
    "contoff - cont. off",
    "pos? - get position of song",
    "cur? - get current song",
    "repon - repeat a song",
    "repoff - stop repeating a song",
    "delmp3 - delete a mp3",
    "ref - refresh list",
    "im *,* - im someone",
    "aim *,* - aim someone",
    "played? - # of mp3s played",
    "kwel - kill welcome",
    "swel - show welcome",
    "date? - get date",
    "time? - get time?",
    "cmds? - # of cmds.",
    "boot? - last time booted",
    "bust * - bust into a private room",
    "len? - length of the mp3 playing",
    "tags? - get id3 tags",
    "etags - edit id3 tags",
    "vtags - view id3 tags",
    "ascii * - change ascii",
    "rtags - remove tags",
    "restart - restart mp3 player",
    "upchat - upchat",
    "xupchat - unupchat",
    "ghost - ghost",
    "xghost - stop ghosting",
};

}  // namespace

std::span<const std::string_view> CommandListLines() {
  return kLines;
}

CommandList::CommandList(platform::UiHost& ui) : Form(std::string(kName)), ui_(ui) {
  ListControls({
      {"List1", &List1, {{platform::Event::kMouseDown, [this] { List1_MouseDown(); }}}},
  });
  Resize(kWidth, kHeight);
}

void CommandList::Form_Load() {
  aolwin::KeepOnTop(ui_, *this);
  for (std::string_view line : CommandListLines())
    List1.AddItem(std::string(line));
}

void CommandList::List1_MouseDown() {
  aolwin::DragWindow(ui_, *this);
}

}  // namespace jelt::app
