// The information and settings commands: status lines, counts, time and date, uptime, the
// user's handle, the reply decoration, ending and restarting the program.
#pragma once

#include "chat/command.h"
#include "chat/shell.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/reply_style.h"
#include "platform/system_info.h"
#include "player/player.h"

namespace jelt::chat {

class Information {
 public:
  Information(player::Player& player, platform::Replies& replies, platform::EventLoop& loop,
              Shell& shell, platform::Files& files, platform::Label& decoration,
              platform::Clock& clock, platform::SystemInfo& system, platform::Process& process)
      : player_(player),
        replies_(replies),
        loop_(loop),
        shell_(shell),
        files_(files),
        decoration_(decoration),
        clock_(clock),
        system_(system),
        process_(process) {}

  [[noreturn]] Flow EndProgram(const CommandLine& line);
  Flow TellPlayed(const CommandLine& line);
  Flow TellTime(const CommandLine& line);
  Flow TellDate(const CommandLine& line);
  Flow TellUptime(const CommandLine& line);
  Flow Advertise(const CommandLine& line);
  Flow SetUser(const CommandLine& line);
  Flow TellUser(const CommandLine& line);
  Flow SetAscii(const CommandLine& line);
  [[noreturn]] Flow Restart(const CommandLine& line);
  Flow TellStats(const CommandLine& line);

 private:
  player::Player& player_;
  platform::Replies& replies_;
  platform::EventLoop& loop_;
  Shell& shell_;
  platform::Files& files_;       // where the settings file is written
  platform::Label& decoration_;  // the main window's Label24
  platform::Clock& clock_;
  platform::SystemInfo& system_;
  platform::Process& process_;
};

}  // namespace jelt::chat
