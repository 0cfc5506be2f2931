/*
 * Carries lines between one member client and the IRC server. Listen sets up three descriptor
 * watches; the member and server watches report an empty Interest while their connection is null,
 * and readiness runs HandleMember or HandleServer, which pass each line to OnMemberLine or
 * OnServerLine. A member line goes through three stages: before the password, then while
 * registration lines are kept until NICK and USER start ConnectServer, then relayed. Every line
 * bound for the server goes through Queue and SendDue, which ask pacer_ before each send, and a
 * lost server goes through OnServerClosed to a scheduled retry.
 */
#include "irc/proxy.h"

#include <algorithm>
#include <utility>

#include "irc/case_mapping.h"

namespace jelt::irc {

namespace {

// A text that IRC clients read as a CTCP request or reply rather than as something said.
bool IsCtcp(std::string_view text) {
  return !text.empty() && text.front() == '\x01';
}

std::string Serialized(const Message& message) {
  // Empty when SerializeMessage refuses the message; Queue drops an empty line.
  return SerializeMessage(message).value_or("");
}

}  // namespace

Proxy::Proxy(platform::EventLoop& loop, platform::DescriptorWatch& watch, Schedule schedule,
             ProxySettings settings)
    : loop_(loop), watch_(watch), schedule_(std::move(schedule)), settings_(std::move(settings)) {}

Proxy::~Proxy() {
  // The watch callbacks and the scheduled tasks capture this, so each is removed or cancelled
  // before the members they touch are destroyed.
  for (const platform::DescriptorWatch::WatchId id : watches_)
    watch_.Unwatch(id);
  loop_.Cancel(retry_task_);
  loop_.Cancel(send_task_);
}

bool Proxy::Listen(std::string& error) {
  listener_ = LineListener::Open(settings_.listen_address, settings_.listen_port, error);
  if (listener_ == nullptr) return false;
  watches_.push_back(watch_.Watch(
      [this] {
        return platform::Interest{.descriptor = listener_->Descriptor(),
                                  .wants = {.readable = true}};
      },
      [this](platform::Readiness) { Accept(); }));
  watches_.push_back(watch_.Watch(
      [this] {
        if (member_ == nullptr) return platform::Interest{};
        return platform::Interest{.descriptor = member_->Descriptor(), .wants = member_->Wants()};
      },
      [this](platform::Readiness ready) { HandleMember(ready); }));
  watches_.push_back(watch_.Watch(
      [this] {
        if (server_ == nullptr) return platform::Interest{};
        return platform::Interest{.descriptor = server_->Descriptor(), .wants = server_->Wants()};
      },
      [this](platform::Readiness ready) { HandleServer(ready); }));
  return true;
}

// One member at a time: a second client is turned away, so that nobody can take over the
// session of the one already there.
void Proxy::Accept() {
  std::unique_ptr<LineConnection> incoming = listener_->Accept();
  if (incoming == nullptr) return;
  if (member_ != nullptr) {
    incoming->SendLine("ERROR :" + std::string(kName) + " serves one client at a time");
    incoming->Close();
    return;
  }
  member_ = std::move(incoming);
  // A new client starts unauthenticated with no kept registration. last_nick_ is kept, so a later
  // reconnect still uses the nick last seen.
  authenticated_ = false;
  registration_.clear();
  has_nick_ = has_user_ = false;
}

void Proxy::HandleMember(platform::Readiness ready) {
  if (member_ == nullptr) return;
  member_->HandleReadiness(ready);
  for (const std::string& line : member_->TakeLines()) {
    // A line can make TurnAway drop the member, after which the remaining lines are ignored.
    if (member_ == nullptr) return;
    OnMemberLine(line);
  }
  if (member_ != nullptr && member_->GetState() == LineConnection::State::kClosed) EndSession();
}

void Proxy::HandleServer(platform::Readiness ready) {
  if (server_ == nullptr) return;
  server_->HandleReadiness(ready);
  for (const std::string& line : server_->TakeLines())
    OnServerLine(line);
  if (server_ != nullptr && server_->GetState() == LineConnection::State::kClosed) OnServerClosed();
}

void Proxy::OnMemberLine(const std::string& line) {
  const std::optional<Message> message = ParseMessage(line);
  if (!message) return;
  const std::string& command = message->command;
  if (!authenticated_) {
    if (command == "PASS") {
      // An empty configured password never matches, so every PASS is then turned away.
      authenticated_ = !settings_.password.empty() && message->Param(0) == settings_.password;
      if (!authenticated_) TurnAway("Password incorrect");
      return;
    }
    if (command != "NICK" && command != "USER" && command != "CAP") return;
    registration_.push_back(line);
    has_nick_ = has_nick_ || command == "NICK";
    has_user_ = has_user_ || command == "USER";
    if (command == "NICK") last_nick_ = std::string(message->Param(0));
    // Registering without the password: the client never gave it.
    if (has_nick_ && has_user_) TurnAway("Password required");
    return;
  }
  // Authenticated but not yet connected: only registration lines are kept. PASS, NICK, USER
  // connects on USER. While a retry is pending (retry_task_ non-zero), that retry does the
  // connecting instead.
  if (server_ == nullptr && !signing_off_) {
    if (command == "NICK" || command == "USER" || command == "CAP") {
      registration_.push_back(line);
      has_nick_ = has_nick_ || command == "NICK";
      has_user_ = has_user_ || command == "USER";
      if (command == "NICK") last_nick_ = std::string(message->Param(0));
      if (has_nick_ && has_user_ && retry_task_ == 0) ConnectServer();
    }
    return;
  }
  // The password is the proxy's; it never goes on to the server.
  if (command == "PASS") return;
  if (command == "QUIT") {
    Queue(line, false);
    signing_off_ = true;
    return;
  }
  if (command == "NICK") last_nick_ = std::string(message->Param(0));
  // Only plain, non-CTCP channel messages are recorded for MemberLines; they are still relayed
  // below like any other line.
  if (command == "PRIVMSG" && channels_.Features().IsChannel(message->Param(0)) &&
      message->params.size() >= 2 && !IsCtcp(message->Param(1))) {
    member_lines_.push_back({std::string(message->Param(0)), std::string(message->Param(1))});
  }
  // A PONG goes to the front of the queue, ahead of lines already waiting.
  Queue(line, command == "PONG");
}

void Proxy::OnServerLine(const std::string& line) {
  const std::optional<Message> parsed = ParseMessage(line);
  if (!parsed) return;
  const Message& message = *parsed;
  // channels_ takes the line first, so that IsOwnNick and the case mapping used by Muted reflect
  // it.
  channels_.Apply(message);
  if (message.command == "001") {
    registered_ = true;
    // The welcome resets the pause, so the next loss waits kFirstRetry_s again. The exchange
    // empties rejoin_, so each channel is joined once.
    retry_s_ = kFirstRetry_s;
    for (const std::string& channel : std::exchange(rejoin_, {}))
      Queue(Serialized(MakeMessage("JOIN", {channel})), false);
  }
  if (message.command == "CAP" && message.Param(1) == "ACK" &&
      message.params.back().find("echo-message") != std::string::npos) {
    server_echoes_ = true;
  }
  if (message.source && channels_.IsOwnNick(message.source->nick) &&
      !message.source->user.empty()) {
    own_user_ = message.source->user;
    own_host_ = message.source->host;
  }
  // A server's PING is answered by the member's client; before it is there, by the proxy.
  if (message.command == "PING" && member_ == nullptr)
    Queue(Serialized(MakeMessage("PONG", {std::string(message.Param(0))})), true);
  if (on_server_message) on_server_message(message);
  const bool spoken = message.command == "PRIVMSG" || message.command == "NOTICE";
  if (spoken && message.source && Muted(message.source->nick)) return;
  ToMember(line);
}

// A client without the password is not the member's: it goes, and the session it never had
// goes on waiting for him.
void Proxy::TurnAway(const std::string& why) {
  // member_ is reset after closing, so Accept takes the next client while any server session goes
  // on.
  member_->SendLine(":" + std::string(kName) + " 464 * :" + why);
  member_->SendLine("ERROR :Closing link: " + why);
  member_->Close();
  member_.reset();
}

void Proxy::ToMember(const std::string& line) {
  if (member_ != nullptr) member_->SendLine(line);
}

void Proxy::ConnectServer() {
  retry_task_ = 0;
  registered_ = false;
  server_echoes_ = false;
  channels_.Reset();
  // Lines queued for the old connection are dropped rather than sent on the new one.
  out_.clear();
  server_ = LineConnection::Connect(settings_.server);
  // Registering again after a loss takes the nick he had last.
  for (const std::string& line : registration_) {
    const std::optional<Message> message = ParseMessage(line);
    // last_nick_ follows every NICK the member sent, before or after registering. If he registered
    // as "a" and later became "b", a reconnect sends NICK b.
    if (message && message->command == "NICK" && !last_nick_.empty()) {
      Queue(Serialized(MakeMessage("NICK", {last_nick_})), false);
    } else {
      Queue(line, false);
    }
  }
  if (server_->GetState() == LineConnection::State::kClosed) OnServerClosed();
}

void Proxy::OnServerClosed() {
  const std::string why = server_ != nullptr ? server_->Error() : std::string();
  // After a failed attempt that never got 001, channels_ is empty, so an earlier non-empty rejoin_
  // is kept. If #a and #b are lost and one attempt fails before the welcome, the next welcome
  // still joins #a and #b.
  if (registered_ || rejoin_.empty()) {
    const std::vector<std::string> names = channels_.Names();
    if (!names.empty()) rejoin_ = names;
  }
  server_.reset();
  registered_ = false;
  channels_.Reset();
  // Signing off ends the session: the member's client is told by the server's last lines.
  if (signing_off_) {
    EndSession();
    return;
  }
  if (member_ == nullptr) return;
  const double pause_s = retry_s_;
  // Pauses run 1, 2, 4, 8, 16 and 32 s, then 60 s for every later try until a welcome resets them.
  retry_s_ = std::min(retry_s_ * 2, kLastRetry_s);
  Tell("the connection to " + settings_.server.host + " ended" +
       (why.empty() ? "" : " (" + why + ")") + "; trying again in " +
       std::to_string(static_cast<int>(pause_s)) + " s");
  retry_task_ = schedule_(loop_.Now() + pause_s, [this] {
    retry_task_ = 0;
    if (member_ != nullptr && !signing_off_) ConnectServer();
  });
}

void Proxy::EndSession() {
  if (member_ != nullptr) member_->Close();
  member_.reset();
  if (server_ != nullptr) {
    if (!signing_off_) server_->SendLine("QUIT :" + std::string(kName) + ": client gone");
    server_->Close();
    server_.reset();
  }
  signing_off_ = true;
  loop_.Cancel(retry_task_);
  retry_task_ = 0;
  if (on_member_gone) on_member_gone();
}

Source Proxy::OwnSource() const {
  return Source{channels_.OwnNick(), own_user_, own_host_};
}

bool Proxy::SendToServer(const Message& message) {
  if (server_ == nullptr || signing_off_) return false;
  const std::optional<std::string> line = SerializeMessage(message);
  if (!line) return false;
  Queue(*line, message.command == "PONG");
  return true;
}

void Proxy::Say(const std::string& channel, const std::string& text) {
  const Message message = MakeMessage("PRIVMSG", {channel, text});
  if (!SendToServer(message)) return;
  // With echo-message on, the server sends the line back and OnServerLine passes it to the client.
  // Otherwise the proxy shows the line itself with OwnSource.
  if (server_echoes_) return;
  Message shown = message;
  shown.source = OwnSource();
  ToMember(Serialized(shown));
}

void Proxy::Tell(std::string_view text) {
  // Until the server has given the member a nick, the notice is addressed to "*".
  const std::string target = channels_.OwnNick().empty() ? "*" : channels_.OwnNick();
  ToMember(Serialized(Message{.tags = {},
                              .source = Source{std::string(kName), "", ""},
                              .command = "NOTICE",
                              .params = {target, std::string(text)}}));
}

void Proxy::Mute(const std::string& nick) {
  // Nicks are folded with the server's case mapping, so Mute, Unmute and Muted match any case form
  // of a nick that the server treats as the same.
  muted_.insert(FoldCase(nick, channels_.Features().Mapping()));
}

bool Proxy::Unmute(const std::string& nick) {
  return muted_.erase(FoldCase(nick, channels_.Features().Mapping())) > 0;
}

bool Proxy::Muted(std::string_view nick) const {
  return muted_.count(FoldCase(nick, channels_.Features().Mapping())) > 0;
}

void Proxy::SignOff(const std::string& reason) {
  if (server_ == nullptr || signing_off_) return;
  Queue(Serialized(MakeMessage("QUIT", {reason})), false);
  signing_off_ = true;
}

void Proxy::Queue(std::string line, bool first) {
  if (line.empty()) return;
  if (first) {
    out_.push_front(std::move(line));
  } else {
    out_.push_back(std::move(line));
  }
  // At most one send task is pending; SendDue clears send_task_ before it works through the queue.
  if (send_task_ == 0) send_task_ = schedule_(loop_.Now(), [this] { SendDue(); });
}

void Proxy::SendDue() {
  send_task_ = 0;
  while (!out_.empty() && server_ != nullptr) {
    // The +2 counts the CR LF that goes out with the line.
    const std::size_t bytes = out_.front().size() + 2;
    const double now = loop_.Now();
    const double when = pacer_.EarliestSend(now, bytes);
    if (when > now) {
      // If it is too soon, the send is tried again when the pacer allows, and the rest stays
      // queued. The loop also stops, keeping its lines, when there is no server.
      send_task_ = schedule_(when, [this] { SendDue(); });
      return;
    }
    pacer_.Record(now, bytes);
    server_->SendLine(out_.front());
    out_.pop_front();
  }
}

}  // namespace jelt::irc
