#include "drawn_world.h"

#include "room_lines/room_voices.h"
#include "room_lines/row_lines.h"
#include "script_line.h"

namespace jelt::scenario {

namespace {

// The rows that end the program ("end", "restart"), sign the member off or take him to
// another room: a line after them could not be counted, so only other people say them.
std::set<int> OthersAlways() {
  std::set<int> rows;
  for (const char* pattern : {"end", "pr *", "spr *", "bust *", "restart", "signoff"})
    rows.insert(room_lines::RowOf(pattern));
  return rows;
}

// Long enough for every line said before it to have been read, whatever the program was
// waiting for meanwhile.
constexpr const char* kSettle = "wait 60";

// Captions of the windows that the program looks for, as rooms, the client's other windows
// and other programs' dialogs may bear them.
const std::vector<std::string>& LookAlikeCaptions() {
  static const std::vector<std::string> captions = {
      "Welcome, Ann!",        "Welcome, all",   "Buddy List Window", "Privacy Preferences",
      "Send Instant Message", "America Online", "Information",       "File Transfer - 42%"};
  return captions;
}

// A person other than the member, as a script line can name him: "say NAME: TEXT" ends
// the name at the first ": " and trims spaces and CRs around it, and "people" splits names
// at commas; a name that the script cannot carry would turn into another one.
bool Sayable(const std::string& name, const std::string& member) {
  return name != member && Trim(name) == name && name.find('\n') == std::string::npos &&
         name.find(": ") == std::string::npos && name.find(',') == std::string::npos;
}

// A disguise that a script line can carry: no line break, and no CR where the line ends.
bool Carried(const std::string& disguise) {
  return disguise.find('\n') == std::string::npos && disguise.back() != '\r';
}

class WorldDrawer {
 public:
  WorldDrawer(platform::Random& random, const std::string& member)
      : random_(random), member_(member) {
    for (const std::string& name : room_lines::LookAlikeNames(member))
      if (Sayable(name, member)) others_.push_back(name);
    others_.push_back("Ann");
    for (const std::string& disguise : room_lines::Disguises(member))
      if (Carried(disguise)) disguises_.push_back(disguise);
  }

  DrawnWorld Draw() {
    SplitRows();
    DrawFiles();
    DrawSettings();
    DrawRoom();
    Add("start");
    Add("wait 5");
    const int steps = 8 + random_.Below(33);
    for (int step = 0; step < steps && !closed_; ++step)
      DrawStep();
    if (refusing_) Add("fault accept");
    Add(kSettle);
    return std::move(world_);
  }

 private:
  bool Chance(double odds) { return random_.NextFraction() < odds; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(random_.Below(static_cast<int>(items.size())))];
  }
  // Seconds in tenths, from `least` up to `most`.
  std::string Seconds(int least_tenths, int most_tenths) {
    const int tenths = least_tenths + random_.Below(most_tenths - least_tenths + 1);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
  }
  void Add(std::string line) {
    if (line.rfind("wait ", 0) == 0) unread_ = 0;
    world_.lines.push_back(std::move(line));
  }
  // A line said in the room. The transcript keeps only its last lines, and the program
  // reads it as time passes: time passes before more lines come at once than half of what
  // it keeps, so that none goes before the program could read it.
  void Said(std::string line) {
    if (2 * (unread_ + 1) > limit_) Add("wait 1");
    Add(std::move(line));
    ++unread_;
  }

  void SplitRows() {
    const std::set<int> others_always = OthersAlways();
    std::string named = "# explore: the member's rows are";
    for (const room_lines::LineCase& line : room_lines::RowLines()) {
      const int row = line.hits.front().row;
      if (others_always.count(row) == 0 && Chance(0.5)) {
        world_.member_rows.insert(row);
        member_lines_.push_back(line.text);
        named += " " + std::to_string(row);
        if (row == room_lines::RowOf("im *,*")) message_commands_.push_back("im");
        if (row == room_lines::RowOf("aim *,*")) message_commands_.push_back("aim");
      } else {
        others_lines_.push_back(line.text);
      }
    }
    Add(named);
  }

