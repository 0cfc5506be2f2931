// The program on Windows' own ports with its windows on the screen, beside the client in a
// process of its own, in a room, with four songs in its music directory: what a person sees
// when he starts it (JELT_MUSIC may name another music directory). The test works it as a person
// would, with real mouse and keyboard input (SendInput) at the places of its windows, and runs the
// program's loop meanwhile.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/form1.h"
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

class ProgramOnScreen : public ::testing::Test {
 protected:
  // The songs of the music directory that the fixture makes, in the file list's order.
  static const std::vector<std::string> kSongs;

  // Starts the program and waits until it has announced itself in the room.
  void SetUp() override;

  app::Form1& Form1() { return host_.CurrentProgram()->MainWindow(); }
  // The window that shows the form; null when it has none.
  HWND WindowOf(const platform::Form& form) const { return ui_.WindowOf(form); }

  // Runs the program's loop until `done` holds or the seconds are up; says which.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10);
  void RunFor(double seconds);
  // Until the room's transcript holds a line that ends with `text`.
  bool RunUntilSaid(const std::string& text, double seconds = 10);
  // The room's lines, without the reply style's markup before the text.
  std::vector<std::string> Room();

  // The centre of a control of the form's layout (of a group: the button of its option), on
  // the screen.
  POINT PointOf(const platform::Form& form, std::string_view control, int option = 0);
  // The centre of a list's item, on the screen.
  POINT ItemOf(const platform::Form& form, std::string_view list, int index);
  // A person's mouse at a point of the screen: a press and release of the button, twice for a
  // double click.
  void Click(POINT at, bool right = false, bool twice = false);
  // A press at one point, a move to another, a release there.
  void DragTo(POINT from, POINT to);
  // A person's keys: the text typed into the focused control.
  void Type(const std::string& text);

  // The songs play silently, on the clock.
  static win32::Win32MediaEngine::Output Output() {
    return win32::Win32MediaEngine::Output::kSilent;
  }

  ClientProcess client_;
  test::TempDir home_;
  std::string music_;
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
                       loop_, win32::Win32MediaEngine::Options{.output = Output()});
                 }},
      {.starting_copy = nullptr,
       .take_copy_request = [] { return false; },
       .torn_down = [this] { loop_.DropTasks(); }}};
};

}  // namespace jelt::programs
