// jelt-irc itself, run as the member runs it, between a real IRC server (ngircd on the
// loopback address) and scripted clients: the member's own client through the proxy, the
// others straight to the server. Everything is checked on the server's side, as the others
// see it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "irc/line_listener.h"
#include "irc/poll_pump.h"
#include "sim/mp3_writer.h"
#include "support/ngircd_server.h"
#include "support/raw_irc_client.h"
#include "support/temp_dir.h"

namespace jelt::test {
namespace {

constexpr const char* kPassword = "sesame";
// The proxy paces every line to the server, the member's own among them: after the first few,
// one goes every two seconds, so the waits below allow for a queue.
constexpr double kPaced_s = 15.0;

// jelt-irc as a child process, its settings and songs in a directory of its own.
class JeltIrc {
 public:
  explicit JeltIrc(std::uint16_t server_port, std::vector<std::string> more = {}) {
    sim::WriteMp3(dir_ / "songs/first song.mp3", sim::Mp3Spec{});
    dir_.Write("home/jelt.ini",
               "[Dir]\r\nDir1=" + (dir_ / "songs") + "\r\n[Handle]\r\nhandle=tester\r\n");
    std::vector<std::string> args = {
        JELT_IRC_PROGRAM, "--server", "127.0.0.1",  "--port",  std::to_string(server_port),
        "--listen-port",  "0",        "--password", kPassword, "--home",
        dir_ / "home"};
    args.insert(args.end(), more.begin(), more.end());
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDERR_FILENO);
      ::close(out[0]);
      ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
      std::vector<char*> argv;
      for (std::string& arg : args)
        argv.push_back(arg.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    err_ = out[0];
    port_ = ReadPort();
  }
  ~JeltIrc() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(err_);
  }
  std::uint16_t Port() const { return port_; }
  // What the proxy has written to its standard error since it said its port.
  std::string Said() {
    std::string said;
    pollfd fd{err_, POLLIN, 0};
    char buffer[4096];
    while (::poll(&fd, 1, 0) > 0) {
      const ssize_t n = ::read(err_, buffer, sizeof buffer);
      if (n <= 0) break;
      said.append(buffer, static_cast<std::size_t>(n));
    }
    return said;
  }
  // Whether the proxy ended by itself, cleanly, within a few seconds.
  bool EndsCleanly() {
    for (int i = 0; i < 100; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
      }
      ::usleep(50'000);
    }
    return false;
  }

 private:
  std::uint16_t ReadPort() {
    std::string said;
    const std::string marker = " port ";
    for (int i = 0; i < 100; ++i) {
      pollfd fd{err_, POLLIN, 0};
      if (::poll(&fd, 1, 50) > 0) {
        char buffer[256];
        const ssize_t n = ::read(err_, buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<std::size_t>(n));
      }
      const std::size_t at = said.find(marker);
      const std::size_t end = said.find('\n', at);
      if (at != std::string::npos && end != std::string::npos)
        return static_cast<std::uint16_t>(std::stoi(said.substr(at + marker.size())));
    }
    throw std::runtime_error("jelt-irc did not listen: " + said);
  }

  TempDir dir_;
  pid_t pid_ = -1;
  int err_ = -1;
  std::uint16_t port_ = 0;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines)
    all += line + "\n";
  return all;
}

// The member's own client, registered through the proxy.
bool SignOnThroughProxy(RawIrcClient& member, const std::string& nick) {
  member.Send(std::string("PASS ") + kPassword);
  return member.Register(nick);
}

class ProxyTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bob_.Register("bob"));
    ASSERT_TRUE(bob_.Join("#jelt"));
    ASSERT_TRUE(SignOnThroughProxy(member_, "joe")) << server_.Log();
    ASSERT_TRUE(member_.Join("#jelt"));
  }

  NgircdServer server_;
  JeltIrc proxy_{server_.Port()};
  RawIrcClient bob_{server_.Port()};
  RawIrcClient member_{proxy_.Port()};
};

TEST_F(ProxyTest, TheMembersCommandIsObeyedAndTheOthersSeeTheReplyInIrcFormatting) {
  member_.Send("PRIVMSG #jelt :p 1");
  EXPECT_TRUE(bob_.WaitFor(":joe!~joe@127.0.0.1 PRIVMSG #jelt :p 1"));
  const std::optional<std::string> reply = bob_.WaitFor("first song");
  ASSERT_TRUE(reply);
  EXPECT_NE(reply->find(":joe!"), std::string::npos) << *reply;
  EXPECT_NE(reply->find('\x03'), std::string::npos) << *reply;
  EXPECT_EQ(reply->find('<'), std::string::npos) << *reply;
  // The member's own client sees what was said as him.
  EXPECT_TRUE(member_.WaitFor("first song"));
}

