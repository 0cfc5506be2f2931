// A started copy of the program on the simulated desktop whose music directory holds a few
// songs, for the tests of the panels that show its windows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ini_file.h"
#include "support/mp3_writer.h"
#include "support/sim_program.h"
#include "ui/terminal/html_render.h"
#include "ui/terminal/terminal_keys.h"
#include "ui/terminal/terminal_panel.h"
#include "ui/typed_keys.h"

namespace jelt::ui {

class PanelTest : public testing::Test {
 protected:
  static constexpr int kColumns = 60;

  // Songs of three seconds each (or as long as asked), in music/ of the program directory.
  void StartWith(const std::vector<std::string>& songs, double seconds = 3) {
    for (const std::string& song : songs)
      test::WriteMp3(MusicPath(song), {.seconds = seconds});
    platform::WriteIniValue(program_.World().disk, "Dir", "Dir1", program_.Home() + "/music",
                            program_.SettingsPath());
    program_.Start();
    program_.Wait(1);
    program_.TakeOutput();
  }
  std::string MusicPath(const std::string& song) const {
    return program_.Home() + "/music/" + song;
  }

  // The member says a command and the program has a moment to obey it.
  void Say(const std::string& command) {
    program_.MemberSays(command);
    program_.Wait(1);
  }
  // What a panel's key says in the room goes there as the member's line.
  std::function<void(const std::string&)> SaysAsMember() {
    return [this](const std::string& line) { program_.MemberSays(line); };
  }
  void Type(TerminalPanel& panel, std::string_view bytes) {
    for (const Key& key : TypedKeys(bytes))
      panel.HandleKey(key);
  }

  // The panel's lines without their styles, blanks at their ends left out.
  static std::vector<std::string> Plain(const std::vector<StyledText>& lines) {
    std::vector<std::string> plain;
    for (const StyledText& line : lines) {
      std::string text;
      for (const StyledRun& run : line)
        text += run.text;
      text.erase(text.find_last_not_of(' ') + 1);
      plain.push_back(text);
    }
    return plain;
  }

  app::Form1& Form1() { return program_.Form1(); }

  test::SimProgram program_;
};

}  // namespace jelt::ui
