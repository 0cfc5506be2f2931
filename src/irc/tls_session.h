// The client's side of a TLS connection through OpenSSL, kept apart from the socket: the
// ciphertext goes in and out as bytes that the connection moves, so that the session never
// reads or writes a socket itself, never blocks, and works the same under any event loop.
//
// The server's certificate is always verified, against the system's certificate store or
// against the certificates of a file that the member names, and its name must match the
// host connected to (its address, when the host is one); a certificate that fails either
// check ends the handshake with the reason. TLS 1.2 is the oldest version taken.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace jelt::irc {

class TlsSession {
 public:
  enum class Status { kHandshaking, kOpen, kClosed, kFailed };

  // A session for a connection to `host`, verifying against the certificates in `ca_file`,
  // or the system's store when it is empty. Nothing, with the reason in `error`, when the
  // certificates cannot be loaded.
  static std::unique_ptr<TlsSession> Start(const std::string& host, const std::string& ca_file,
                                           std::string& error);
  ~TlsSession();
  TlsSession(const TlsSession&) = delete;
  TlsSession& operator=(const TlsSession&) = delete;

  // Ciphertext received from the server.
  void PutCiphertext(std::string_view bytes);
  // Moves the ciphertext waiting to be sent to the end of `out`.
  void TakeCiphertext(std::string& out);

  // Goes on with the handshake and decrypts what has come, appending the plaintext to
  // `plaintext`.
  Status Advance(std::string& plaintext);
  // Encrypts what it can of the plaintext once the session is open, and says how many bytes
  // it took; nothing when the session failed.
  std::optional<std::size_t> Write(std::string_view plaintext);
  // Says goodbye to the server (its ciphertext then waits to be taken).
  void Shutdown();

  Status GetStatus() const { return status_; }
  const std::string& Error() const { return error_; }

 private:
  struct Handles;
  explicit TlsSession(std::unique_ptr<Handles> handles);
  void Fail(int result);

  std::unique_ptr<Handles> handles_;
  Status status_ = Status::kHandshaking;
  std::string error_;
};

}  // namespace jelt::irc