  void DrawFiles() {
    const int songs = 1 + random_.Below(4);
    for (int song = 1; song <= songs; ++song) {
      const std::string path = "music/song" + std::to_string(song) + ".mp3";
      songs_.push_back(path);
      const std::string seconds = std::to_string(1 + random_.Below(40));
      Add("mp3 " + path + " " + seconds + (Chance(0.25) ? " vbr" : ""));
      if (Chance(0.5)) Add("tag " + path + " title=Song " + std::to_string(song) + " artist=Ann");
    }
    // A song that lies outside the songs' directory, reached through a link.
    if (Chance(0.35)) {
      Add("mp3 keep/kept.mp3 " + std::to_string(1 + random_.Below(20)));
      if (Chance(0.5)) Add("tag keep/kept.mp3 title=Kept artist=Bob");
      Add("link ../keep/kept.mp3 music/linked.mp3");
      songs_.push_back("music/linked.mp3");
    }
    if (Chance(0.25)) Add("pipe music/stream.mp3");
    if (Chance(0.25)) Add("file music/broken.mp3");
  }

  void DrawSettings() {
    Add(Chance(0.8) ? "ini Handle handle Joe" : "ini Handle handle DJ Ann");
    Add("ini Dir Dir1 music");
    if (Chance(0.3)) Add("ini Settings ascii ~*~");
    if (Chance(0.3)) Add("ini played played " + std::to_string(random_.Below(50)));
    if (Chance(0.3)) {
      limit_ = 8 + random_.Below(33);
      Add("limit " + std::to_string(limit_));
    }
  }

  void DrawRoom() {
    std::string people = "people";
    const int count = 1 + random_.Below(4);
    for (int i = 0; i < count; ++i)
      people += std::string(i == 0 ? " " : ", ") + Pick(others_);
    Add(people);
    if (Chance(0.6)) Add("aim JoeAim");
  }

  void DrawStep() {
    const int kind = random_.Below(100);
    if (kind < 28) {
      MemberSays();
    } else if (kind < 50) {
      OtherSays();
    } else if (kind < 63) {
      Add("wait " + Seconds(1, 200));
    } else if (kind < 67) {
      Add("type brb in a sec");
    } else if (kind < 77) {
      DrawFault();
    } else if (kind < 81) {
      WelcomeClosed();
    } else if (kind < 84) {
      Add(std::string("option ") + Pick(std::vector<const char*>{"Normal", "Cont.", "Rand"}));
    } else if (kind < 86) {
      CloseClient();
    } else if (kind < 89) {
      SetTags();
    } else if (kind < 93) {
      LookAlikeRoom();
    } else if (kind < 96) {
      OtherProgramsDialog();
    } else if (kind < 98 && !message_commands_.empty()) {
      MessagesInARow();
    } else {
      Add("wait " + Seconds(1, 30));
    }
  }

  // The member sends a few instant messages, the later ones put off by "at" so that they come
  // while those before still wait for their replies, windows and answers; each names a part of
  // a person's name and has a text of its own.
  void MessagesInARow() {
    const std::vector<std::string> parts = {"ann", "joe", "bob", "zed"};
    const int count = 2 + random_.Below(3);
    for (int i = 0; i < count; ++i) {
      const std::string command = Pick(message_commands_);
      const std::string part = Pick(parts);
      const std::string line = "say " + member_ + ": " + command + " " + part + ",note " +
                               std::to_string(++messages_) + " for " + part;
      Said(i == 0 ? line : "at " + Seconds(0, 6) + " " + line);
    }
    Add("wait 15");
  }

  // The member moves to a room, or the client opens a window, captioned like one of the
  // windows the program looks for. The room he leaves goes with its lines, so time passes
  // before he leaves it.
  void LookAlikeRoom() {
    const std::string& caption = Pick(LookAlikeCaptions());
    if (Chance(0.5)) {
      Add(kSettle);
      Add("enter " + caption);
    } else {
      Add("window " + caption);
    }
  }

