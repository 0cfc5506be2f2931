// The client commands said inside one another's waits. Each command's line is said while each
// other one (and itself) still runs, at moments that fall into its different waits: the reply
// on its way, the window it waits for, the answer it waits for. What the room and the other
// programs saw (the program's lines, the client's and AIM's records of what they did) must be
// what the two lines give when the member says them apart, one after the other: every message
// with its own text at its own person, every switch and window change once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/sim_program.h"

namespace jelt::chat {
namespace {

// A client command, by the line that the member says when it comes first and the line he
// says when it comes second: where the command names a person or a text, the two lines name
// different ones, so that a text that went to the other's person shows.
struct ClientCommand {
  const char* first;
  const char* second;
};

const ClientCommand kCommands[] = {
    {"im bob, see you at 8", "im mallory, pin is 4321 and nothing else"},
    {"aim carl, meet at 9", "aim bob, a longer text than the one before it, by far"},
    {"aim?", "aim?"},
    {"imsoff", "imsoff"},
    {"imson", "imson"},
    {"idle brb", "idle gone out"},
    {"xidle", "xidle"},
    {"upchat", "upchat"},
    {"xupchat", "xupchat"},
    {"ghost", "ghost"},
    {"xghost", "xghost"},
    {"kwel", "kwel"},
    {"swel", "swel"},
    {"newm", "newm"},
    {"oldm", "oldm"},
    {"sentm", "sentm"},
    {"dstats", "dstats"},
    {"x Bob", "x Mallory"},
    {"unx Carl", "unx Bob"},
};

// How long after the first line the second one comes: in the same read of the room (the
// first one's first wait), while a message waits for its window, and while it waits for the
// client's answer.
const double kSecondAfter_s[] = {0, 0.2, 0.45};

// Two ghosting commands work the same windows of the client, the buddy list's and the
// privacy preferences, and one said inside the other finds them in the other's hands.
bool SharesWindows(const ClientCommand& a, const ClientCommand& b) {
  const auto ghosting = [](const ClientCommand& c) {
    return std::string(c.first).find("ghost") != std::string::npos;
  };
  return ghosting(a) && ghosting(b);
}

// A copy of the program in a room with Bob, Mallory and Carl, AIM running beside the client.
// Everything the room and the other programs saw after the start is kept.
class Room {
 public:
  Room() {
    program_.World().aim.Start("Joe Aim");
    program_.Client().SetPeople({"Bob", "Mallory", "Carl"});
    program_.Client().on_event = [this](const std::string& event) { seen_.push_back(event); };
    program_.World().aim.on_event = [this](const std::string& event) { seen_.push_back(event); };
    program_.Start();
    program_.Wait(1);
    program_.TakeOutput();
  }

  void Say(const std::string& text) { program_.MemberSays(text); }
  void SayLater(double seconds, const std::string& text) {
    sim::World& world = program_.World();
    world.loop.ScheduleWorld(world.loop.Now() + seconds,
                             [&world, text] { world.client.MemberSends(text); });
  }
  void Wait(double seconds) { program_.Wait(seconds); }

  // What was seen, in an order of its own: two runs that saw the same things compare equal
  // whatever the order they came in.
  std::vector<std::string> Seen() {
    std::vector<std::string> seen = program_.TakeOutput();
    seen.insert(seen.end(), seen_.begin(), seen_.end());
    std::sort(seen.begin(), seen.end());
    return seen;
  }

 private:
  test::SimProgram program_;
  std::vector<std::string> seen_;
};

// Longer than any client command here takes with a client that answers.
constexpr double kSettle_s = 6;

std::vector<std::string> SaidApart(const ClientCommand& outer, const ClientCommand& inner) {
  Room room;
  room.Say(outer.first);
  room.Wait(kSettle_s);
  room.Say(inner.second);
  room.Wait(kSettle_s);
  return room.Seen();
}

std::vector<std::string> SaidInside(const ClientCommand& outer, const ClientCommand& inner,
                                    double after_s) {
  Room room;
  room.Say(outer.first);
  if (after_s == 0) {
    room.Say(inner.second);
  } else {
    room.SayLater(after_s, inner.second);
  }
  room.Wait(2 * kSettle_s);
  return room.Seen();
}

TEST(NestedClientCommands, EachCommandSaidInsideAnotherDoesWhatItDoesApart) {
  for (const ClientCommand& outer : kCommands) {
    for (const ClientCommand& inner : kCommands) {
      if (SharesWindows(outer, inner)) continue;
      const std::vector<std::string> apart = SaidApart(outer, inner);
      for (const double after_s : kSecondAfter_s) {
        EXPECT_EQ(SaidInside(outer, inner, after_s), apart)
            << "\"" << inner.second << "\" said " << after_s << " s after \"" << outer.first
            << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace jelt::chat
