// What jelt's terminal needs of the world that the program runs in, without knowing that
// world: the loop, the host of the program's copies, the member and the room he is in, the
// lines people say there, and what the client and AIM do besides. The host that wires a
// world to the terminal implements it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/program_host.h"
#include "platform/event_loop.h"
#include "platform/ui_host.h"

namespace jelt::ui {

class TerminalWorld {
 public:
  // What the world tells the terminal; any of them may be left empty.
  struct Watchers {
    // A line of the room's transcript, as the client shows it.
    std::function<void(const std::string& line)> room_line;
    // The text of a box that the client shows.
    std::function<void(const std::string& text)> client_box;
    // What the client and AIM did besides the room's lines: a message that went, a window the
    // program hid.
    std::function<void(const std::string& event)> client_event;
    std::function<void(const std::string& event)> aim_event;
    // The program's copies: "[exit]", "[restart]", "[reboot]", "[shutdown]".
    std::function<void(const std::string& event)> program_event;
  };

  virtual ~TerminalWorld() = default;

  virtual platform::EventLoop& Loop() = 0;
  // Queues a task of the terminal's own from any thread: it runs on the loop beside the
  // program's events, while the program sleeps too, and is not lost when a copy ends.
  virtual platform::EventLoop::TaskId PostOutside(platform::EventLoop::Task task) = 0;
  // Makes the host of the program's copies, which show their boxes and windows in `ui`;
  // called once. The host lives until CloseHost.
  virtual app::ProgramHost& MakeHost(platform::UiHost& ui) = 0;
  // Tears the copy that runs down and forgets the host.
  virtual void CloseHost() = 0;
  // Starts telling the terminal what happens; empty watchers stop it.
  virtual void Watch(Watchers watchers) = 0;

  // The screen name signed on to the client, or last signed on.
  virtual std::string Member() const = 0;
  virtual bool SignedOn() const = 0;
  virtual bool InRoom() const = 0;
  // The member and where he is, as the top line and the notices say it: "Joe in Lobby 12",
  // "Joe in no room", "Joe signed off".
  virtual std::string WhoAndWhere() const = 0;
  // The people in the room besides the member.
  virtual void SetPeople(const std::vector<std::string>& people) = 0;
  // Someone else says a line in the room.
  virtual void Say(const std::string& name, const std::string& text) = 0;
  // The member types a line into the client's input box and sends it.
  virtual void MemberSends(const std::string& line) = 0;
};

}  // namespace jelt::ui
