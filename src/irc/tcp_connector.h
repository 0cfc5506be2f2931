// Connects a TCP socket without waiting: the name is resolved, a non-blocking socket is made
// for its first address and its connection started; when the socket becomes writable the
// connection is either made or the next address is tried with a new socket, until one
// connects or none is left.
//
// Resolving a name that is not a numeric address asks the system's resolver and blocks
// until it answers; it is the one blocking call, made once when a connection starts.
#pragma once

#include <netdb.h>

#include <cstdint>
#include <memory>
#include <string>

#include "irc/unique_fd.h"

namespace jelt::irc {

class TcpConnector {
 public:
  enum class Status { kConnecting, kConnected, kFailed };

  TcpConnector(const std::string& host, std::uint16_t port);
  TcpConnector(const TcpConnector&) = delete;
  TcpConnector& operator=(const TcpConnector&) = delete;

  Status GetStatus() const { return status_; }
  // The socket being connected; it changes when the next address is tried.
  int Descriptor() const { return socket_.Get(); }
  // Goes on once the socket is writable or reports an error.
  void Continue();
  // The connected socket, once connected.
  UniqueFd TakeSocket() { return std::move(socket_); }
  // Why it failed: every address's failure, the last one's last.
  const std::string& Error() const { return error_; }

 private:
  struct AddressListDeleter {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
  };

  // Starts connecting to the next address, or fails when none is left.
  void TryNext();
  void Failed(const addrinfo& address, int error_number);

  const std::uint16_t port_;
  std::unique_ptr<addrinfo, AddressListDeleter> addresses_;
  const addrinfo* next_ = nullptr;
  const addrinfo* trying_ = nullptr;
  UniqueFd socket_;
  Status status_ = Status::kConnecting;
  std::string error_;
};

}  // namespace jelt::irc
