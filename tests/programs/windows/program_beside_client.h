// The program on Windows' own ports beside the client, which runs as a process of its own and
// is in a room with two people in it: the ports and the host the program's tests on Windows
// share, and the ways they run the program's loop and read the room. Songs play silently, on
// the clock; the test starts the program.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/program_host.h"
#include "platform/random.h"
#include "programs/windows/program_process.h"
#include "support/temp_dir.h"
#include "test_ports.h"
#include "ui/win32/win32_ui_host.h"
#include "win32/win32_clock.h"
#include "win32/win32_event_loop.h"
#include "win32/win32_files.h"
#include "win32/win32_media_engine.h"
#include "win32/win32_system_info.h"
#include "win32/win32_window_system.h"

namespace jelt::programs {

class ProgramBesideClient : public ::testing::Test {
 protected:
  // Starts the client, with the member signed on and in the room.
  void SetUp() override {
    ASSERT_TRUE(client_.Start("JoeBloggs"));
    client_.Send({protocol::Kind::kOpenRoom, {"Lobby 12"}});
    client_.Send({protocol::Kind::kSetPeople, {"Bob Smith", "Carl"}});
  }

  // Runs the program's loop until `done` holds or the seconds are up; says which. `done` is
  // asked between the program's events, not inside a wait of the program's.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
    bool timed_out = false;
    const auto id = loop_.ScheduleAt(loop_.Now() + seconds, [&] { timed_out = true; });
    host_.Run([&] { loop_.RunUntil([&] { return timed_out || done(); }); });
    loop_.Cancel(id);
    return !timed_out;
  }

  void RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
  }

  // Until the room's transcript holds a line that ends with `text`.
  bool RunUntilSaid(const std::string& text, double seconds = 10) {
    return RunUntil(
        [&] {
          for (const std::string& line : client_.Ask(protocol::Kind::kAskTranscript)) {
            if (line.ends_with(text)) return true;
          }
          return false;
        },
        seconds);
  }

  // The member's lines and the program's answers, in the order the room got them, without
  // the reply style's markup before the text.
  std::vector<std::string> Room() {
    std::vector<std::string> room;
    for (const std::string& line : client_.Ask(protocol::Kind::kAskTranscript)) {
      const std::size_t markup = line.rfind("face=\"arial narrow\"> ");
      room.push_back(markup == std::string::npos ? line : line.substr(markup + 21));
    }
    return room;
  }

  ClientProcess client_;
  test::TempDir home_;
  win32::Win32EventLoop loop_;
  win32::Win32WindowSystem windows_;
  win32::Win32Clock clock_;
  StartedBefore profile_;
  win32::Win32SystemInfo system_;
  Silence sound_;
  ui::Win32UiHost ui_{loop_};
  ProgramFolder process_{home_.Path().string()};
  platform::Random random_{1};
  win32::Win32Files files_;
  app::ProgramHost host_{
      app::Ports{windows_, loop_, clock_, profile_, system_, sound_, ui_, process_, random_, files_,
                 [this] {
                   return std::make_unique<win32::Win32MediaEngine>(
                       loop_, win32::Win32MediaEngine::Options{
                                  .output = win32::Win32MediaEngine::Output::kSilent});
                 }},
      {.starting_copy = nullptr,
       .take_copy_request = [] { return false; },
       .torn_down = [this] { loop_.DropTasks(); }}};
};

}  // namespace jelt::programs
