/*
 * Tests ParseMessage, SerializeMessage, ParseSource and FormatSource. One table of lines, each
 * with its expected tags, source, command and parameters, drives both the parse test and a round
 * trip. The round trip serializes each parsed message and parses it back. Further tests cover the
 * lines that must be refused, the longest accepted line, where serialization puts the trailing
 * colon, and the messages it must refuse because they would read back as a different message.
 */
#include "irc/message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jelt::irc {
namespace {

using Params = std::vector<std::string>;

// An empty source means the line had no prefix; params holds the trailing parameter as its last
// element, without its colon.
struct ParseCase {
  std::string line;
  std::vector<Tag> tags;
  std::optional<Source> source;
  std::string command;
  Params params;
};

std::vector<ParseCase> ParseCases() {
  const Source person{"nick", "user", "host.example"};
  // The table shows several rules. A lowercase command is upper-cased. Runs of spaces between
  // parts collapse, but spaces inside the trailing parameter stay. "::-)" yields ":-)". Trailing
  // spaces after middle parameters add no empty parameter. An unknown escape such as "\x" becomes
  // "x", and a lone backslash at the end of a value is dropped.
  return {
      {"PING :irc.example.net", {}, {}, "PING", {"irc.example.net"}},
      {":nick!user@host.example PRIVMSG #room :hello there",
       {},
       person,
       "PRIVMSG",
       {"#room", "hello there"}},
      {"@time=2024-01-01T00:00:00.000Z;msgid=abc :irc.example.net 001 me :Welcome, me",
       {{"time", "2024-01-01T00:00:00.000Z"}, {"msgid", "abc"}},
       Source{"irc.example.net", "", ""},
       "001",
       {"me", "Welcome, me"}},
      // Escapes in tag values, a client tag with a vendor, a lone backslash at the end.
      {R"(@a=b\:c\sd\\e\r\n\x;+example.com/k=1;z=end\ CMD)",
       {{"a", "b;c d\\e\r\nx"}, {"+example.com/k", "1"}, {"z", "end"}},
       {},
       "CMD",
       {}},
      // A key given twice keeps its last value; keys that are not keys are left out.
      {"@a=1;=x;k!y=2;a=2;flag CMD", {{"a", "2"}, {"flag", ""}}, {}, "CMD", {}},
      {"privmsg #a :x", {}, {}, "PRIVMSG", {"#a", "x"}},
      {":srv 353 me = #c :@a +b c", {}, Source{"srv", "", ""}, "353", {"me", "=", "#c", "@a +b c"}},
      {":nick!user@host.example   PRIVMSG   #a   :x  y ", {}, person, "PRIVMSG", {"#a", "x  y "}},
      {"PRIVMSG #a :", {}, {}, "PRIVMSG", {"#a", ""}},
      {"PRIVMSG #a ::-) hi", {}, {}, "PRIVMSG", {"#a", ":-) hi"}},
      {"JOIN #a   ", {}, {}, "JOIN", {"#a"}},
      {":n@h MODE n +i", {}, Source{"n", "", "h"}, "MODE", {"n", "+i"}},
      {":n!u NICK m", {}, Source{"n", "u", ""}, "NICK", {"m"}},
      // After fourteen middle parameters the rest is the fifteenth, colon or not.
      {"CMD 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
       {},
       {},
       "CMD",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15 16"}},
      {"CMD 1 2 3 4 5 6 7 8 9 10 11 12 13 14 :a b",
       {},
       {},
       "CMD",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "a b"}},
      // Formatting, CTCP and bytes that are not UTF-8 are the text's own (in octal, so that
      // "\0034" is byte 3 and a "4").
      {"PRIVMSG #a :\001ACTION \002waves\017\0034,5!\001 \377\376",
       {},
       {},
       "PRIVMSG",
       {"#a", "\001ACTION \002waves\017\0034,5!\001 \377\376"}},
  };
}

TEST(ParseMessage, ReadsEachPartAsTheProtocolWritesIt) {
  for (const ParseCase& c : ParseCases()) {
    const auto message = ParseMessage(c.line);
    ASSERT_TRUE(message.has_value()) << c.line;
    EXPECT_EQ(message->tags, c.tags) << c.line;
    EXPECT_EQ(message->source, c.source) << c.line;
    EXPECT_EQ(message->command, c.command) << c.line;
    EXPECT_EQ(message->params, c.params) << c.line;
  }
}

TEST(ParseMessage, WhatItReadsWritesBackToTheSameMessage) {
  for (const ParseCase& c : ParseCases()) {
    // The serialized line need not match the input, since spacing and command case may differ; it
    // only has to parse back to an equal Message.
    const auto message = ParseMessage(c.line);
    ASSERT_TRUE(message.has_value()) << c.line;
    const auto written = SerializeMessage(*message);
    ASSERT_TRUE(written.has_value()) << c.line;
    EXPECT_EQ(ParseMessage(*written), message) << c.line << " written as " << *written;
  }
}

TEST(ParseMessage, RefusesLinesThatAreNotMessages) {
  // Refused: empty or blank lines, a source or tags with no command, and commands that are neither
  // letters nor exactly three digits. So are NUL, CR or LF inside a line, a line of more than
  // kMaxIncomingLineBytes, and a tag section holding kMaxTagBytes letters after its '@'.
  const std::vector<std::string> lines = {
      "",
      "   ",
      ":source",
      ":source ",
      ": PRIVMSG #a :x",         // a source that names nobody
      ":!user@host PRIVMSG #a",  // nor does this one
      "@a=b",
      "@a=b :source",
      "12 x",
      "1234 x",
      "PR1V x",
      "P#NG x",
      std::string("PRIVMSG #a :a\0b", 15),
      "PRIVMSG #a :a\rQUIT",
      "PRIVMSG #a :a\nQUIT",
      "PRIVMSG #a :" + std::string(kMaxIncomingLineBytes, 'x'),
      "@" + std::string(kMaxTagBytes, 'a') + " CMD",
  };
  for (const std::string& line : lines) {
    EXPECT_FALSE(ParseMessage(line).has_value()) << line.substr(0, 40);
  }
}

TEST(ParseMessage, TakesTheLongestLineItAllows) {
  // "PRIVMSG #a :" is 12 bytes, so this line is exactly kMaxIncomingLineBytes long; accepting it
  // shows the limit is inclusive.
  const std::string line = "PRIVMSG #a :" + std::string(kMaxIncomingLineBytes - 12, 'x');
  ASSERT_EQ(line.size(), kMaxIncomingLineBytes);
  EXPECT_TRUE(ParseMessage(line).has_value());
}

TEST(SerializeMessage, PutsAColonOnlyBeforeALastParameterThatNeedsOne) {
  const struct {
    Message message;
    std::string line;
  } cases[] = {
      {MakeMessage("PRIVMSG", {"#a", "word"}), "PRIVMSG #a word"},
      {MakeMessage("PRIVMSG", {"#a", "two words"}), "PRIVMSG #a :two words"},
      {MakeMessage("PRIVMSG", {"#a", ""}), "PRIVMSG #a :"},
      {MakeMessage("PRIVMSG", {"#a", ":)"}), "PRIVMSG #a ::)"},
      {MakeMessage("QUIT", {}), "QUIT"},
      {Message{
           {{"k", "a;b c\\d\r\n"}, {"+flag", ""}}, Source{"n", "u", "h"}, "NOTICE", {"me", "hi"}},
       R"(@k=a\:b\sc\\d\r\n;+flag :n!u@h NOTICE me hi)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SerializeMessage(c.message), c.line);
  }
}

TEST(SerializeMessage, WritesNothingThatWouldReadBackAsAnotherMessage) {
  // Each of these has no faithful line form. Examples are a space, an empty value or a leading
  // colon in a middle parameter, and CR LF or NUL in any parameter. So are a spaced, empty or
  // two-digit command, sixteen parameters, a spaced tag key, and a nick with a space or none at
  // all. A user containing '@' is refused too.
  const std::vector<Message> messages = {
      MakeMessage("PRIVMSG", {"#a b", "x"}),
      MakeMessage("PRIVMSG", {"", "x"}),
      MakeMessage("PRIVMSG", {":a", "x"}),
      MakeMessage("PRIVMSG", {"#a", "x\r\nQUIT"}),
      MakeMessage("PRIVMSG", {"#a", std::string("x\0y", 3)}),
      MakeMessage("PRIV MSG", {"#a"}),
      MakeMessage("", {}),
      MakeMessage("12", {}),
      MakeMessage("CMD", Params(16, "p")),
      Message{{{"bad key", "v"}}, {}, "CMD", {}},
      Message{{}, Source{"n m", "", ""}, "CMD", {}},
      Message{{}, Source{"", "u", "h"}, "CMD", {}},
      Message{{}, Source{"n", "u@v", "h"}, "CMD", {}},
  };
  for (const Message& message : messages) {
    EXPECT_FALSE(SerializeMessage(message).has_value()) << message.command;
  }
}

TEST(ParseSource, SplitsNickUserAndHost) {
  const struct {
    std::string text;
    Source source;
  } cases[] = {
      {"nick!user@host", {"nick", "user", "host"}},           {"nick@host", {"nick", "", "host"}},
      {"irc.example.net", {"irc.example.net", "", ""}},       {"nick!user", {"nick", "user", ""}},
      {"nick!user@host@more", {"nick", "user", "host@more"}},
  };
  // The nick ends at the first '!' or '@', and the host starts after the first '@', so "host@more"
  // stays whole. A text with neither mark is all nick, as a server name is.
  for (const auto& c : cases) {
    EXPECT_EQ(ParseSource(c.text), c.source) << c.text;
  }
  EXPECT_EQ(FormatSource({"nick", "user", "host"}), "nick!user@host");
}

}  // namespace
}  // namespace jelt::irc
