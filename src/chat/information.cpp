/*
 * Carries out the information and settings commands. Each one builds a reply with BaseBody from
 * the player's labels and fields, the clock or the system report, and sends it to the room.
 * SetUser and SetAscii also write the new value to the settings file, and add the not-saved notice
 * when the write fails. EndProgram and Restart end the process after their announcement or reply.
 * Every other command answers kGoOn, so the dispatcher keeps testing later rows.
 */
#include "chat/information.h"

#include "aolwin/system_report.h"
#include "platform/ini_file.h"

namespace jelt::chat {

namespace {

// Opens the lines about the user's handle.
constexpr std::string_view kBanner = " je<u>l</u>t mp³·² <font color=#98ccff>";

}  // namespace

Flow Information::EndProgram(const CommandLine&) {
  // The inactive status goes out first, because nothing after End runs.
  shell_.AnnounceStatus(kInactiveState);
  process_.End();
}

Flow Information::TellPlayed(const CommandLine&) {
  replies_.Send(platform::BaseBody(
      {" num. of mp3s played: <font color=#98ccff>", player_.Label17.Caption()}));
  return Flow::kGoOn;
}

Flow Information::TellTime(const CommandLine&) {
  replies_.Send(platform::BaseBody({" time: <font color=#98ccff>", clock_.TimeText()}));
  return Flow::kGoOn;
}

Flow Information::TellDate(const CommandLine&) {
  replies_.Send(platform::BaseBody({" date: <font color=#98ccff>", clock_.DateText()}));
  return Flow::kGoOn;
}

Flow Information::TellUptime(const CommandLine&) {
  aolwin::LastBootReply(system_, replies_);
  return Flow::kGoOn;
}

Flow Information::Advertise(const CommandLine&) {
  shell_.AnnounceStatus(kActiveState);
  return Flow::kGoOn;
}

Flow Information::SetUser(const CommandLine& line) {
  std::string& handle = shell_.UserHandle;
  handle = std::string(line.arg);
  // The reply reads the handle back from Text4 rather than from the stored string.
  player_.Text4.SetText(handle);
  const bool saved =
      platform::WriteIniValue(files_, "Handle", "handle", handle, shell_.SettingsPath());
  replies_.Send(
      platform::BaseBody({kBanner, "-<font color=#aabbcc> user is now <font color=#98ccff>",
                          player_.Text4.Text(), saved ? "" : platform::kNotSaved}));
  return Flow::kGoOn;
}

Flow Information::TellUser(const CommandLine&) {
  // Refreshes Text4 from the stored handle, so the field and the reply agree with it.
  player_.Text4.SetText(shell_.UserHandle);
  replies_.Send(platform::BaseBody(
      {kBanner, "-<font color=#aabbcc> user is <font color=#98ccff>", player_.Text4.Text()}));
  return Flow::kGoOn;
}

Flow Information::SetAscii(const CommandLine& line) {
  decoration_.SetCaption(std::string(line.arg));
  const bool saved = platform::WriteIniValue(files_, "Settings", "ascii", decoration_.Caption(),
                                             shell_.SettingsPath());
  replies_.Send(platform::BaseBody({" ascii set to <font color=#98ccff>", decoration_.Caption(),
                                    saved ? "" : platform::kNotSaved}));
  return Flow::kGoOn;
}

// An empty played counter is shown, and from then on kept, as "0".
Flow Information::TellStats(const CommandLine&) {
  player::Player& p = player_;
  replies_.Send(platform::BaseBody(
      {" num. of mp3s <font color=#98ccff> ", std::to_string(p.File1.ListCount()),
       " - <font color=#aabbcc>dir is <font color=#98ccff>", p.txtdir.Text()}));
  // Splits the stats into two replies sent 0.4 seconds apart.
  platform::WaitSeconds(loop_, 0.4);
  const std::string_view ar = p.modes.IsSelected(player::kRandom) ? "on" : "off";
  const std::string_view cont = p.modes.IsSelected(player::kContinuous) ? "on" : "off";
  if (p.Label17.Caption().empty()) p.Label17.SetCaption("0");
  replies_.Send(platform::BaseBody({" auto ran. is <font color=#98ccff> ", ar,
                                    " - <font color=#aabbcc>cont. is <font color=#98ccff>", cont,
                                    " - <font color=#aabbcc>mp3s played: <font color=#98ccff>",
                                    p.Label17.Caption()}));
  return Flow::kGoOn;
}

Flow Information::Restart(const CommandLine&) {
  replies_.Send(platform::BaseBody({" restarting mp3 player"}));
  // The restart line gets 0.7 seconds on the loop before the copy starts and this process ends.
  platform::WaitSeconds(loop_, 0.7);
  process_.StartCopy();  // a copy that fails to start still ends this one
  process_.End();
}

}  // namespace jelt::chat
