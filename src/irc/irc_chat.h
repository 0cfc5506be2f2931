// IRC as the program's chat, through the proxy: the room is the channel the member's latest
// command was said in, his commands are his own client's lines into a channel, and the
// replies are said there as him, turned from the reply style's HTML into IRC's formatting,
// split where a line would be too long for the server, and paced. The client operations are
// IRC's own where it has them (a private message, JOIN, AWAY, user mode +i, QUIT, not
// passing a person's lines on); what only the desktop client has is not offered.
//
// A command that waits lets the next command be handled inside it; the room then follows the
// newer command, and what the older one says after the wait goes to that channel.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "chat/chat_ports.h"
#include "irc/colour_palette.h"
#include "irc/proxy.h"
#include "platform/controls.h"
#include "platform/event_loop.h"

namespace jelt::irc {

// The channel the replies go to: the one the command being handled was said in.
struct CurrentRoom {
  std::string channel;
};

class IrcRoom final : public chat::RoomSource {
 public:
  IrcRoom(Proxy& proxy, CurrentRoom& room) : proxy_(proxy), room_(room) {}

  // One line of the member's at a time, so that the room is the channel of the line being
  // handled. The member is the speaker of every line given: nobody else's are.
  std::vector<std::string> ReadNewLines() override;
  std::string OwnScreenName() override { return proxy_.GetChannels().OwnNick(); }

 private:
  Proxy& proxy_;
  CurrentRoom& room_;
};

class IrcReplies final : public platform::Replies {
 public:
  IrcReplies(Proxy& proxy, const CurrentRoom& room, const platform::Label& decoration,
             Palette palette)
      : proxy_(proxy), room_(room), decoration_(decoration), palette_(palette) {}

  void Send(std::string_view body) override;
  void SendFixed(std::string_view text) override;

 private:
  // Says one reply line of HTML in the room; nothing when there is no room yet.
  void Say(const std::string& html);

  Proxy& proxy_;
  const CurrentRoom& room_;
  const platform::Label& decoration_;
  const Palette palette_;
};

class IrcOperations final : public chat::ClientOperations {
 public:
  // How long the server may take to answer a JOIN or a mode change.
  static constexpr double kAnswer_s = 10.0;

  IrcOperations(Proxy& proxy, const CurrentRoom& room, platform::Replies& replies,
                platform::EventLoop& loop);
  ~IrcOperations() override;

  bool Offers(Service) const override { return false; }
  void ImPersonInRoom(std::string fragment, std::string message) override;
  void AimPersonInRoom(std::string, std::string) override {}
  std::string AimScreenName() override { return "n/a"; }
  bool ImsOff() override { return false; }
  bool ImsOn() override { return false; }
  void UpchatOn() override {}
  void UpchatOff() override {}
  bool GhostOn() override { return SetInvisible(true); }
  bool GhostOff() override { return SetInvisible(false); }
  void HideWelcomeWindow() override {}
  void ShowWelcomeWindow() override {}
  bool OpenMail(MailBox) override { return false; }
  bool Downloading() override { return false; }
  std::string DownloadFileName() override { return ""; }
  std::string DownloadPercent() override { return ""; }
  std::string DownloadTimeLeft() override { return ""; }
  void GoIdle(std::string_view reason) override;
  void ComeBack() override;
  void SignOff() override;
  void EnterRoom(std::string_view room, std::string_view handle) override;
  void EnterRoomQuietly(std::string_view room) override;
  void TryRoom(std::string room) override;
  BustLook LookForBustedRoom(const platform::Label& room, const platform::Timer& watch) override;
  std::string RoomCaption() override { return busted_; }
  void Ignore(const std::string& name) override;
  void Unignore(const std::string& name) override;

 private:
  // The server's last refusal of a channel, by its folded name.
  void Observe(const Message& message);
  // The channel a room's name stands for ("#" put in front when it has no channel prefix);
  // "" when it cannot be a channel's name.
  std::string ChannelOf(std::string_view room) const;
  std::string Fold(std::string_view name) const;
  // Joins and says what came of it; true when the member is in the channel.
  bool Join(std::string_view room, bool quiet);
  bool SetInvisible(bool invisible);

  Proxy& proxy_;
  const CurrentRoom& room_;
  platform::Replies& replies_;
  platform::EventLoop& loop_;
  std::map<std::string, std::string> refusals_;
  // The user modes the server last said the member has gained or lost.
  std::string modes_seen_;
  std::string busted_;
  // The channel whose JOIN for busting has not been answered yet: a try waits for the answer
  // to the one before, so that tries never pile up behind the paced lines.
  std::string try_unanswered_;
};

class IrcChat final : public chat::ChatPorts {
 public:
  IrcChat(Proxy& proxy, platform::EventLoop& loop, const platform::Label& decoration,
          Palette palette)
      : room_source_(proxy, room_),
        replies_(proxy, room_, decoration, palette),
        operations_(proxy, room_, replies_, loop) {}

  chat::RoomSource& Room() override { return room_source_; }
  platform::Replies& Replies() override { return replies_; }
  chat::ClientOperations& Operations() override { return operations_; }

 private:
  CurrentRoom room_;
  IrcRoom room_source_;
  IrcReplies replies_;
  IrcOperations operations_;
};

}  // namespace jelt::irc
