// A real IRC server for tests: Debian's ngircd, run as a child process on the loopback
// address and nowhere else, with a configuration written for it in a fresh directory (the
// system's own configuration and its included directory are never read), and optionally a
// self-signed certificate made with openssl for a TLS port. Its flood limits and every
// other setting not named here are ngircd's defaults.
//
// The constructor returns once the server accepts connections on every port it listens on,
// and throws, with the server's log, when it does not within a bound. The destructor stops
// it (asks, then forces) and waits for it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "support/temp_dir.h"

namespace jelt::test {

class NgircdServer {
 public:
  struct Options {
    bool tls = false;
    // The names the certificate is for, as openssl's subjectAltName writes them.
    std::string certificate_names = "DNS:localhost,IP:127.0.0.1";
  };

  NgircdServer() : NgircdServer(Options()) {}
  explicit NgircdServer(const Options& options);
  ~NgircdServer();
  NgircdServer(const NgircdServer&) = delete;
  NgircdServer& operator=(const NgircdServer&) = delete;

  static constexpr const char* kName = "irc.jelt.test";

  std::uint16_t Port() const { return port_; }
  // 0 without TLS.
  std::uint16_t TlsPort() const { return tls_port_; }
  // The self-signed certificate, to trust; "" without TLS.
  const std::string& CertificateFile() const { return certificate_file_; }
  // What the server printed so far.
  std::string Log() const;

 private:
  // Starts the server on ports free a moment ago; false when it did not come up on them,
  // as when somebody else took one meanwhile.
  bool TryStart(bool tls);
  void Stop();

  TempDir dir_;
  pid_t pid_ = -1;
  std::uint16_t port_ = 0;
  std::uint16_t tls_port_ = 0;
  std::string certificate_file_;
  std::string key_file_;
};

}  // namespace jelt::test
