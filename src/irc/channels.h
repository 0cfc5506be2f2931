// The channels the member is in and who is in each, and the member's own nick, as the
// server's lines tell them: his nick from the welcome (001) and from NICK; the members of a
// channel from its NAMES reply (353 up to 366), then JOIN, PART, KICK, QUIT and NICK.
// Names compare under the server's case mapping, and the symbols a server puts before a
// member's nick in NAMES ("@", "+", and whatever its PREFIX token names) are not part of the
// nick.
//
// Lines are taken as they come and none is trusted beyond what it can change: a line
// without a source, about a channel the member is not in, or giving as a nick what cannot
// be one (nothing, or a word with a space, a comma, "!" or "@"), changes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "irc/message.h"
#include "irc/server_features.h"

namespace jelt::irc {

class Channels {
 public:
  // Takes one line from the server.
  void Apply(const Message& message);
  // Forgets the channels and the nick, as when the connection ends.
  void Reset();

  // "" before the server has welcomed the member.
  const std::string& OwnNick() const { return own_nick_; }
  bool IsOwnNick(std::string_view nick) const;
  const ServerFeatures& Features() const { return features_; }

  bool IsIn(std::string_view channel) const;
  // The channels the member is in, oldest first, named as the server named them.
  std::vector<std::string> Names() const;
  // A channel's members in the order they came, the member among them; none when he is not
  // in it.
  std::vector<std::string> Members(std::string_view channel) const;
  bool HasMember(std::string_view channel, std::string_view nick) const;

 private:
  struct Channel {
    std::string name;
    std::vector<std::string> members;
    // The members' nicks folded, to find one at once in a large channel.
    std::unordered_set<std::string> folded;
    // The names of a NAMES reply still coming in.
    std::optional<std::vector<std::string>> incoming_names;
  };

  Channel* Find(std::string_view name);
  const Channel* Find(std::string_view name) const;
  std::string Fold(std::string_view name) const;
  void AddMember(Channel& channel, std::string_view nick);
  void RemoveMember(Channel& channel, std::string_view nick);
  void RemoveChannel(std::string_view name);
  // The nick in a NAMES entry, without its prefix symbols or its user and host.
  std::string_view NickOfName(std::string_view entry) const;

  void OnJoin(std::string_view nick, std::string_view channel);
  void OnPart(std::string_view nick, std::string_view channel);
  void OnNick(std::string_view old_nick, std::string_view new_nick);
  void OnQuit(std::string_view nick);
  void OnNames(std::string_view channel, std::string_view names);
  void OnEndOfNames(std::string_view channel);
  void OnFeatures(const Message& message);

  std::string own_nick_;
  ServerFeatures features_;
  std::vector<Channel> channels_;
};

}  // namespace jelt::irc
