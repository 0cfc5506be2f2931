// A connection that carries IRC lines, over plain TCP or TLS, without threads and without
// blocking: it says which descriptor to watch and for what, the event loop that watches it
// calls HandleReadiness when it is ready, and the lines that came are taken from it after.
// It never calls back, so nothing of its owner runs while it handles the socket.
//
//   connection->Wants()             what to watch for (nothing once closed)
//   connection->Descriptor()        which descriptor; read it anew after each handling,
//                                   since trying the next address of a name uses a new socket
//   connection->HandleReadiness(r)  reads what came, sends what waits
//   connection->TakeLines()         the complete lines received, oldest first
//   connection->SendLine(line)      queues a line (its CR LF is added) and sends what it can
//
// Starting a connection resolves the host's name, which blocks for a name that is not a
// numeric address (see TcpConnector); nothing else ever blocks. Lines sent before the
// connection is open wait until it is. A received line longer than kMaxIncomingLineBytes is
// dropped, and a peer that does not take what is sent to it cannot make the queue grow past
// a bound: the connection closes instead. Each handling reads a bounded amount, so that one
// busy connection cannot hold the loop; a level-triggered loop (poll) comes back for the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "irc/line_framer.h"
#include "irc/readiness.h"
#include "irc/unique_fd.h"

namespace jelt::irc {

class TcpConnector;
class TlsSession;

struct Endpoint {
  std::string host;
  std::uint16_t port = 6667;
  bool tls = false;
  // The certificates to trust for TLS; the system's store when empty.
  std::string ca_file;
};

class LineConnection {
 public:
  enum class State { kConnecting, kHandshaking, kOpen, kClosed };

  static constexpr std::size_t kDefaultMaxQueuedBytes = 1 << 20;

  // Starts connecting. A connection that cannot even start is returned closed, with the
  // reason.
  static std::unique_ptr<LineConnection> Connect(
      const Endpoint& endpoint, std::size_t max_queued_bytes = kDefaultMaxQueuedBytes);
  // Takes over a connected plain socket, such as one a listener accepted.
  static std::unique_ptr<LineConnection> Adopt(
      UniqueFd socket, std::size_t max_queued_bytes = kDefaultMaxQueuedBytes);
  ~LineConnection();
  LineConnection(const LineConnection&) = delete;
  LineConnection& operator=(const LineConnection&) = delete;

  int Descriptor() const;
  Readiness Wants() const;
  void HandleReadiness(Readiness ready);

  // Queues a line; false when the connection is closed, or closes because of it.
  bool SendLine(std::string_view line);
  std::vector<std::string> TakeLines();

  // Closes at once, after one try to send what waits and, on TLS, a goodbye.
  void Close();

  State GetState() const { return state_; }
  // Why the connection closed: "" when this side closed it.
  const std::string& Error() const { return error_; }
  // The bytes waiting to be sent.
  std::size_t QueuedBytes() const { return out_.size() + plain_out_.size(); }
  std::size_t DroppedLines() const { return framer_.DroppedLines(); }

 private:
  explicit LineConnection(std::size_t max_queued_bytes);

  void FinishConnecting();
  void StartStream(UniqueFd socket);
  void Receive();
  // Hands plaintext to TLS and sends what waits, as much as the socket takes now.
  void Flush();
  void AdvanceTls();
  void CloseWith(std::string error);

  const std::size_t max_queued_bytes_;
  State state_ = State::kConnecting;
  std::string error_;
  std::string host_;
  std::string ca_file_;
  bool tls_wanted_ = false;
  std::unique_ptr<TcpConnector> connector_;
  UniqueFd socket_;
  std::unique_ptr<TlsSession> tls_;
  LineFramer framer_;
  std::vector<std::string> lines_;
  // Bytes for the socket: ciphertext on TLS, the lines themselves otherwise.
  std::string out_;
  // Lines waiting for TLS to take them.
  std::string plain_out_;
};

}  // namespace jelt::irc
