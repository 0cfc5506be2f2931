/*
 * Binds a nonblocking listening socket to a numeric IPv4 or IPv6 address, reads back the port
 * actually bound, and turns each accepted socket into a plain LineConnection.
 */
#include "irc/line_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace jelt::irc {

std::unique_ptr<LineListener> LineListener::Open(const std::string& address, std::uint16_t port,
                                                 std::string& error) {
  sockaddr_storage storage{};
  socklen_t size = 0;
  // Both views share the zeroed storage; only the one whose inet_pton succeeds is filled in, and
  // its size is passed to bind.
  auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
  if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    size = sizeof *v4;
  } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(port);
    size = sizeof *v6;
  } else {
    error = address + " is not a numeric address";
    return nullptr;
  }
  UniqueFd socket(::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  const int on = 1;
  // SO_REUSEADDR lets a restarted listener bind a port still held by closed connections; errno
  // names whichever call failed.
  if (!socket || setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
      ::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&storage), size) != 0 ||
      ::listen(socket.Get(), 16) != 0) {
    error = "cannot listen on " + address + " port " + std::to_string(port) + ": " +
            std::strerror(errno);
    return nullptr;
  }
  sockaddr_storage bound{};
  socklen_t bound_size = sizeof bound;
  // With port 0 the system picks one, so the real port is read back from the socket.
  if (getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&bound), &bound_size) != 0) {
    error = std::string("cannot read the port listened on: ") + std::strerror(errno);
    return nullptr;
  }
  const std::uint16_t bound_port =
      ntohs(bound.ss_family == AF_INET ? reinterpret_cast<const sockaddr_in*>(&bound)->sin_port
                                       : reinterpret_cast<const sockaddr_in6*>(&bound)->sin6_port);
  return std::unique_ptr<LineListener>(new LineListener(std::move(socket), bound_port));
}

std::unique_ptr<LineConnection> LineListener::Accept() {
  for (;;) {
    // Each accepted socket is nonblocking and closed on exec, like the listener.
    UniqueFd socket(::accept4(socket_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (socket) {
      const int on = 1;
      // TCP_NODELAY sends each short line at once rather than waiting to join it with later ones;
      // its failure is ignored.
      setsockopt(socket.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      return LineConnection::Adopt(std::move(socket));
    }
    // A connection dropped before it was taken leaves nothing, and the next may wait behind
    // it; anything else (none waiting, or a limit of the system reached) gives nothing now.
    if (errno == EINTR || errno == ECONNABORTED) continue;
    return nullptr;
  }
}

}  // namespace jelt::irc
