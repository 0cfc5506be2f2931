// The proxy between the member's own IRC client and the IRC server: it listens for his
// client (on the loopback address unless told otherwise, and only after the password he set),
// connects onward to the server once his client has registered, and passes every line both
// ways. Its sockets live in the program's one event loop.
//
// The member's commands are the lines his own client sends into a channel: they come through
// his connection, so nobody else can forge them, whatever nick they take. Lines from the
// server are never commands; they are passed on to his client, but for the PRIVMSG and NOTICE
// lines of the people he has chosen not to hear, and a line that cannot be read as a message
// is dropped rather than passed on.
//
// Lines to the server go through one paced queue, the member's own among them, so that the
// server never holds them back or throws him out for flooding; a PONG goes before the rest.
// When the server's connection ends without the member signing off, the proxy tells his
// client, tries again after a pause that doubles up to a minute, registers him again with
// the nick he had and rejoins his channels. When his client goes, the proxy quits the server
// and the session is over.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "irc/channels.h"
#include "irc/flood_pacer.h"
#include "irc/line_connection.h"
#include "irc/line_listener.h"
#include "irc/message.h"
#include "platform/descriptor_watch.h"
#include "platform/event_loop.h"

namespace jelt::irc {

struct ProxySettings {
  Endpoint server;
  std::string listen_address = "127.0.0.1";
  // 0: one the system picks.
  std::uint16_t listen_port = 6667;
  // What the member's client must give with PASS.
  std::string password;
};

// A line the member said into a channel from his own client.
struct MemberLine {
  std::string channel;
  std::string text;
};

class Proxy {
 public:
  static constexpr double kFirstRetry_s = 1.0;
  static constexpr double kLastRetry_s = 60.0;
  // What the proxy calls itself in what it tells the member's client.
  static constexpr std::string_view kName = "jelt-irc";

  // How the proxy queues its own events (the paced sends, the retries): they belong to the
  // world around the program, and go on while the program sleeps and after it ends.
  using Schedule =
      std::function<platform::EventLoop::TaskId(double when, platform::EventLoop::Task task)>;

  Proxy(platform::EventLoop& loop, platform::DescriptorWatch& watch, Schedule schedule,
        ProxySettings settings);
  ~Proxy();
  Proxy(const Proxy&) = delete;
  Proxy& operator=(const Proxy&) = delete;

  // Starts listening; false, with the reason, when it cannot.
  bool Listen(std::string& error);
  std::uint16_t ListenPort() const { return listener_ != nullptr ? listener_->Port() : 0; }

  // The member's channel lines not yet taken, oldest first.
  std::deque<MemberLine>& MemberLines() { return member_lines_; }
  const Channels& GetChannels() const { return channels_; }
  // The member as the server shows him to others: his nick, and his user and host once a
  // line of his own has shown them.
  Source OwnSource() const;
  // Whether the server has welcomed the member on the connection that is open now.
  bool Registered() const { return registered_; }

  // Queues a line for the server; false when there is no connection to the server.
  bool SendToServer(const Message& message);
  // Says a text in a channel as the member: to the server, paced, and to his own client as
  // the server would have shown it to him.
  void Say(const std::string& channel, const std::string& text);
  // A notice from the proxy to the member's client.
  void Tell(std::string_view text);

  // The people whose lines the member's client is not given, by nick.
  void Mute(const std::string& nick);
  bool Unmute(const std::string& nick);
  bool Muted(std::string_view nick) const;

  // Quits the server for good, saying why; the member's client stays until it goes.
  void SignOff(const std::string& reason);

  // Every message from the server, once the proxy has taken it in.
  std::function<void(const Message& message)> on_server_message;
  // The member's client has gone: the session is over.
  std::function<void()> on_member_gone;

 private:
  void Accept();
  void HandleMember(platform::Readiness ready);
  void HandleServer(platform::Readiness ready);
  void OnMemberLine(const std::string& line);
  void OnServerLine(const std::string& line);
  void ToMember(const std::string& line);
  void TurnAway(const std::string& why);
  void ConnectServer();
  void OnServerClosed();
  void EndSession();
  // The paced queue.
  void Queue(std::string line, bool first);
  void SendDue();

  platform::EventLoop& loop_;
  platform::DescriptorWatch& watch_;
  const Schedule schedule_;
  const ProxySettings settings_;
  std::unique_ptr<LineListener> listener_;
  std::unique_ptr<LineConnection> member_;
  std::unique_ptr<LineConnection> server_;
  std::vector<platform::DescriptorWatch::WatchId> watches_;

  // The member's registration: whether he gave the password, and his NICK and USER lines
  // (and any CAP lines before them), kept for the server and for registering again.
  bool authenticated_ = false;
  std::vector<std::string> registration_;
  bool has_nick_ = false;
  bool has_user_ = false;
  std::string last_nick_;

  bool registered_ = false;
  bool signing_off_ = false;
  bool server_echoes_ = false;
  Channels channels_;
  std::string own_user_;
  std::string own_host_;
  std::vector<std::string> rejoin_;
  double retry_s_ = kFirstRetry_s;
  platform::EventLoop::TaskId retry_task_ = 0;

  FloodPacer pacer_;
  std::deque<std::string> out_;
  platform::EventLoop::TaskId send_task_ = 0;

  std::deque<MemberLine> member_lines_;
  std::set<std::string> muted_;  // folded nicks
};

}  // namespace jelt::irc
