/*
 * Drives a non-blocking TCP connect through every address that a name resolves to. The constructor
 * resolves the name and starts the first attempt. The owner waits for the descriptor to become
 * writable and then calls Continue, which either marks the connection made or records the failure
 * and tries the next address. Failed appends each address's reason to one error text, so a final
 * kFailed explains every attempt.
 */
#include "irc/tcp_connector.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace jelt::irc {

namespace {

// Gives an error message the address's numeric form, or "?" for another family; IPv6 is bracketed
// so the port that Failed appends stays distinct, as in "[::1]:6667".
std::string AddressText(const addrinfo& address) {
  char text[INET6_ADDRSTRLEN] = "?";
  if (address.ai_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address.ai_addr)->sin_addr, text,
              sizeof text);
  } else if (address.ai_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address.ai_addr)->sin6_addr, text,
              sizeof text);
  }
  return address.ai_family == AF_INET6 ? "[" + std::string(text) + "]" : std::string(text);
}

}  // namespace

TcpConnector::TcpConnector(const std::string& host, std::uint16_t port) : port_(port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // The port goes in as its decimal text, and this flag keeps getaddrinfo from looking it up as a
  // service name.
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* list = nullptr;
  const int result = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
  if (result != 0) {
    status_ = Status::kFailed;
    error_ = "cannot find " + host + ": " + gai_strerror(result);
    return;
  }
  // The list is owned here, and next_ and trying_ point into it, so it must live as long as any
  // attempt can still report a failure.
  addresses_.reset(list);
  next_ = list;
  TryNext();
}

void TcpConnector::TryNext() {
  while (next_ != nullptr) {
    trying_ = next_;
    next_ = next_->ai_next;
    // Resetting closes the previous attempt's socket before the new one takes its place, so at
    // most one descriptor is open at a time.
    socket_.Reset(
        ::socket(trying_->ai_family, trying_->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket_) {
      Failed(*trying_, errno);
      continue;
    }
    // IRC lines are small and each one is awaited by somebody.
    const int on = 1;
    setsockopt(socket_.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A connect can succeed at once (to a local address, say); EINPROGRESS means the outcome comes
    // later, and the caller then waits for writability before calling Continue.
    if (::connect(socket_.Get(), trying_->ai_addr, trying_->ai_addrlen) == 0) {
      status_ = Status::kConnected;
      return;
    }
    if (errno == EINPROGRESS) return;
    Failed(*trying_, errno);
  }
  // When no address is left, the descriptor is closed and error_ already holds the reason for
  // every address tried.
  socket_.Reset();
  status_ = Status::kFailed;
}

void TcpConnector::Continue() {
  if (status_ != Status::kConnecting) return;
  int error_number = 0;
  socklen_t size = sizeof error_number;
  // SO_ERROR gives the finished connect's outcome; if getsockopt itself fails, its own errno is
  // taken as the reason.
  if (getsockopt(socket_.Get(), SOL_SOCKET, SO_ERROR, &error_number, &size) != 0) {
    error_number = errno;
  }
  if (error_number == 0) {
    status_ = Status::kConnected;
    return;
  }
  Failed(*trying_, error_number);
  TryNext();
}

void TcpConnector::Failed(const addrinfo& address, int error_number) {
  // Reasons are joined in the order tried, so the last address's reason comes last.
  if (!error_.empty()) error_ += "; ";
  error_ += "cannot connect to " + AddressText(address) + ":" + std::to_string(port_) + ": " +
            std::strerror(error_number);
}

}  // namespace jelt::irc
