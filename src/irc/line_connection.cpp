/*
 * Runs one nonblocking connection from connecting, through an optional TLS handshake, to open,
 * then closed. Received bytes pass from recv through the TLS session, when there is one, into the
 * framer, which appends whole lines to lines_. Queued lines wait in plain_out_ on TLS or in out_
 * otherwise. Flush moves plaintext through TLS into out_ and sends until the socket stops taking
 * it. CloseWith drops every buffer but lines_, so lines already received can still be taken after
 * a close.
 */
#include "irc/line_connection.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "irc/message.h"
#include "irc/tcp_connector.h"
#include "irc/tls_session.h"

namespace jelt::irc {

namespace {

// The most bytes one handling reads, so that one busy connection cannot hold the loop.
constexpr std::size_t kReadBudgetBytes = 64 << 10;

// The explicit length keeps the leading NUL, which a view built from a plain C string would end
// at.
constexpr std::string_view kLineBreaksAndNul("\0\r\n", 3);

}  // namespace

LineConnection::LineConnection(std::size_t max_queued_bytes)
    : max_queued_bytes_(max_queued_bytes), framer_(kMaxIncomingLineBytes) {}

LineConnection::~LineConnection() = default;

std::unique_ptr<LineConnection> LineConnection::Connect(const Endpoint& endpoint,
                                                        std::size_t max_queued_bytes) {
  std::unique_ptr<LineConnection> connection(new LineConnection(max_queued_bytes));
  connection->host_ = endpoint.host;
  connection->ca_file_ = endpoint.ca_file;
  connection->tls_wanted_ = endpoint.tls;
  connection->connector_ = std::make_unique<TcpConnector>(endpoint.host, endpoint.port);
  // The connector may already have connected or failed, so FinishConnecting opens or closes the
  // connection before it is returned.
  connection->FinishConnecting();
  return connection;
}

std::unique_ptr<LineConnection> LineConnection::Adopt(UniqueFd socket,
                                                      std::size_t max_queued_bytes) {
  std::unique_ptr<LineConnection> connection(new LineConnection(max_queued_bytes));
  // tls_wanted_ stays false, so an adopted socket is open at once as plain TCP.
  connection->StartStream(std::move(socket));
  return connection;
}

int LineConnection::Descriptor() const {
  return connector_ ? connector_->Descriptor() : socket_.Get();
}

Readiness LineConnection::Wants() const {
  switch (state_) {
    case State::kConnecting:
      // A nonblocking connect reports that it finished, or failed, by becoming writable.
      return {.readable = false, .writable = true};
    case State::kHandshaking:
    case State::kOpen:
      return {.readable = true, .writable = !out_.empty()};
    case State::kClosed:
      break;
  }
  return {};
}

void LineConnection::HandleReadiness(Readiness ready) {
  if (state_ == State::kConnecting) {
    if (ready.readable || ready.writable) {
      connector_->Continue();
      FinishConnecting();
    }
    return;
  }
  if (state_ == State::kClosed) return;
  if (ready.readable) Receive();
  // Receive may have closed the connection, and Flush must not touch the reset socket.
  if (state_ != State::kClosed) Flush();
}

bool LineConnection::SendLine(std::string_view line) {
  if (state_ == State::kClosed) return false;
  // A line break inside would make the peer read a second line that nobody wrote.
  if (line.find_first_of(kLineBreaksAndNul) != std::string_view::npos) return false;
  // The 2 is for CR LF: with the default bound of 1048576 and 1048570 bytes queued, a 5-byte line
  // needs 1048577, so the connection closes.
  if (QueuedBytes() + line.size() + 2 > max_queued_bytes_) {
    CloseWith("the other side does not take what is sent to it");
    return false;
  }
  // On TLS a line waits as plaintext, even during the handshake, until Flush can hand it to the
  // session.
  std::string& queue = tls_wanted_ ? plain_out_ : out_;
  queue += line;
  queue += "\r\n";
  if (state_ == State::kOpen) Flush();
  return state_ != State::kClosed;
}

std::vector<std::string> LineConnection::TakeLines() {
  return std::exchange(lines_, {});
}

void LineConnection::Close() {
  if (state_ == State::kClosed) return;
  if (state_ == State::kOpen) {
    Flush();
    if (tls_ && state_ == State::kOpen) {
      tls_->Shutdown();
      tls_->TakeCiphertext(out_);
      Flush();
    }
  }
  if (state_ != State::kClosed) CloseWith("");
}

void LineConnection::FinishConnecting() {
  switch (connector_->GetStatus()) {
    case TcpConnector::Status::kConnecting:
      return;
    case TcpConnector::Status::kFailed:
      return CloseWith(connector_->Error());
    case TcpConnector::Status::kConnected: {
      UniqueFd socket = connector_->TakeSocket();
      connector_.reset();
      StartStream(std::move(socket));
      return;
    }
  }
}

void LineConnection::StartStream(UniqueFd socket) {
  socket_ = std::move(socket);
  if (!tls_wanted_) {
    state_ = State::kOpen;
    Flush();
    return;
  }
  std::string error;
  tls_ = TlsSession::Start(host_, ca_file_, error);
  if (!tls_) return CloseWith(error);
  state_ = State::kHandshaking;
  AdvanceTls();
  if (state_ != State::kClosed) Flush();
}

void LineConnection::Receive() {
  char buffer[16384];
  std::size_t received = 0;
  bool ended = false;
  // Reads stop after the budget, about four full buffers; poll reports the socket again for the
  // rest.
  while (received < kReadBudgetBytes) {
    const ssize_t n = ::recv(socket_.Get(), buffer, sizeof buffer, 0);
    if (n > 0) {
      received += static_cast<std::size_t>(n);
      const std::string_view bytes(buffer, static_cast<std::size_t>(n));
      if (tls_) {
        tls_->PutCiphertext(bytes);
      } else {
        framer_.Push(bytes, lines_);
      }
      continue;
    }
    if (n == 0) {
      ended = true;
      break;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) break;
    return CloseWith(std::string("the connection failed: ") + std::strerror(errno));
  }
  // TLS records are decrypted once after all reads, and before closing on end of stream, so the
  // last plaintext still reaches lines_.
  if (tls_) AdvanceTls();
  if (ended && state_ != State::kClosed) CloseWith("the other side closed the connection");
}

void LineConnection::AdvanceTls() {
  std::string plaintext;
  const TlsSession::Status status = tls_->Advance(plaintext);
  framer_.Push(plaintext, lines_);
  // Handshake replies and other TLS output are only queued here; the caller's Flush sends them.
  tls_->TakeCiphertext(out_);
  switch (status) {
    case TlsSession::Status::kHandshaking:
      break;
    case TlsSession::Status::kOpen:
      state_ = State::kOpen;
      break;
    case TlsSession::Status::kClosed:
      CloseWith("the server ended the TLS session");
      break;
    case TlsSession::Status::kFailed:
      CloseWith(tls_->Error());
      break;
  }
}

void LineConnection::Flush() {
  if (tls_ && state_ == State::kOpen && !plain_out_.empty()) {
    const auto taken = tls_->Write(plain_out_);
    if (!taken) return CloseWith(tls_->Error());
    // The session may take only part of the plaintext; the rest waits for the next Flush.
    plain_out_.erase(0, *taken);
    tls_->TakeCiphertext(out_);
  }
  while (!out_.empty()) {
    // MSG_NOSIGNAL keeps a peer that has closed from raising SIGPIPE; the send fails with an error
    // instead.
    const ssize_t n = ::send(socket_.Get(), out_.data(), out_.size(), MSG_NOSIGNAL);
    if (n > 0) {
      out_.erase(0, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    return CloseWith(std::string("the connection failed: ") + std::strerror(errno));
  }
}

void LineConnection::CloseWith(std::string error) {
  if (state_ == State::kClosed) return;
  state_ = State::kClosed;
  error_ = std::move(error);
  connector_.reset();
  tls_.reset();
  socket_.Reset();
  out_.clear();
  plain_out_.clear();
}

}  // namespace jelt::irc
