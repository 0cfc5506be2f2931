/*
 * Tests Channels, which tracks who is in which channel from parsed IRC lines passed to Apply one
 * at a time. Feed parses each raw line with ParseMessage and applies it. InRoom sets up the usual
 * start: a welcome, the member's own join, a names reply and its end. The tests then check joins,
 * parts, kicks, quits, nick changes, repeated names replies, folding by the server's announced
 * case mapping, and stripping of the prefixes the server lists.
 */
#include "irc/channels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jelt::irc {
namespace {

using Nicks = std::vector<std::string>;

void Feed(Channels& channels, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const auto message = ParseMessage(line);
    // ASSERT in a void helper returns from Feed only: later lines are skipped, but the test
    // continues.
    ASSERT_TRUE(message.has_value()) << line;
    channels.Apply(*message);
  }
}

// The member "me" welcomed and in #room with a few others.
Channels InRoom() {
  Channels channels;
  // The 353 reply lists members with their status prefixes, and the 366 closes that list.
  Feed(channels, {
                     ":srv 001 me :Welcome",
                     ":me!u@h JOIN #Room",
                     ":srv 353 me = #Room :@op +voice me plain",
                     ":srv 366 me #Room :End of NAMES list",
                 });
  return channels;
}

TEST(Channels, TakesTheMembersFromNamesWithoutTheirPrefixes) {
  const Channels channels = InRoom();
  EXPECT_EQ(channels.OwnNick(), "me");
  EXPECT_EQ(channels.Names(), Nicks{"#Room"});
  EXPECT_TRUE(channels.IsIn("#room"));
  // Members come back in names-reply order, looked up by a channel name in any case.
  EXPECT_EQ(channels.Members("#ROOM"), (Nicks{"op", "voice", "me", "plain"}));
  EXPECT_TRUE(channels.HasMember("#room", "OP"));
  // A status prefix is not part of the nick.
  EXPECT_FALSE(channels.HasMember("#room", "@op"));
}

TEST(Channels, FollowsWhoComesGoesAndChangesNick) {
  const struct {
    std::vector<std::string> lines;
    Nicks members;
  } cases[] = {
      {{":new!u@h JOIN #room"}, {"op", "voice", "me", "plain", "new"}},
      {{":new!u@h JOIN #room", ":NEW!u@h JOIN #room"}, {"op", "voice", "me", "plain", "new"}},
      {{":plain!u@h PART #room :bye"}, {"op", "voice", "me"}},
      {{":plain!u@h PART #other,#room"}, {"op", "voice", "me"}},
      {{":op!u@h KICK #room voice :out"}, {"op", "me", "plain"}},
      {{":voice!u@h QUIT :gone"}, {"op", "me", "plain"}},
      {{":voice!u@h NICK :singer"}, {"op", "singer", "me", "plain"}},
      {{":voice!u@h NICK :Voice"}, {"op", "Voice", "me", "plain"}},
      // A nick taken by somebody already there leaves one of them.
      {{":voice!u@h NICK plain"}, {"op", "me", "plain"}},
      // Lines that name nobody, or another channel, or a nick that cannot be one, change
      // nothing.
      {{"JOIN #room", "PART #room", "QUIT :x", ":x!u@h JOIN #elsewhere", ":x!u@h PART #elsewhere",
        ":srv 353 me = #elsewhere :a b c", ":srv 366 me #elsewhere :End",
        ":voice!u@h NICK :two words", ":voice!u@h NICK :", ":a,b!u@h JOIN #room"},
       {"op", "voice", "me", "plain"}},
      // A second NAMES reply says who is there now.
      {{":srv 353 me = #room :me", ":srv 353 me = #room :@fresh", ":srv 366 me #room :End"},
       {"me", "fresh"}},
      // With userhost-in-names and multi-prefix.
      {{":srv 353 me = #room :@+a!u@h b!x@y", ":srv 366 me #room :End"}, {"a", "b"}},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh room, so no lines carry over.
    Channels channels = InRoom();
    Feed(channels, c.lines);
    EXPECT_EQ(channels.Members("#room"), c.members) << c.lines.front();
  }
}

