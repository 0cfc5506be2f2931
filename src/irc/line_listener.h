// Listens for connections on one address and port, without blocking: the event loop watches
// its descriptor for reading and calls Accept, which hands over each waiting connection as a
// LineConnection.
//
// The address is a numeric IPv4 or IPv6 address; which one to offer is the caller's choice
// (the loopback address keeps the port to this machine).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "irc/line_connection.h"
#include "irc/unique_fd.h"

namespace jelt::irc {

class LineListener {
 public:
  // Listens on the address and port (0: one the system picks). Nothing, with the reason in
  // `error`, when it cannot.
  static std::unique_ptr<LineListener> Open(const std::string& address, std::uint16_t port,
                                            std::string& error);

  int Descriptor() const { return socket_.Get(); }
  // The port listened on.
  std::uint16_t Port() const { return port_; }
  // A connection that is waiting; nothing when none is.
  std::unique_ptr<LineConnection> Accept();

 private:
  LineListener(UniqueFd socket, std::uint16_t port) : socket_(std::move(socket)), port_(port) {}

  UniqueFd socket_;
  std::uint16_t port_;
};

}  // namespace jelt::irc
