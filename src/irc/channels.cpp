/*
 * Tracks the channels the client's own nick is in and the other members of each, fed one parsed
 * server Message at a time through Apply. Each Channel keeps its members as spelled, plus a set of
 * the same nicks folded under the server's case mapping, and the two must stay in step. The
 * welcome reply (001) sets the own nick, which must come before a JOIN can create a channel. NAMES
 * replies are gathered and replace a channel's members only at the end-of-names reply. A change of
 * case mapping rebuilds every folded set.
 */
#include "irc/channels.h"

#include <algorithm>

namespace jelt::irc {

namespace {

// The items of a comma-separated list, empty ones left out.
std::vector<std::string_view> ListItems(std::string_view list) {
  std::vector<std::string_view> items;
  while (!list.empty()) {
    // find gives npos once no comma is left, and clamping it to the size takes the rest as the
    // last item: "a,,b" yields "a" and "b".
    const std::size_t comma = std::min(list.find(','), list.size());
    if (comma > 0) items.push_back(list.substr(0, comma));
    // Clamping keeps remove_prefix in range after the last item, which has no comma after it.
    list.remove_prefix(std::min(comma + 1, list.size()));
  }
  return items;
}

// Whether a word of a server's line can be a nick: something, and none of the characters
// that separate nicks, or a nick from its user and host, in the protocol's lines.
bool IsNick(std::string_view nick) {
  return !nick.empty() && !nick.starts_with(':') &&
         nick.find_first_of(" ,!@") == std::string_view::npos;
}

}  // namespace

void Channels::Apply(const Message& message) {
  const std::string_view command = message.command;
  if (command == "001") {
    // A malformed first parameter leaves the own nick as it was.
    if (IsNick(message.Param(0))) own_nick_ = message.Param(0);
    return;
  }
  if (command == "005") return OnFeatures(message);
  if (command == "353") {
    // "353 me = #channel :names"; a server of the first protocol leaves out the "=".
    if (message.params.size() >= 4) return OnNames(message.params[2], message.params[3]);
    if (message.params.size() == 3) return OnNames(message.params[1], message.params[2]);
    return;
  }
  if (command == "366") return OnEndOfNames(message.Param(1));

  // Every command below needs a sender; a line without a source, or whose source nick is empty or
  // contains a separator, is ignored.
  if (!message.source || !IsNick(message.source->nick)) return;
  const std::string_view nick = message.source->nick;
  if (command == "JOIN") {
    for (const std::string_view channel : ListItems(message.Param(0)))
      OnJoin(nick, channel);
  } else if (command == "PART") {
    for (const std::string_view channel : ListItems(message.Param(0)))
      OnPart(nick, channel);
  } else if (command == "KICK") {
    // KICK names the channel first and the kicked nicks second; the kicker's nick is not used.
    for (const std::string_view kicked : ListItems(message.Param(1)))
      OnPart(kicked, message.Param(0));
  } else if (command == "QUIT") {
    OnQuit(nick);
  } else if (command == "NICK") {
    if (IsNick(message.Param(0))) OnNick(nick, message.Param(0));
  }
}

void Channels::Reset() {
  own_nick_.clear();
  channels_.clear();
}

bool Channels::IsOwnNick(std::string_view nick) const {
  // Before 001 the own nick is empty and no nick counts as own, so no JOIN can create a channel
  // yet.
  return !own_nick_.empty() && EqualFolded(nick, own_nick_, features_.Mapping());
}

bool Channels::IsIn(std::string_view channel) const {
  return Find(channel) != nullptr;
}

std::vector<std::string> Channels::Names() const {
  std::vector<std::string> names;
  for (const Channel& channel : channels_)
    names.push_back(channel.name);
  return names;
}

std::vector<std::string> Channels::Members(std::string_view channel) const {
  const Channel* found = Find(channel);
  return found ? found->members : std::vector<std::string>();
}

bool Channels::HasMember(std::string_view channel, std::string_view nick) const {
  const Channel* found = Find(channel);
  // Membership is checked against the folded set, so "Bob" matches "bob" under every mapping.
  return found && found->folded.contains(Fold(nick));
}

Channels::Channel* Channels::Find(std::string_view name) {
  for (Channel& channel : channels_) {
    if (EqualFolded(channel.name, name, features_.Mapping())) return &channel;
  }
  return nullptr;
}

const Channels::Channel* Channels::Find(std::string_view name) const {
  return const_cast<Channels*>(this)->Find(name);
}

std::string Channels::Fold(std::string_view name) const {
  return FoldCase(name, features_.Mapping());
}

void Channels::AddMember(Channel& channel, std::string_view nick) {
  // The folded set decides duplicates: a nick already present in any case is not added again, and
  // the spelling stored first is kept.
  if (nick.empty() || !channel.folded.insert(Fold(nick)).second) return;
  channel.members.emplace_back(nick);
}

void Channels::RemoveMember(Channel& channel, std::string_view nick) {
  if (channel.folded.erase(Fold(nick)) == 0) return;
  // Every member that folds to the nick leaves the spelled list too, keeping it in step with the
  // set.
  std::erase_if(channel.members, [&](const std::string& member) {
    return EqualFolded(member, nick, features_.Mapping());
  });
}

void Channels::RemoveChannel(std::string_view name) {
  std::erase_if(channels_, [&](const Channel& channel) {
    return EqualFolded(channel.name, name, features_.Mapping());
  });
}

std::string_view Channels::NickOfName(std::string_view entry) const {
  const std::string& symbols = features_.PrefixSymbols();
  // Strips every leading prefix symbol the server announced and cuts a "!user@host" part; with
  // symbols "@+", "@+alice!a@host" gives "alice".
  while (!entry.empty() && symbols.find(entry.front()) != std::string::npos)
    entry.remove_prefix(1);
  return entry.substr(0, entry.find('!'));
}

void Channels::OnJoin(std::string_view nick, std::string_view channel) {
  if (IsOwnNick(nick)) {
    // Only the own nick's JOIN creates a channel; someone else's join to an untracked channel
    // finds nothing below and is dropped.
    if (Find(channel) == nullptr) channels_.push_back({std::string(channel), {}, {}, {}});
  }
  if (Channel* joined = Find(channel)) AddMember(*joined, nick);
}

void Channels::OnPart(std::string_view nick, std::string_view channel) {
  // When the own nick leaves or is kicked, the whole channel goes with its members.
  if (IsOwnNick(nick)) return RemoveChannel(channel);
  if (Channel* left = Find(channel)) RemoveMember(*left, nick);
}

void Channels::OnNick(std::string_view old_nick, std::string_view new_nick) {
  const bool own = IsOwnNick(old_nick);
  const std::string old_folded = Fold(old_nick);
  const std::string new_folded = Fold(new_nick);
  for (Channel& channel : channels_) {
    if (!channel.folded.contains(old_folded)) continue;
    // When the new nick already belongs to another member here (a case-only change is excluded),
    // the old entry is just removed, so no duplicate appears.
    if (old_folded != new_folded && channel.folded.contains(new_folded)) {
      RemoveMember(channel, old_nick);
      continue;
    }
    channel.folded.erase(old_folded);
    channel.folded.insert(new_folded);
    for (std::string& member : channel.members) {
      // Matching on the folded form also updates the stored spelling, e.g. "Bob" becoming "bobby".
      if (Fold(member) == old_folded) member = new_nick;
    }
  }
  if (own) own_nick_ = new_nick;
}

void Channels::OnQuit(std::string_view nick) {
  for (Channel& channel : channels_)
    RemoveMember(channel, nick);
}

void Channels::OnNames(std::string_view channel, std::string_view names) {
  Channel* found = Find(channel);
  if (found == nullptr) return;  // a NAMES the member asked for about another channel
  // The first 353 of a batch starts an empty list, and later ones append to it until 366 arrives.
  if (!found->incoming_names) found->incoming_names.emplace();
  std::size_t at = 0;
  while (at < names.size()) {
    // Doubled spaces give empty words, whose empty nicks are skipped below.
    const std::size_t end = std::min(names.find(' ', at), names.size());
    const std::string_view nick = NickOfName(names.substr(at, end - at));
    if (!nick.empty()) found->incoming_names->emplace_back(nick);
    at = end + 1;
  }
}

void Channels::OnEndOfNames(std::string_view channel) {
  Channel* found = Find(channel);
  if (found == nullptr || !found->incoming_names) return;
  // The gathered names replace the members wholesale, which corrects anything JOIN and PART
  // missed; a 366 with no 353 before it changes nothing.
  std::vector<std::string> names = std::move(*found->incoming_names);
  found->incoming_names.reset();
  found->members.clear();
  found->folded.clear();
  for (const std::string& nick : names)
    AddMember(*found, nick);
}

void Channels::OnFeatures(const Message& message) {
  const CaseMapping before = features_.Mapping();
  features_.Apply(message);
  // The folded sets depend only on the mapping, so they are rebuilt only when it changes; channel
  // names are folded afresh at each comparison.
  if (features_.Mapping() == before) return;
  for (Channel& channel : channels_) {
    channel.folded.clear();
    for (const std::string& member : channel.members)
      channel.folded.insert(Fold(member));
  }
}

}  // namespace jelt::irc