TEST(Channels, TracksTheMembersOwnNick) {
  Channels channels = InRoom();
  // A 001 whose target is not a valid nick leaves the own nick alone; the NICK from "me" then
  // renames it.
  Feed(channels, {":srv 001 :not a nick", ":me!u@h NICK :Moi"});
  EXPECT_EQ(channels.OwnNick(), "Moi");
  EXPECT_TRUE(channels.IsOwnNick("moi"));
  EXPECT_FALSE(channels.IsOwnNick("me"));
  EXPECT_EQ(channels.Members("#room"), (Nicks{"op", "voice", "Moi", "plain"}));

  // Somebody else taking the old nick is somebody else.
  Feed(channels, {":plain!u@h NICK :me"});
  EXPECT_EQ(channels.OwnNick(), "Moi");
  EXPECT_FALSE(channels.IsOwnNick("me"));

  Feed(channels, {":Moi!u@h PART #room"});
  // Leaving a channel drops it along with its members.
  EXPECT_FALSE(channels.IsIn("#room"));
  EXPECT_TRUE(channels.Members("#room").empty());

  // Lines from "moi" count as the member's own, since nicks compare case-folded; the kick from #a
  // leaves only #b.
  Feed(channels, {":moi!u@h JOIN #a", ":moi!u@h JOIN #b", ":op!u@h KICK #a Moi :out"});
  EXPECT_EQ(channels.Names(), Nicks{"#b"});

  // Reset clears the own nick and every channel.
  channels.Reset();
  EXPECT_EQ(channels.OwnNick(), "");
  EXPECT_TRUE(channels.Names().empty());
}

TEST(Channels, ComparesNamesAsTheServerSays) {
  Channels channels = InRoom();
  Feed(channels, {":[Joe]!u@h JOIN #room"});
  // The original rule: "[]\~" are the capitals of "{}|^".
  EXPECT_TRUE(channels.HasMember("#room", "{joe}"));
  // CASEMAPPING=ascii in a 005 switches folding, so brackets no longer match braces.
  Feed(channels, {":srv 005 me CASEMAPPING=ascii :are supported by this server"});
  EXPECT_FALSE(channels.HasMember("#room", "{joe}"));
  EXPECT_TRUE(channels.HasMember("#room", "[JOE]"));
  // Withdrawing CASEMAPPING brings back the default folding.
  Feed(channels, {":srv 005 me -CASEMAPPING :are supported by this server"});
  EXPECT_TRUE(channels.HasMember("#room", "{joe}"));
}

TEST(Channels, StripsThePrefixesTheServerNames) {
  Channels channels;
  // PREFIX maps the modes to ~&@%+, which are stripped from names; CHANTYPES=#! makes ! a channel
  // type and leaves & out.
  Feed(channels, {
                     ":srv 001 me :Welcome",
                     ":srv 005 me PREFIX=(qaohv)~&@%+ CHANTYPES=#! :are supported",
                     ":me!u@h JOIN !chan",
                     ":srv 353 me @ !chan :~owner &admin %half me",
                     ":srv 366 me !chan :End",
                 });
  EXPECT_EQ(channels.Members("!chan"), (Nicks{"owner", "admin", "half", "me"}));
  EXPECT_TRUE(channels.Features().IsChannel("!chan"));
  EXPECT_FALSE(channels.Features().IsChannel("&local"));
}

TEST(CaseMapping, FoldsWhatEachRuleFolds) {
  EXPECT_EQ(FoldCase("AZ[]\\~^", CaseMapping::kAscii), "az[]\\~^");
  EXPECT_EQ(FoldCase("AZ[]\\~^", CaseMapping::kRfc1459), "az{}|^^");
  EXPECT_EQ(FoldCase("AZ[]\\~^", CaseMapping::kStrictRfc1459), "az{}|~^");
  EXPECT_EQ(CaseMappingNamed("ascii"), CaseMapping::kAscii);
  EXPECT_EQ(CaseMappingNamed("strict-rfc1459"), CaseMapping::kStrictRfc1459);
  // A name that is not a known rule falls back to rfc1459.
  EXPECT_EQ(CaseMappingNamed("rfc7613"), CaseMapping::kRfc1459);
}

}  // namespace
}  // namespace jelt::irc