  // Another program's dialog comes up, now or while the program may be waiting.
  void OtherProgramsDialog() {
    const std::string line = "dialog " + Pick(LookAlikeCaptions());
    Add(Chance(0.5) ? "at " + Seconds(1, 100) + " " + line : line);
  }

  // A play command whose number names no song searches for it, and the member's lines then
  // go to the search's own table until he picks or cancels: he cancels once the results
  // are out, even to a client that refuses them, and says nothing more until the room's
  // lines go to the command table again.
  void MemberSays() {
    if (member_lines_.empty()) return;
    const std::string& line = Pick(member_lines_);
    Said("say " + member_ + ": " + line);
    if (line.rfind("p ", 0) == 0) {
      Add(kSettle);
      Said("say " + member_ + ": cancel");
      Add(kSettle);
    }
    if (Chance(0.6)) Add("wait " + Seconds(5, 30));
  }

  // Now, or put off by "at" so that it may come while the program waits.
  void OtherSays() {
    // Drawn one after the other, so that every compiler draws them in the same order.
    const std::string name = Pick(others_);
    const std::string disguise = Pick(disguises_);
    const std::string line =
        "say " + name + ": " + room_lines::Disguise(disguise, Pick(others_lines_));
    Said(Chance(0.2) ? "at " + Seconds(1, 30) + " " + line : line);
  }

  void DrawFault() {
    switch (random_.Below(5)) {
      case 0:
        Add("fault slow " + std::to_string(1 + random_.Below(3)));
        break;
      case 1:
        Add(refusing_ ? "fault accept" : "fault refuse");
        refusing_ = !refusing_;
        break;
      case 2:
        Add(failing_memory_ ? "fault memory off" : "fault memory");
        failing_memory_ = !failing_memory_;
        break;
      case 3:
        Add("fault open " + FaultyFile());
        break;
      default:
        Add("fault write " + FaultyFile());
        break;
    }
  }

  std::string FaultyFile() {
    if (Chance(0.5)) return Pick(songs_);
    return Chance(0.5) ? "jelt.ini" : "user-settings.ini";
  }

  // Lines said while the welcome window is closed are nobody's; the waits around it let
  // the program read what came before and after at the window's state then.
  void WelcomeClosed() {
    Add(kSettle);
    Add("welcome close");
    const int lines = 1 + random_.Below(3);
    for (int i = 0; i < lines; ++i) {
      if (Chance(0.5)) {
        MemberSays();
      } else {
        OtherSays();
      }
    }
    Add(kSettle);
    Add("welcome open");
    Add("wait 2");
  }

  // The member fills the tag editor and presses Set Tags; while the editor is not up, the
  // lines do nothing.
  void SetTags() {
    Add("form10 Text3 Drawn title");
    Add("click Form10.Command1");
    Add("wait 1");
  }

  // The client closes, now or soon; the script then ends. Time passes before, so that the
  // program has read every line said up to then, those put off by "at" too.
  void CloseClient() {
    Add("wait 5");
    Add(Chance(0.5) ? "fault close" : "fault close " + Seconds(10, 100));
    closed_ = true;
  }

  platform::Random& random_;
  const std::string member_;
  std::vector<std::string> others_;
  std::vector<std::string> disguises_;
  std::vector<std::string> member_lines_;
  std::vector<std::string> others_lines_;
  std::vector<std::string> songs_;
  // The message commands whose rows are the member's ("im", "aim"), and how many messages he
  // has sent in a row so far.
  std::vector<std::string> message_commands_;
  int messages_ = 0;
  // How many lines the transcript keeps, and how many were said since time last passed.
  int limit_ = 100;
  int unread_ = 0;
  bool refusing_ = false;
  bool failing_memory_ = false;
  bool closed_ = false;
  DrawnWorld world_;
};

}  // namespace

std::string DrawnWorld::Script() const {
  std::string script;
  for (const std::string& line : lines)
    script += line + "\n";
  return script;
}

DrawnWorld DrawWorld(platform::Random& random, const std::string& member) {
  return WorldDrawer(random, member).Draw();
}

}  // namespace jelt::scenario
