#include "irc/irc_chat.h"

#include "aolwin/private_rooms.h"
#include "irc/case_mapping.h"
#include "irc/formatting.h"
#include "irc/html_to_irc.h"
#include "irc/line_splitter.h"
#include "platform/bounded_wait.h"
#include "platform/like.h"
#include "platform/text.h"

namespace jelt::irc {

namespace {

using aolwin::RoomAnswer;
using platform::Concat;
using platform::kAccent;
using platform::kBase;

// How often a wait for the server's answer looks again.
constexpr double kLookInterval_s = 0.05;
// How long "pr" lets the channel's first lines come before it says that the member is in.
constexpr double kEnteredPause_s = 0.5;

// The member's line as the commands read it: IRC's formatting codes, which his client may
// put in, are not part of what he typed.
std::string WithoutFormatting(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t code = FormatCodeLength(text, at);
    if (code > 0) {
      at += code;
      continue;
    }
    plain += text[at++];
  }
  return plain;
}

// What the room is told of the server's refusal, in the words of the desktop client's answers.
RoomAnswer AnswerOf(std::string_view numeric) {
  if (numeric == "471") return RoomAnswer::kFull;
  if (numeric == "474") return RoomAnswer::kNotAllowed;
  if (numeric == "473" || numeric == "475") return RoomAnswer::kSorry;
  if (numeric == "403" || numeric == "479") return RoomAnswer::kInvalid;
  return RoomAnswer::kError;
}

bool IsRefusal(std::string_view command) {
  return command == "471" || command == "473" || command == "474" || command == "475" ||
         command == "403" || command == "479" || command == "405";
}

}  // namespace

std::vector<std::string> IrcRoom::ReadNewLines() {
  std::deque<MemberLine>& lines = proxy_.MemberLines();
  if (lines.empty()) return {};
  MemberLine line = std::move(lines.front());
  lines.pop_front();
  room_.channel = line.channel;
  return {proxy_.GetChannels().OwnNick() + ":\t" + WithoutFormatting(line.text)};
}

void IrcReplies::Send(std::string_view body) {
  Say(Concat({platform::kAccentPrefix, decoration_.Caption(), body}));
}

void IrcReplies::SendFixed(std::string_view text) {
  Say(Concat({platform::kFixedOpening, text}));
}

void IrcReplies::Say(const std::string& html) {
  const std::string channel = room_.channel;
  if (channel.empty()) return;
  const std::string text = HtmlToIrc(html, palette_);
  for (const std::string& piece :
       SplitText(text, PayloadBytes(proxy_.OwnSource(), "PRIVMSG", channel))) {
    proxy_.Say(channel, piece);
  }
}

IrcOperations::IrcOperations(Proxy& proxy, const CurrentRoom& room, platform::Replies& replies,
                             platform::EventLoop& loop)
    : proxy_(proxy), room_(room), replies_(replies), loop_(loop) {
  proxy_.on_server_message = [this](const Message& message) { Observe(message); };
}

IrcOperations::~IrcOperations() {
  proxy_.on_server_message = nullptr;
}

void IrcOperations::Observe(const Message& message) {
  if (IsRefusal(message.command)) {
    const std::string key = Fold(message.Param(1));
    refusals_[key] = message.command;
    if (key == try_unanswered_) try_unanswered_.clear();
    return;
  }
  if (message.command == "JOIN" && message.source &&
      proxy_.GetChannels().IsOwnNick(message.source->nick) &&
      Fold(message.Param(0)) == try_unanswered_) {
    try_unanswered_.clear();
  }
  if (message.command == "MODE" && proxy_.GetChannels().IsOwnNick(message.Param(0))) {
    modes_seen_ = std::string(message.Param(1));
  }
}

std::string IrcOperations::Fold(std::string_view name) const {
  return FoldCase(name, proxy_.GetChannels().Features().Mapping());
}

std::string IrcOperations::ChannelOf(std::string_view room) const {
  std::string name(room);
  if (!proxy_.GetChannels().Features().IsChannel(name)) name = "#" + name;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || c == ',' || byte == 0x7f) return "";
  }
  return name.size() > 1 ? name : "";
}

// The same matching as the desktop client's: the first member whose lowered nick holds the
// lowered fragment, the member himself left out; nobody matching, the fragment is the nick.
void IrcOperations::ImPersonInRoom(std::string fragment, std::string message) {
  const std::string channel = room_.channel;
  const std::string pattern = "*" + platform::LowerCase(fragment) + "*";
  std::string nick = fragment;
  for (const std::string& member : proxy_.GetChannels().Members(channel)) {
    if (platform::Like(platform::LowerCase(member), pattern) &&
        !proxy_.GetChannels().IsOwnNick(member)) {
      nick = member;
      break;
    }
  }
  const bool sent = proxy_.SendToServer(MakeMessage("PRIVMSG", {nick, message}));
  replies_.SendFixed(Concat({sent ? " im sent to: " : " im not sent to: ", kAccent, nick}));
}

void IrcOperations::GoIdle(std::string_view reason) {
  proxy_.SendToServer(
      MakeMessage("AWAY", {reason.empty() ? std::string("idle") : std::string(reason)}));
}

