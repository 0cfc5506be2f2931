// Each row's action ends the dispatch, or goes on, only as its row's `ends` says: a kNever
// row's action always goes on, a kAlways row's always ends, a kProgramEnds row's never
// returns. Every row's line runs in each of the states that send the actions down their
// different paths, on a copy of the program of its own, and the dispatcher's trace tells
// the flow of every action that ran.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "chat/command_table.h"
#include "chat/interpreter.h"
#include "id3tag/id3_tags.h"
#include "posix/posix_files.h"
#include "room_lines/row_lines.h"
#include "support/mp3_writer.h"
#include "support/sim_program.h"
#include "support/temp_dir.h"

namespace jelt::chat {
namespace {

// What the member said before the line, through the room, to bring the program into a state,
// whether the client shows a download going on, and a room that the client keeps full.
struct State {
  const char* name;
  bool songs;
  std::vector<std::string> said;
  bool downloading = false;
  const char* full_room = nullptr;
};

const State kStates[] = {
    {"no songs", false, {}},
    {"songs, nothing playing", true, {}},
    {"playing", true, {"p 2"}},
    {"paused", true, {"p 2", "pause"}},
    {"muted", true, {"p 2", "mute"}},
    {"repeating", true, {"p 2", "repon"}},
    {"a pending choice", true, {"p o"}},  // "one" and "two"
    {"a pending choice in the window", true, {"p o", "view"}},
    {"a download going on", true, {}, true},
    {"busting going on", true, {"bust packed"}, false, "packed"},
};

using Handler = void (Interpreter::*)(const std::string&, const std::string&);

struct Line {
  Handler handler;
  std::string text;
};

// The line of every row of the command table that has an action, and lines for the rows of
// the two pick tables: a result's number, a number of no result, and the words.
std::vector<Line> AllLines() {
  std::vector<Line> lines;
  for (const room_lines::LineCase& row : room_lines::RowLines()) {
    if (CommandTable()[row.hits.front().row - 1].action != nullptr)
      lines.push_back({&Interpreter::Chat1_ChatMsg, row.text});
  }
  for (const char* text : {"p 1", "p 9", "cancel", "view", "scroll"})
    lines.push_back({&Interpreter::Chat2_ChatMsg, text});
  for (const char* text : {"p 1", "p 9", "cancel"})
    lines.push_back({&Interpreter::Chat3_ChatMsg, text});
  return lines;
}

// A row a line passed, and what its action answered; none when it did not return.
struct Ran {
  const Command* row;
  std::optional<Flow> flow;
};

// Three songs, each with an ID3 tag that names an artist; a room copies them.
class Songs {
 public:
  Songs() {
    posix::PosixFiles disk;
    id3tag::Id3Tags tags(disk);
    for (const char* song : {"one.mp3", "two.mp3", "three.mp3"}) {
      test::WriteMp3(dir_ / song, test::Mp3Spec{.seconds = 30, .kbps = 32});
      tags.SetTagArtist(dir_ / song, "The Band");
    }
  }
  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  test::TempDir dir_;
};

class Room {
 public:
  Room(const State& state, const Songs& songs) {
    if (state.songs) {
      const std::string music = program_.Home() + "/music";
      std::filesystem::copy(songs.Path(), music);
      std::ofstream(program_.SettingsPath())
          << "[Dir]\nDir1=" << music << "\n[Handle]\nhandle=Joe\n";
    }
    program_.Start();
    if (state.downloading) program_.Client().OpenDownload("one.mp3", "File Transfer - 4%", "1 min");
    if (state.full_room != nullptr) program_.Client().SetRoomFull(state.full_room, 1000000);
    for (const std::string& text : state.said) {
      program_.MemberSays(text);
      program_.Wait(3);
    }
  }

  // The rows with an action that the line passed, with their flows.
  std::vector<Ran> Say(const Line& line) {
    std::vector<Ran> ran;
    Interpreter& interpreter = program_.Form1().interpreter;
    interpreter.on_command = [&ran](const Command& command, std::string_view) {
      if (command.action != nullptr) ran.push_back({&command, std::nullopt});
    };
    interpreter.on_flow = [&ran](const Command& command, Flow flow) {
      for (auto it = ran.rbegin(); it != ran.rend(); ++it) {
        if (it->row == &command && !it->flow) {
          it->flow = flow;
          break;
        }
      }
    };
    const std::string& member = program_.Client().Member();
    program_.Session().Run([&] { (interpreter.*line.handler)(member, line.text); });
    if (program_.Session().ProgramRunning()) {
      program_.Form1().interpreter.on_command = nullptr;
      program_.Form1().interpreter.on_flow = nullptr;
    }
    return ran;
  }

 private:
  test::SimProgram program_;
};

bool Allows(Ends ends, std::optional<Flow> flow) {
  switch (ends) {
    case Ends::kNever:
      return flow == Flow::kGoOn;
    case Ends::kSometimes:
      return flow.has_value();
    case Ends::kAlways:
      return flow == Flow::kEnd;
    case Ends::kProgramEnds:
      return !flow.has_value();
  }
  return false;
}

const char* NameOf(std::optional<Flow> flow) {
  if (!flow) return "did not return";
  return *flow == Flow::kEnd ? "ended the dispatch" : "went on";
}

TEST(CommandFlow, EachActionEndsTheDispatchOnlyAsItsRowSays) {
  const Songs songs;
  for (const State& state : kStates) {
    for (const Line& line : AllLines()) {
      Room room(state, songs);
      const std::vector<Ran> ran_rows = room.Say(line);
      EXPECT_FALSE(ran_rows.empty()) << "line \"" << line.text << "\", " << state.name;
      for (const Ran& ran : ran_rows) {
        EXPECT_TRUE(Allows(ran.row->ends, ran.flow))
            << "row \"" << ran.row->pattern << "\" " << NameOf(ran.flow) << " (line \"" << line.text
            << "\", " << state.name << ")";
      }
    }
  }
}

}  // namespace
}  // namespace jelt::chat