TEST_F(ProxyTest, NobodyElsesLineIsObeyedNotEvenUnderTheMembersFormerNick) {
  bob_.Send("PRIVMSG #jelt :p 1");
  member_.Send("NICK joseph");
  ASSERT_TRUE(member_.WaitFor("NICK"));
  bob_.Send("NICK joe");
  ASSERT_TRUE(member_.WaitFor(":bob!~bob@127.0.0.1 NICK"));
  bob_.Send("PRIVMSG #jelt :p 1");
  // A command the member says afterwards is answered, and nothing before it was.
  member_.Send("PRIVMSG #jelt :time?");
  const std::optional<std::string> reply = bob_.WaitFor("time:", kPaced_s);
  ASSERT_TRUE(reply);
  for (const std::string& line : bob_.Lines())
    EXPECT_EQ(line.find("first song"), std::string::npos) << line;
}

TEST_F(ProxyTest, ImGoesToTheFirstMemberWhoseNickHoldsTheFragment) {
  member_.Send("PRIVMSG #jelt :im bo,hello there");
  EXPECT_TRUE(bob_.WaitFor(":joe!~joe@127.0.0.1 PRIVMSG bob :hello there", kPaced_s));
  EXPECT_TRUE(bob_.WaitFor("im sent to: ", kPaced_s));
}

TEST_F(ProxyTest, PrAndSprJoinAndOnlyPrSaysSo) {
  member_.Send("PRIVMSG #jelt :spr quiet");
  ASSERT_TRUE(member_.WaitFor("JOIN :#quiet", kPaced_s));
  member_.Send("PRIVMSG #jelt :pr loud");
  ASSERT_TRUE(member_.WaitFor("JOIN :#loud", kPaced_s));
  const std::optional<std::string> said = bob_.WaitFor("entered", kPaced_s);
  ASSERT_TRUE(said);
  EXPECT_NE(said->find("#loud"), std::string::npos) << *said;
  for (const std::string& line : bob_.Lines())
    EXPECT_EQ(line.find("#quiet"), std::string::npos) << line;
}

TEST_F(ProxyTest, BustTriesAgainWhileTheChannelIsFullAndGetsIn) {
  RawIrcClient chanop(server_.Port());
  ASSERT_TRUE(chanop.Register("chanop"));
  ASSERT_TRUE(chanop.Join("#full"));
  chanop.Send("MODE #full +l 1");
  ASSERT_TRUE(chanop.WaitFor("MODE #full +l"));
  member_.Send("PRIVMSG #jelt :bust full");
  ASSERT_TRUE(member_.WaitFor(" 471 ", kPaced_s));
  ASSERT_TRUE(member_.WaitFor(" 471 ", kPaced_s));
  chanop.Send("MODE #full -l");
  EXPECT_TRUE(chanop.WaitFor(":joe!~joe@127.0.0.1 JOIN :#full", kPaced_s));
  EXPECT_TRUE(bob_.WaitFor("busted into", kPaced_s));
}

TEST_F(ProxyTest, AnIgnoredPersonsLinesAreNotPassedOnUntilUnignored) {
  member_.Send("PRIVMSG #jelt :x bob");
  ASSERT_TRUE(bob_.WaitFor("[x]", kPaced_s)) << Joined(member_.Lines());
  bob_.Send("PRIVMSG #jelt :you cannot hear me");
  member_.Send("PRIVMSG #jelt :unx bob");
  ASSERT_TRUE(bob_.WaitFor("[unx]", kPaced_s));
  bob_.Send("PRIVMSG #jelt :now you can");
  ASSERT_TRUE(member_.WaitFor("now you can"));
  for (const std::string& line : member_.Lines())
    EXPECT_EQ(line.find("you cannot hear me"), std::string::npos) << line;
}

TEST_F(ProxyTest, IdleGhostAndSignoffChangeTheMemberOnTheServer) {
  member_.Send("PRIVMSG #jelt :idle lunch");
  ASSERT_TRUE(bob_.WaitFor("is going idle", kPaced_s));
  bob_.Send("WHOIS joe");
  EXPECT_TRUE(bob_.WaitFor(" 301 bob joe :lunch"));
  member_.Send("PRIVMSG #jelt :ghost");
  EXPECT_TRUE(bob_.WaitFor("you are now", kPaced_s)) << Joined(member_.Lines());
  member_.Send("PRIVMSG #jelt :signoff");
  EXPECT_TRUE(bob_.WaitFor(":joe!~joe@127.0.0.1 QUIT", kPaced_s));
}