void IrcOperations::ComeBack() {
  proxy_.SendToServer(MakeMessage("AWAY", {}));
}

void IrcOperations::SignOff() {
  proxy_.SignOff("signing off");
}

// The server answers a mode change with the modes that changed; one it had already is not
// answered, so a wait that runs out reads the member's modes as the server last gave them.
bool IrcOperations::SetInvisible(bool invisible) {
  const std::string nick = proxy_.GetChannels().OwnNick();
  if (nick.empty()) return false;
  modes_seen_.clear();
  const std::string change = invisible ? "+i" : "-i";
  if (!proxy_.SendToServer(MakeMessage("MODE", {nick, change}))) return false;
  return platform::WaitFor(loop_, {kAnswer_s, kLookInterval_s}, [&] {
    return modes_seen_.find(change) != std::string::npos ||
           (modes_seen_.size() > 2 && modes_seen_[0] == change[0] &&
            modes_seen_.find('i') != std::string::npos);
  });
}

bool IrcOperations::Join(std::string_view room, bool quiet) {
  const std::string room_name(room);
  const std::string channel = ChannelOf(room_name);
  if (channel.empty()) {
    replies_.SendFixed(aolwin::RoomAnswerLine(RoomAnswer::kInvalid, room_name, quiet));
    return false;
  }
  const std::string key = Fold(channel);
  refusals_.erase(key);
  if (!proxy_.SendToServer(MakeMessage("JOIN", {channel}))) {
    replies_.SendFixed(aolwin::RoomAnswerLine(RoomAnswer::kError, room_name, quiet));
    return false;
  }
  const bool answered = platform::WaitFor(loop_, {kAnswer_s, kLookInterval_s}, [&] {
    return proxy_.GetChannels().IsIn(channel) || refusals_.count(key) > 0;
  });
  if (answered && proxy_.GetChannels().IsIn(channel)) return true;
  const auto refusal = refusals_.find(key);
  const RoomAnswer answer =
      refusal != refusals_.end() ? AnswerOf(refusal->second) : RoomAnswer::kError;
  replies_.SendFixed(aolwin::RoomAnswerLine(answer, room_name, quiet));
  return false;
}

void IrcOperations::EnterRoom(std::string_view room, std::string_view handle) {
  if (aolwin::RemoveSpaces(room).empty()) return;
  const std::string channel = ChannelOf(room);
  const std::string handle_copy(handle);
  if (!Join(room, false)) return;
  platform::WaitSeconds(loop_, kEnteredPause_s);
  replies_.SendFixed(
      Concat({" ", kAccent, handle_copy, " ", kBase, "entered ", kAccent, channel, " "}));
}

void IrcOperations::EnterRoomQuietly(std::string_view room) {
  if (aolwin::RemoveSpaces(room).empty()) return;
  Join(room, true);
}

void IrcOperations::TryRoom(std::string room) {
  const std::string channel = ChannelOf(room);
  if (channel.empty()) return;
  const std::string key = Fold(channel);
  if (try_unanswered_ == key || proxy_.GetChannels().IsIn(channel)) return;
  // A refusal for being full is one try that failed; the next try looks afresh.
  const auto refusal = refusals_.find(key);
  if (refusal != refusals_.end() && refusal->second == "471") refusals_.erase(refusal);
  if (proxy_.SendToServer(MakeMessage("JOIN", {channel}))) try_unanswered_ = key;
}

chat::ClientOperations::BustLook IrcOperations::LookForBustedRoom(const platform::Label& room,
                                                                  const platform::Timer&) {
  const std::string name = room.Caption();
  const std::string channel = ChannelOf(name);
  if (channel.empty()) {
    replies_.SendFixed(aolwin::RoomAnswerLine(RoomAnswer::kInvalid, name, false));
    return BustLook::kGaveUp;
  }
  if (proxy_.GetChannels().IsIn(channel)) {
    busted_ = channel;
    return BustLook::kInRoom;
  }
  const auto refusal = refusals_.find(Fold(channel));
  if (refusal == refusals_.end() || refusal->second == "471") return BustLook::kNotYet;
  const RoomAnswer answer = AnswerOf(refusal->second);
  refusals_.erase(refusal);
  replies_.SendFixed(aolwin::RoomAnswerLine(answer, name, false));
  return BustLook::kGaveUp;
}

// Only a person in one of the member's channels can be left unheard, as only a person in the
// room could be on the desktop client.
void IrcOperations::Ignore(const std::string& name) {
  bool found = false;
  for (const std::string& channel : proxy_.GetChannels().Names())
    found = found || proxy_.GetChannels().HasMember(channel, name);
  if (found) proxy_.Mute(name);
  loop_.Post([this, found, name] {
    if (found && on_ignored) on_ignored(name);
    if (!found && on_ignore_failed) on_ignore_failed();
  });
}

void IrcOperations::Unignore(const std::string& name) {
  const bool found = proxy_.Unmute(name);
  loop_.Post([this, found, name] {
    if (found && on_unignored) on_unignored(name);
    if (!found && on_unignore_failed) on_unignore_failed();
  });
}

}  // namespace jelt::irc
