/*
 * Connects to a loopback port and keeps the server's lines as they arrive, split on LF with any
 * trailing CR dropped. WaitFor walks that list from the first line it has not yet looked at and
 * reads more only when it runs out, so a line passed over without a match is never looked at
 * again. While splitting, ReadSome answers each PING line.
 */
#include "support/raw_irc_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace jelt::test {

RawIrcClient::RawIrcClient(std::uint16_t port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (fd_ >= 0) ::close(fd_);
    throw std::runtime_error("cannot connect to port " + std::to_string(port));
  }
}

RawIrcClient::~RawIrcClient() {
  ::close(fd_);
}

void RawIrcClient::Send(std::string_view line) {
  std::string bytes(line);
  bytes += "\r\n";
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    // On an error or a closed socket the rest of the line is dropped without notice; MSG_NOSIGNAL
    // keeps a closed peer from raising SIGPIPE.
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

std::optional<std::string> RawIrcClient::WaitFor(std::string_view text, double bound_s) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(bound_s);
  for (;;) {
    while (next_ < lines_.size()) {
      const std::string& line = lines_[next_++];
      if (line.find(text) != std::string::npos) return line;
    }
    const double left_s =
        std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    // Lines already received are searched first, before a closed connection or the deadline ends
    // the wait.
    if (closed_ || left_s <= 0) return std::nullopt;
    ReadSome(left_s);
  }
}

bool RawIrcClient::Register(std::string_view nick) {
  Send("NICK " + std::string(nick));
  Send("USER " + std::string(nick) + " 0 * :jelt test client");
  return WaitFor(" 001 ").has_value();
}

bool RawIrcClient::Join(std::string_view channel) {
  Send("JOIN " + std::string(channel));
  return WaitFor(" 366 ").has_value();
}

bool RawIrcClient::ReadSome(double bound_s) {
  pollfd watched{fd_, POLLIN, 0};
  // The extra millisecond keeps a remaining time under 1 ms from becoming a zero timeout: 0.0004 s
  // gives 0 + 1 = 1 ms.
  if (::poll(&watched, 1, static_cast<int>(bound_s * 1000) + 1) <= 0) return false;
  char buffer[4096];
  const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
  // Zero bytes means the server closed the connection.
  if (n <= 0) {
    closed_ = true;
    return false;
  }
  partial_.append(buffer, static_cast<std::size_t>(n));
  for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
    std::string line = partial_.substr(0, end);
    partial_.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A line such as "PING :abc" is answered with "PONG :abc", and the PING line is still kept in
    // lines_.
    if (line.starts_with("PING")) Send("PONG" + line.substr(4));
    lines_.push_back(std::move(line));
  }
  return true;
}

}  // namespace jelt::test