TEST_F(ProxyTest, ServicesWithoutAnIrcEquivalentAreAnsweredAsNotAvailable) {
  member_.Send("PRIVMSG #jelt :aim?");
  const std::optional<std::string> reply = bob_.WaitFor("not available on this chat", kPaced_s);
  ASSERT_TRUE(reply);
  EXPECT_NE(reply->find("aim"), std::string::npos);
}

TEST(Proxy, AClientWithoutThePasswordIsTurnedAwayAndTheMemberLeavingEndsTheSession) {
  NgircdServer server;
  JeltIrc proxy(server.Port());
  {
    RawIrcClient stranger(proxy.Port());
    stranger.Send("NICK stranger");
    stranger.Send("USER stranger 0 * :x");
    EXPECT_TRUE(stranger.WaitFor(" 464 "));
  }
  RawIrcClient member(proxy.Port());
  ASSERT_TRUE(SignOnThroughProxy(member, "joe"));
  member.Send("QUIT :bye");
  EXPECT_TRUE(proxy.EndsCleanly());
}

// A server of the test's own, which says what the test tells it: the proxy's next
// connection to it, once the proxy has registered on it.
std::unique_ptr<irc::LineConnection> AcceptProxy(irc::LineListener& listener) {
  irc::Peer server;
  for (int i = 0; i < 100 && server.connection == nullptr; ++i) {
    pollfd watched{listener.Descriptor(), POLLIN, 0};
    if (::poll(&watched, 1, 50) > 0) server.connection = listener.Accept();
  }
  if (server.connection == nullptr) return nullptr;
  if (!irc::PumpUntil({server.connection.get()}, [&] { return server.Saw("USER joe"); }))
    return nullptr;
  return std::move(server.connection);
}

// The member's client through the proxy to the test's own server.
void RegisterWithoutWaiting(RawIrcClient& member) {
  member.Send(std::string("PASS ") + kPassword);
  member.Send("NICK joe");
  member.Send("USER joe 0 * :x");
}

// Upstream over TLS, the server's certificate checked against the file the member names; the
// member's own client speaks plain IRC to the proxy on this machine.
TEST(Proxy, ConnectsToTheServerOverVerifiedTls) {
  NgircdServer server(NgircdServer::Options{.tls = true});
  JeltIrc proxy(server.TlsPort(), {"--tls", "--ca-file", server.CertificateFile()});
  RawIrcClient member(proxy.Port());
  EXPECT_TRUE(SignOnThroughProxy(member, "joe")) << server.Log();
}

