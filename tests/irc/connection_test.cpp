/*
 * Tests LineConnection and LineListener over the loopback address. The fixture opens a listener,
 * connects a client to the port it reports, and accepts the other end into server_. Each Peer
 * pairs a connection with the lines it received. Both sides then run through PumpUntil until a
 * condition holds. Connect must come before Accept, and Accept before Pump, because Pump hands
 * over both connections. The tests cover order, refused lines, overlong lines, a remote close, the
 * queue bound, a refused connect and a non-numeric listen address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "irc/line_connection.h"
#include "irc/line_listener.h"
#include "irc/message.h"
#include "poll_pump.h"

namespace jelt::irc {
namespace {

using Lines = std::vector<std::string>;

// Fills only host and port; every other Endpoint field keeps its default.
Endpoint Loopback(std::uint16_t port) {
  Endpoint endpoint;
  endpoint.host = "127.0.0.1";
  endpoint.port = port;
  return endpoint;
}

// A connection to a listener of the loopback address, and the one it accepted.
class LoopbackPair : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // Port 0 lets the system choose a free port, which Connect reads back through Port().
    listener_ = LineListener::Open("127.0.0.1", 0, error);
    ASSERT_NE(listener_, nullptr) << error;
  }

  // max_queued_bytes bounds what the client may hold unsent; only the bound test passes a smaller
  // value.
  void Connect(std::size_t max_queued_bytes = LineConnection::kDefaultMaxQueuedBytes) {
    client_.connection = LineConnection::Connect(Loopback(listener_->Port()), max_queued_bytes);
  }

  // Takes the client's connection on the listener's side, once it comes.
  void Accept() {
    // Each round gives the client one short pump so its connect can progress, then waits up to 50
    // ms for the listener to become readable. It accepts only then, so Accept is never called with
    // nothing pending. The 5-second deadline ends the wait if no connection arrives.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.connection && std::chrono::steady_clock::now() < deadline) {
      PumpUntil({client_.connection.get()}, [] { return true; });
      pollfd watched{listener_->Descriptor(), POLLIN, 0};
      if (::poll(&watched, 1, 50) > 0) server_.connection = listener_->Accept();
    }
    ASSERT_NE(server_.connection, nullptr);
  }

  void ConnectAndAccept() {
    Connect();
    Accept();
  }

  // Pumps both ends together, so one side's writes and the other side's reads advance in the same
  // loop until done holds.
  bool Pump(const std::function<bool()>& done) {
    return PumpUntil({client_.connection.get(), server_.connection.get()}, done);
  }

  std::unique_ptr<LineListener> listener_;
  Peer client_;
  Peer server_;
};

TEST_F(LoopbackPair, CarriesLinesBothWaysInOrder) {
  // Lines sent while still connecting wait for the connection.
  Connect();
  // The client sends this line before the server has accepted; it must still arrive first, ahead
  // of USER.
  EXPECT_TRUE(client_.connection->SendLine("NICK me"));
  Accept();
  EXPECT_TRUE(client_.connection->SendLine("USER me 0 * :Me Myself"));
  EXPECT_TRUE(server_.connection->SendLine(":srv 001 me :Welcome"));
  // One wait covers both directions; the exact vectors below then check that order was kept and
  // nothing was duplicated.
  ASSERT_TRUE(Pump([&] { return server_.Saw("USER") && client_.Saw("001"); }));
  EXPECT_EQ(server_.lines, (Lines{"NICK me", "USER me 0 * :Me Myself"}));
  EXPECT_EQ(client_.lines, Lines{":srv 001 me :Welcome"});
  EXPECT_EQ(client_.connection->GetState(), LineConnection::State::kOpen);
}

TEST_F(LoopbackPair, RefusesToSendALineThatWouldBeTwo) {
  ConnectAndAccept();
  // CR LF, a lone LF and a NUL would each end or split the line on the wire, so SendLine returns
  // false. The server receiving only the later PING shows nothing partial was sent.
  EXPECT_FALSE(client_.connection->SendLine("PRIVMSG #a :x\r\nQUIT"));
  EXPECT_FALSE(client_.connection->SendLine("PRIVMSG #a :x\nQUIT"));
  // The explicit length 18 keeps the NUL and "QUIT" in the string; a plain literal would stop at
  // the NUL.
  EXPECT_FALSE(client_.connection->SendLine(std::string("PRIVMSG #a :x\0QUIT", 18)));
  EXPECT_TRUE(client_.connection->SendLine("PING :after"));
  ASSERT_TRUE(Pump([&] { return server_.Saw("PING"); }));
  EXPECT_EQ(server_.lines, Lines{"PING :after"});
}

TEST_F(LoopbackPair, DropsAnOverlongLineAndReadsOn) {
  ConnectAndAccept();
  // The payload alone is kMaxIncomingLineBytes, so with "PRIVMSG me :" in front the line is over
  // the client's incoming limit. The client drops it, counts it once, and still reads the next
  // line.
  EXPECT_TRUE(
      server_.connection->SendLine("PRIVMSG me :" + std::string(kMaxIncomingLineBytes, 'x')));
  EXPECT_TRUE(server_.connection->SendLine("PRIVMSG me :after"));
  ASSERT_TRUE(Pump([&] { return client_.Saw("after"); }));
  EXPECT_EQ(client_.lines, Lines{"PRIVMSG me :after"});
  EXPECT_EQ(client_.connection->DroppedLines(), 1u);
}

TEST_F(LoopbackPair, SaysWhenTheOtherSideCloses) {
  ConnectAndAccept();
  // The line is queued before Close, and the client is still expected to receive it.
  server_.connection->SendLine("ERROR :Closing link");
  server_.connection->Close();
  ASSERT_TRUE(
      Pump([&] { return client_.connection->GetState() == LineConnection::State::kClosed; }));
  // What came before the end is still there to take.
  EXPECT_TRUE(client_.Saw("ERROR :Closing link"));
  // Only the side that saw the other end go reports an error; the server, which closed itself,
  // keeps an empty one. Once closed, SendLine refuses and Wants returns an empty Readiness.
  EXPECT_EQ(client_.connection->Error(), "the other side closed the connection");
  EXPECT_EQ(server_.connection->Error(), "");
  EXPECT_FALSE(client_.connection->SendLine("QUIT"));
  EXPECT_EQ(client_.connection->Wants(), Readiness());
}

TEST_F(LoopbackPair, ClosesRatherThanHoldMoreThanItsBound) {
  // The bound is 65536 bytes: after the system's buffers fill, seventeen unsent 4000-byte lines
  // (68000 bytes) already exceed it. The 100000-line cap ends the loop if the bound never trips.
  Connect(1 << 16);
  Accept();
  const std::string line(4000, 'x');
  // Nobody reads the other end: once the system's buffers are full, the queue grows.
  bool took = true;
  for (int i = 0; i < 100000 && took; ++i)
    took = client_.connection->SendLine(line);
  EXPECT_FALSE(took);
  EXPECT_EQ(client_.connection->GetState(), LineConnection::State::kClosed);
  EXPECT_EQ(client_.connection->Error(), "the other side does not take what is sent to it");
}

TEST(LineConnection, SaysWhyItCouldNotConnect) {
  std::string error;
  auto listener = LineListener::Open("127.0.0.1", 0, error);
  ASSERT_NE(listener, nullptr) << error;
  // The listener exists only to obtain a free port; closing it means a connect to that port is
  // refused.
  const std::uint16_t port = listener->Port();
  listener.reset();
  // Connect returns a connection even when the connect will fail; the failure appears only after
  // pumping, as kClosed with a message naming the address and the system's reason.
  Peer client{LineConnection::Connect(Loopback(port)), {}};
  ASSERT_TRUE(PumpUntil({client.connection.get()}, [&] {
    return client.connection->GetState() == LineConnection::State::kClosed;
  }));
  EXPECT_EQ(client.connection->Error(),
            "cannot connect to 127.0.0.1:" + std::to_string(port) + ": Connection refused");
}

TEST(LineListener, ListensOnlyOnANumericAddress) {
  std::string error;
  // Open accepts only numeric addresses, so "localhost" yields null and the reason is written to
  // error.
  EXPECT_EQ(LineListener::Open("localhost", 0, error), nullptr);
  EXPECT_EQ(error, "localhost is not a numeric address");
}

}  // namespace
}  // namespace jelt::irc
