/*
 * Adapts a sim::World to the terminal's TerminalWorld interface. Questions about the member and
 * the room, and the member's speech, go straight to the world's simulated client. MakeHost builds
 * a world::Session from the world's own parts plus the host's ports. Watch wires the terminal's
 * watchers into the client, the AIM side and the session's events.
 */
#include "jelt_world.h"

#include <utility>

#include "platform/text.h"

namespace jelt::terminal {

JeltWorld::JeltWorld(sim::World& world, HostPorts ports)
    : world_(world), ports_(std::move(ports)), system_(ports_.system, world.system) {}

JeltWorld::~JeltWorld() {
  CloseHost();
}

platform::EventLoop::TaskId JeltWorld::PostOutside(platform::EventLoop::Task task) {
  // Schedules the task at the loop's current time, among the world's other events.
  return world_.loop.ScheduleWorld(world_.loop.Now(), std::move(task));
}

app::ProgramHost& JeltWorld::MakeHost(platform::UiHost& ui) {
  // Assigning a new session destroys any earlier one.
  session_ = std::make_unique<world::Session>(
      world_, app::Ports{.windows = world_.desktop,
                         .loop = world_.loop,
                         .clock = world_.clock,
                         .profile = ports_.profile,
                         .system = system_,
                         .sound = ports_.sound,
                         .ui = ui,
                         .process = world_.process,
                         .random = world_.random,
                         .files = ports_.files,
                         .make_media_engine = ports_.make_media_engine});
  // Reads watchers_ when each event fires, so a later Watch takes effect; an empty watcher is
  // skipped.
  session_->on_event = [this](const std::string& event) {
    if (watchers_.program_event) watchers_.program_event(event);
  };
  return *session_;
}

void JeltWorld::CloseHost() {
  session_.reset();
}

void JeltWorld::Watch(Watchers watchers) {
  watchers_ = std::move(watchers);
  // These callbacks are copied, so only a later Watch replaces them.
  world_.client.on_transcript_line = watchers_.room_line;
  world_.client.on_message_box = watchers_.client_box;
  world_.client.on_event = watchers_.client_event;
  world_.aim.on_event = watchers_.aim_event;
}

std::string JeltWorld::Member() const {
  return world_.client.Member();
}

bool JeltWorld::SignedOn() const {
  return world_.client.SignedOn();
}

bool JeltWorld::InRoom() const {
  // A room handle of 0 means no chat room is open.
  return world_.client.ChatRoom() != 0;
}

// Gives, for example, "Bob signed off", "Bob in no room", or "Bob in " followed by the room
// window's caption converted from Cp1252 to UTF-8.
std::string JeltWorld::WhoAndWhere() const {
  const std::string& member = world_.client.Member();
  if (!world_.client.SignedOn()) return member + " signed off";
  const platform::Hwnd room = world_.client.ChatRoom();
  if (room == 0) return member + " in no room";
  return member + " in " + platform::Cp1252ToUtf8(world_.desktop.CaptionOf(room));
}

void JeltWorld::SetPeople(const std::vector<std::string>& people) {
  world_.client.SetPeople(people);
}

void JeltWorld::Say(const std::string& name, const std::string& text) {
  world_.client.Say(name, text);
}

void JeltWorld::MemberSends(const std::string& line) {
  world_.client.MemberSends(line);
}

}  // namespace jelt::terminal
