// The connection layer against a real IRC server: ngircd on the loopback address, with
// people played by raw clients.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "irc/channels.h"
#include "irc/line_connection.h"
#include "irc/message.h"
#include "poll_pump.h"
#include "support/ngircd_server.h"
#include "support/raw_irc_client.h"
#include "support/temp_dir.h"

namespace jelt::irc {
namespace {

using test::NgircdServer;
using test::RawIrcClient;
using ::testing::HasSubstr;
using Nicks = std::vector<std::string>;

// By default the connection is plain, with an empty ca_file.
Endpoint At(const std::string& host, std::uint16_t port, bool tls = false,
            const std::string& ca_file = "") {
  Endpoint endpoint;
  endpoint.host = host;
  endpoint.port = port;
  endpoint.tls = tls;
  endpoint.ca_file = ca_file;
  return endpoint;
}

// The member's connection, with the channels its lines tell of.
class Member {
 public:
  // The connect starts here; whether it succeeded is seen only by pumping.
  explicit Member(const Endpoint& endpoint) : connection_(LineConnection::Connect(endpoint)) {}

  bool Send(const std::string& line) { return connection_->SendLine(line); }
  // Handles the connection until `done` holds; false when it did not within the bound.
  bool PumpUntil(const std::function<bool()>& done) {
    // Each round first takes and applies the lines received so far, so done always sees current
    // channel state.
    return irc::PumpUntil({connection_.get()}, [&] {
      Take();
      return done();
    });
  }
  bool Register(const std::string& nick) {
    Send("NICK " + nick);
    Send("USER " + nick + " 0 * :jelt");
    // Registration counts as done once Channels, fed the server's lines, reports nick as its own.
    return PumpUntil([&] { return channels_.OwnNick() == nick; });
  }
  // The first message received with that command, once it comes.
  std::optional<Message> WaitFor(std::string_view command) {
    std::optional<Message> found;
    // Searches every message kept since the start, not only new ones, so an earlier message with
    // that command also matches. Returns empty if none comes within PumpUntil's bound.
    PumpUntil([&] {
      const auto it = std::find_if(messages_.begin(), messages_.end(), [&](const Message& message) {
        return message.command == command;
      });
      if (it != messages_.end()) found = *it;
      return found.has_value();
    });
    return found;
  }

  LineConnection& Connection() { return *connection_; }
  const Channels& GetChannels() const { return channels_; }
  bool WasOpen() const { return was_open_; }

 private:
  void Take() {
    // Latches: once the connection has been seen open this stays true, so tests can tell one that
    // opened and then closed from one that never opened.
    was_open_ = was_open_ || connection_->GetState() == LineConnection::State::kOpen;
    for (const std::string& line : connection_->TakeLines()) {
      const auto message = ParseMessage(line);
      if (!message) continue;
      // Answers each PING with its first parameter so the server keeps the link up during long
      // waits.
      if (message->command == "PING") Send("PONG :" + std::string(message->Param(0)));
      // Lines that do not parse are skipped; every parsed message updates channels_ and is kept
      // for WaitFor.
      channels_.Apply(*message);
      messages_.push_back(*message);
    }
  }