// A real IRC client through the proxy: Debian's weechat-headless, told by its command line to
// connect with the password, join, and say a command.
TEST(Proxy, WeechatThroughTheProxyIsObeyedAndTheChannelSeesTheReply) {
  NgircdServer server;
  JeltIrc proxy(server.Port());
  RawIrcClient bob(server.Port());
  ASSERT_TRUE(bob.Register("bob"));
  ASSERT_TRUE(bob.Join("#jelt"));
  TempDir home;
  const std::string commands =
      "/server add proxy 127.0.0.1/" + std::to_string(proxy.Port()) +
      " -nossl -password=" + kPassword +
      " -nicks=wee -autojoin=#jelt;/connect proxy;/wait 3 /msg -server proxy #jelt p 1";
  const pid_t weechat = ::fork();
  if (weechat == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::execlp("weechat-headless", "weechat-headless", "--dir", (home / "weechat").c_str(),
             "--run-command", commands.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ASSERT_GT(weechat, 0);
  EXPECT_TRUE(bob.WaitFor(":wee!", kPaced_s));
  EXPECT_TRUE(bob.WaitFor("PRIVMSG #jelt :p 1", kPaced_s));
  const std::optional<std::string> reply = bob.WaitFor("first song", kPaced_s);
  EXPECT_TRUE(reply);
  ::kill(weechat, SIGTERM);
  ::waitpid(weechat, nullptr, 0);
}

// The server's lines are never commands, whatever they pretend to be, and no line, however
// broken, brings the proxy down: a server of the test's own says them, and the member's client
// still gets the line after them.
TEST(Proxy, HostileServerLinesNeverActAndNeverBringItDown) {
  std::string error;
  const std::unique_ptr<irc::LineListener> listener =
      irc::LineListener::Open("127.0.0.1", 0, error);
  ASSERT_NE(listener, nullptr) << error;
  JeltIrc proxy(listener->Port());
  RawIrcClient member(proxy.Port());
  RegisterWithoutWaiting(member);
  irc::Peer server;
  server.connection = AcceptProxy(*listener);
  ASSERT_NE(server.connection, nullptr);
  server.connection->SendLine(":fake 001 joe :Welcome");
  server.connection->SendLine(":joe!~joe@host JOIN #jelt");
  const std::string hostile[] = {
      ":joe!~joe@host PRIVMSG #jelt :p 1",              // pretends to be the member
      ":Joe!~joe@elsewhere PRIVMSG #jelt :p 1",         // his nick in another case
      ":bob!~bob@host PRIVMSG #jelt :\x01VERSION\x01",  // CTCP
      ":bob!~bob@host PRIVMSG #jelt :\x01"
      "DCC SEND x 1 2 3\x01",
      ":bob!~bob@host PRIVMSG #jelt :p 1" + std::string(600, 'x'),  // longer than a line
      std::string(10000, 'a'),                                      // longer than anything read
      std::string(":bob!~bob@host PRIVMSG #jelt :p 1\0 hidden", 38),
      ":bob!~bob@host PRIVMSG #jelt :\x03\x02\x1f\x16\x0f",
      ":!@ PRIVMSG #jelt :p 1",
      "PRIVMSG",
      ":fake 471",
      ":fake 353 joe = #jelt",
      ":fake 005 joe CASEMAPPING= PREFIX=(ov CHANTYPES= :x",
      ":bob!~bob@host KICK",
      ":bob!~bob@host KICK #jelt joe",
      ":bob!~bob@host MODE joe",
      ":bob!~bob@host NICK",
      ":joe!~joe@host NICK :",
      "\x01\x02\x03",
      ":",
      "@;;;=\\ :bob PRIVMSG #jelt :p 1",
  };
  for (const std::string& line : hostile)
    server.connection->SendLine(line);
  server.connection->SendLine(":fake PING :still-here");
  EXPECT_TRUE(member.WaitFor("still-here"));
  irc::PumpUntil(
      {server.connection.get()}, [] { return false; }, 2.0);
  server.Collect();
  for (const std::string& line : server.lines)
    EXPECT_EQ(line.find("PRIVMSG"), std::string::npos) << line;
}

// A server that goes away is tried again after a pause, the member's client told; the proxy
// registers him again under the nick he had and rejoins his channels.
TEST(Proxy, ALostServerIsTriedAgainAndTheMemberRegisteredAndRejoined) {
  std::string error;
  const std::unique_ptr<irc::LineListener> listener =
      irc::LineListener::Open("127.0.0.1", 0, error);
  ASSERT_NE(listener, nullptr) << error;
  JeltIrc proxy(listener->Port());
  RawIrcClient member(proxy.Port());
  RegisterWithoutWaiting(member);
  std::unique_ptr<irc::LineConnection> first = AcceptProxy(*listener);
  ASSERT_NE(first, nullptr);
  first->SendLine(":fake 001 joe :Welcome");
  first->SendLine(":joe!~joe@host JOIN #jelt");
  member.Send("NICK joseph");
  ASSERT_TRUE(member.WaitFor("JOIN #jelt"));
  irc::PumpUntil(
      {first.get()}, [] { return false; }, 0.5);
  first->Close();
  EXPECT_TRUE(member.WaitFor("trying again in 1 s"));
  irc::Peer second;
  for (int i = 0; i < 100 && second.connection == nullptr; ++i) {
    pollfd watched{listener->Descriptor(), POLLIN, 0};
    if (::poll(&watched, 1, 50) > 0) second.connection = listener->Accept();
  }
  ASSERT_NE(second.connection, nullptr);
  ASSERT_TRUE(irc::PumpUntil({second.connection.get()}, [&] { return second.Saw("USER joe"); }));
  EXPECT_TRUE(second.Saw("NICK joseph"));
  second.connection->SendLine(":fake 001 joseph :Welcome again");
  EXPECT_TRUE(irc::PumpUntil({second.connection.get()}, [&] { return second.Saw("JOIN #jelt"); }));
}

}  // namespace
}  // namespace jelt::test
