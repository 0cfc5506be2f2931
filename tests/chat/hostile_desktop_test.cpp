// A desktop that tries to fool the program. For each window the program looks for, another
// program shows a window of the same class and caption (holding the same controls where it
// can be put among the client's own windows), or the member is in a room named with that
// caption; the member's command still does what it does on a plain desktop, and no window of
// the other program is touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ini_file.h"
#include "support/mp3_writer.h"
#include "support/sim_program.h"

namespace jelt::chat {
namespace {

using platform::Hwnd;

struct Row {
  const char* what;
  // Sets the desktop up before the member speaks.
  std::function<void(test::SimProgram&)> set_up;
  std::vector<std::string> said;
  // What the room and the desktop must show, and must not, each a part of one output line.
  std::vector<std::string> shown;
  std::vector<std::string> not_shown = {};
  // Who speaks: the member, unless another person is named.
  const char* speaker = nullptr;
};

const std::vector<std::string> kRoomControls = {"RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon",
                                                "_AOL_Static"};
const std::vector<std::string> kWelcomeControls = {"_AOL_Image", "_AOL_Icon", "_AOL_Static"};
const std::vector<std::string> kSendImControls = {
    "_AOL_Static", "_AOL_Edit", "RICHCNTL",  "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon",
    "_AOL_Icon",   "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon"};
const std::vector<std::string> kBuddyListControls = {
    "_AOL_Listbox", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon"};

// A window of the other program among the client's windows, on top of them.
std::function<void(test::SimProgram&)> InClient(std::string caption,
                                                std::vector<std::string> controls,
                                                std::vector<std::string> texts = {}) {
  return [=](test::SimProgram& program) {
    program.World().other.OpenWindow("AOL Child", caption, controls, program.Client().MdiClient(),
                                     texts);
  };
}

std::function<void(test::SimProgram&)> Dialog(std::string caption) {
  return [=](test::SimProgram& program) { program.World().other.ShowDialog(caption); };
}

std::function<void(test::SimProgram&)> Room(std::string name) {
  return [=](test::SimProgram& program) { program.Client().OpenRoom(name, {"Bob", "Mallory"}); };
}

// Several steps, in order.
std::function<void(test::SimProgram&)> Then(
    std::vector<std::function<void(test::SimProgram&)>> steps) {
  return [=](test::SimProgram& program) {
    for (const auto& step : steps)
      step(program);
  };
}

void CloseWelcome(test::SimProgram& program) {
  program.Client().CloseWelcome();
}

void StartAim(test::SimProgram& program) {
  program.World().aim.Start("JoeBloggs");
}

void OpenBuddyList(test::SimProgram& program) {
  program.Client().OpenBuddyList();
}

// The send window of another program comes up as the client is asked for the member's.
void SendWindowWithTheLink(test::SimProgram& program) {
  program.World().loop.ScheduleWorld(program.World().loop.Now() + 0.03, [&program] {
    InClient("Send Instant Message", kSendImControls, {"To:", "Bob"})(program);
  });
}

const char* const kTime = " time: ";
const char* const kImSent = "[im] Bob:  hi";
const char* const kAimSent = "[aim] Bob:  hi";
const char* const kGhosting = "[privacy] saved";

const Row kRows[] = {
    // The welcome window: nobody is the member by another window's caption, and the member is
    // obeyed in a room of any name.
    {"another program's welcome window",
     Then({CloseWelcome, InClient("Welcome, Mallory!", kWelcomeControls)}),
     {"delmp3", "time?"},
     {},
     {" deleted", kTime},
     "Mallory"},
    {"a room named like the welcome window",
     Then({Room("Welcome, Mallory!"), CloseWelcome}),
     {"delmp3", "time?"},
     {},
     {" deleted", kTime},
     "Mallory"},
    {"the member in a room named like the welcome window",
     Room("Welcome, all"),
     {"time?", "kwel"},
     {kTime, "[window] Welcome, JoeBloggs! hidden"},
     {"[window] Welcome, all"}},
    // The room: the member's reply goes to the client's room.
    {"another program's room", InClient("Lobby 12", kRoomControls), {"time?"}, {kTime}},
    // The send window and the client's answers.
    {"another program's send window", SendWindowWithTheLink, {"im bob, hi"}, {kImSent}},
    {"a room named like the send window", Room("Send Instant Message"), {"im bob, hi"}, {kImSent}},
    {"another program's dialog", Dialog("America Online"), {"im bob, hi"}, {kImSent}, {"im not"}},
    {"a room named like the client's dialog", Room("America Online"), {"im bob, hi"}, {kImSent}},
    {"another program's dialog, messages off", Dialog("America Online"), {"imsoff"}, {"[ims] off"}},
    // AIM's windows: its buddy list, message window and notice.
    {"another program's AIM windows",
     Then({StartAim,
           [](test::SimProgram& program) {
             program.World().other.OpenWindow("_Oscar_BuddyListWin", "Mallory's Buddy List", {});
             program.World().other.OpenWindow("AIM_IMessage", "Bob - Instant Message", {});
           }}),
     {"aim bob, hi", "aim?"},
     {kAimSent, "aim sn is: <font color=#98ccff>JoeBloggs"},
     {"aim not", ">Mallory"}},
    {"another program's AIM notice",
     Then({StartAim, Dialog("Information")}),
     {"aim bob, hi"},
     {kAimSent},
     {"aim not"}},
    {"a room named like AIM's message window",
     Then({StartAim, Room("Bob - Instant Message")}),
     {"aim bob, hi"},
     {kAimSent}},
    {"a room named like AIM's notice",
     Then({StartAim, Room("Information")}),
     {"aim bob, hi"},
     {kAimSent}},
    // The way to the privacy preferences.
    {"another program's buddy list",
     Then({OpenBuddyList, InClient("Buddy List Window", kBuddyListControls)}),
     {"ghost"},
     {kGhosting}},
    {"a room named like the buddy list",
     Then({OpenBuddyList, Room("Buddy List Window")}),
     {"ghost"},
     {kGhosting}},
    {"another program's setup window",
     Then({OpenBuddyList, InClient("JoeBloggs's Buddy Lists", kBuddyListControls)}),
     {"ghost"},
     {kGhosting}},
    {"a room named like the setup window",
     Then({OpenBuddyList, Room("JoeBloggs's Buddy Lists")}),
     {"ghost"},
     {kGhosting}},
    {"another program's privacy preferences",
     Then({OpenBuddyList,
           InClient("Privacy Preferences", std::vector<std::string>(16, "_AOL_Checkbox"))}),
     {"ghost"},
     {kGhosting}},
    {"a room named like the privacy preferences",
     Then({OpenBuddyList, Room("Privacy Preferences")}),
     {"ghost"},
     {kGhosting}},
    // The upload and download windows.
    {"another program's upload window",
     [](test::SimProgram& program) {
       program.World().other.OpenWindow("_AOL_Modal", "File Transfer",
                                        {"_AOL_Static", "_AOL_Gauge"}, 0,
                                        {"Now Uploading song.mp3"});
     },
     {"upchat"},
     {"must be upping something"},
     {"[window]"}},
    {"a room named like the upload window",
     Room("Now Uploading song.mp3"),
     {"upchat"},
     {"must be upping something"}},
    {"another program's download window",
     InClient("File Transfer - 42%", {"_AOL_Gauge", "_AOL_Static", "_AOL_Static"},
              {"", "Now Downloading song.mp3", "About 2 minutes remaining."}),
     {"dstats"},
     {"not downloading"}},
    {"a room named like the download window",
     Room("File Transfer - 42%"),
     {"dstats"},
     {"not downloading"}},
};

bool Shows(const std::vector<std::string>& output, const std::string& part) {
  for (const std::string& line : output) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(HostileDesktopTest, WindowsAndRoomsThatOnlyReadLikeTheProgramsNeitherActNorAreActedOn) {
  for (const Row& row : kRows) {
    test::SimProgram program;
    const std::string music = program.Home() + "/music";
    test::WriteMp3(music + "/a.mp3", test::Mp3Spec{.seconds = 600});
    platform::WriteIniValue(program.World().disk, "Dir", "Dir1", music, program.SettingsPath());
    program.Start();
    std::vector<std::string> events;
    const auto keep = [&events](const std::string& event) { events.push_back(event); };
    program.Client().on_event = keep;
    program.World().aim.on_event = keep;
    program.Client().SetPeople({"Bob", "Mallory"});
    program.MemberSays("p 1");
    program.Wait(2);
    row.set_up(program);
    program.Wait(1);
    program.TakeOutput();
    events.clear();
    for (const std::string& line : row.said) {
      if (row.speaker == nullptr) {
        program.MemberSays(line);
      } else {
        program.Client().Say(row.speaker, line);
      }
      program.Wait(12);
    }
    std::vector<std::string> output = program.TakeOutput();
    output.insert(output.end(), events.begin(), events.end());
    EXPECT_TRUE(std::filesystem::exists(music + "/a.mp3")) << row.what;
    for (const std::string& part : row.shown)
      EXPECT_TRUE(Shows(output, part)) << row.what << ": " << part;
    for (const std::string& part : row.not_shown)
      EXPECT_FALSE(Shows(output, part)) << row.what << ": " << part;
    for (const std::string& touch :
         program.World().other.TouchesBy(program.World().program_process))
      ADD_FAILURE() << row.what << ": the program touched " << touch;
  }
}

}  // namespace
}  // namespace jelt::chat