  std::unique_ptr<LineConnection> connection_;
  Channels channels_;
  std::vector<Message> messages_;
  bool was_open_ = false;
};

Nicks Sorted(Nicks nicks) {
  std::sort(nicks.begin(), nicks.end());
  return nicks;
}

TEST(Ngircd, RegistersJoinsAndFollowsTheChannel) {
  NgircdServer server;
  RawIrcClient alice(server.Port());
  ASSERT_TRUE(alice.Register("alice"));
  ASSERT_TRUE(alice.Join("#jelt"));

  Member me(At("127.0.0.1", server.Port()));
  // alice joins first, so the member's channel must end up listing both nicks.
  ASSERT_TRUE(me.Register("me")) << server.Log();
  me.Send("JOIN #jelt");
  ASSERT_TRUE(me.PumpUntil([&] { return me.GetChannels().Members("#jelt").size() == 2; }));
  // Looking the channel up as "#JELT" checks that channel names match without regard to case.
  EXPECT_EQ(Sorted(me.GetChannels().Members("#JELT")), (Nicks{"alice", "me"}));

  alice.Send("NICK alicia");
  ASSERT_TRUE(me.PumpUntil([&] { return me.GetChannels().HasMember("#jelt", "alicia"); }));
  me.Send("PRIVMSG #jelt :hello alicia");
  // alice must see the message exactly as the server relays it, with the prefix the server builds
  // for the member.
  EXPECT_TRUE(alice.WaitFor(":me!~me@127.0.0.1 PRIVMSG #jelt :hello alicia"));
  alice.Send("PART #jelt");
  ASSERT_TRUE(me.PumpUntil([&] { return me.GetChannels().Members("#jelt").size() == 1; }));
}

TEST(Ngircd, RefusesJoinsToFullInviteOnlyAndBanningChannels) {
  NgircdServer server;
  RawIrcClient op(server.Port());
  ASSERT_TRUE(op.Register("op"));
  // With op inside, a limit of 1 makes #full full (471), +i closes #closed to the uninvited (473),
  // and the ban on me!*@* keeps the member out of #banned (474).
  const struct {
    std::string channel;
    std::string mode;
    std::string numeric;
  } cases[] = {
      {"#full", "+l 1", "471"},
      {"#closed", "+i", "473"},
      {"#banned", "+b me!*@*", "474"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(op.Join(c.channel));
    op.Send("MODE " + c.channel + " " + c.mode);
    // Waits only for the command, channel and the mode's first two characters, such as "MODE #full
    // +l".
    ASSERT_TRUE(op.WaitFor("MODE " + c.channel + " " + c.mode.substr(0, 2))) << c.mode;
  }

  Member me(At("127.0.0.1", server.Port()));
  ASSERT_TRUE(me.Register("me"));
  for (const auto& c : cases) {
    me.Send("JOIN " + c.channel);
    const auto answer = me.WaitFor(c.numeric);
    ASSERT_TRUE(answer.has_value()) << c.channel;
    // The refusal's second parameter names the channel, and Channels must not count the member as
    // in it.
    EXPECT_EQ(answer->Param(1), c.channel);
    EXPECT_FALSE(me.GetChannels().IsIn(c.channel));
  }
}

TEST(Ngircd, ConnectsOverTlsToATrustedAndRightlyNamedServer) {
  NgircdServer server({.tls = true});
  // By address, and by a name whose first address (::1) the server does not listen on.
  for (const std::string host : {"127.0.0.1", "localhost"}) {
    Member me(At(host, server.TlsPort(), true, server.CertificateFile()));
    ASSERT_TRUE(me.Register("me")) << host << ": " << me.Connection().Error();
    // Quitting and waiting for kClosed shows the TLS session carried lines both ways.
    me.Send("QUIT :bye");
    ASSERT_TRUE(
        me.PumpUntil([&] { return me.Connection().GetState() == LineConnection::State::kClosed; }));
  }
}

TEST(Ngircd, RefusesATlsServerItCannotTrust) {
  NgircdServer server({.tls = true});
  NgircdServer elsewhere({.tls = true, .certificate_names = "DNS:irc.elsewhere.test"});
  test::TempDir dir;
  // The fifo checks that a certificate path which is not a regular file is refused with a reason.
  const std::string fifo = dir.Fifo("certificates");
  const struct {
    Endpoint endpoint;
    std::string error;
  } cases[] = {
      // The system's store does not know a self-signed certificate.
      {At("127.0.0.1", server.TlsPort(), true), "not trusted: self-signed certificate"},
      {At("127.0.0.1", elsewhere.TlsPort(), true, elsewhere.CertificateFile()),
       "not trusted: IP address mismatch"},
      {At("localhost", elsewhere.TlsPort(), true, elsewhere.CertificateFile()),
       "not trusted: hostname mismatch"},
      {At("127.0.0.1", server.TlsPort(), true, dir / "missing.pem"),
       "cannot open the certificate file"},
      // A pipe is never opened to wait for a writer.
      {At("127.0.0.1", server.TlsPort(), true, fifo), "is not a file of certificates"},
      {At("127.0.0.1", server.TlsPort(), true, dir.Write("empty.pem", "")), "no certificate found"},
  };
  for (const auto& c : cases) {
    Member me(c.endpoint);
    me.Send("NICK me");
    me.Send("USER me 0 * :jelt");
    // Every case must end closed, with an error containing the expected text.
    ASSERT_TRUE(
        me.PumpUntil([&] { return me.Connection().GetState() == LineConnection::State::kClosed; }));
    EXPECT_THAT(me.Connection().Error(), HasSubstr(c.error)) << c.endpoint.host;
    // The failure comes before the connection counts as open, so the queued NICK and USER never
    // register a nick.
    EXPECT_FALSE(me.WasOpen());
    EXPECT_EQ(me.GetChannels().OwnNick(), "");
  }
}

}  // namespace
}  // namespace jelt::irc
