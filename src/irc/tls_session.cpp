/*
 * Wraps an OpenSSL client session around two memory BIOs instead of a socket. Start builds the
 * context and session, sets up verification and the name check, and hands both BIOs to the SSL. A
 * connection then feeds received bytes to PutCiphertext and calls Advance to drive the handshake
 * and decrypt. It passes outgoing text to Write and drains what OpenSSL produced with
 * TakeCiphertext. Once the status is kFailed, no method changes it again, and Fail writes the
 * reason, preferring the certificate verdict over queued library errors.
 */
#include "irc/tls_session.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include "irc/unique_fd.h"

namespace jelt::irc {

namespace {

// A certificate file larger than this is not one.
constexpr std::size_t kMaxCaFileBytes = 16 << 20;

// These deleters let unique_ptr release each OpenSSL object with its own free call, so every early
// return in Start frees what was built so far.
struct ContextDeleter {
  void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
struct SslDeleter {
  void operator()(SSL* ssl) const { SSL_free(ssl); }
};
struct BioDeleter {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct InfoStackDeleter {
  void operator()(STACK_OF(X509_INFO) * infos) const {
    sk_X509_INFO_pop_free(infos, X509_INFO_free);
  }
};

// The errors OpenSSL queued, oldest first, and the queue emptied.
std::string OpenSslErrors() {
  std::string text;
  // ERR_get_error returns 0 once the queue is empty, which ends the loop; each code becomes one
  // message, joined by "; ".
  while (const unsigned long code = ERR_get_error()) {
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    if (!text.empty()) text += "; ";
    text += buffer;
  }
  return text;
}

// The whole of a regular file; nothing for anything else (a pipe, a device, a directory),
// which might never end or never answer.
std::optional<std::string> ReadRegularFile(const std::string& path, std::string& error) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer. The type and size are then
  // checked with fstat on this same descriptor, so the file checked is the file read.
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  if (!fd || fstat(fd.Get(), &status) != 0) {
    error = "cannot open the certificate file " + path;
    return std::nullopt;
  }
  // The limit is 16 << 20, that is 16,777,216 bytes.
  if (!S_ISREG(status.st_mode) || static_cast<std::size_t>(status.st_size) > kMaxCaFileBytes) {
    error = "the certificate file " + path + " is not a file of certificates";
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
    // A read that returns 0 or fails ends the loop, and the string is then cut down to the bytes
    // actually read.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

// Adds the certificates of a PEM file to the context's store; false, with the reason, when
// there are none.
bool LoadCaFile(SSL_CTX* context, const std::string& path, std::string& error) {
  const auto bytes = ReadRegularFile(path, error);
  if (!bytes) return false;
  // The BIO reads from the string's buffer; bytes is declared first, so it is destroyed after bio
  // and infos.
  const std::unique_ptr<BIO, BioDeleter> bio(
      BIO_new_mem_buf(bytes->data(), static_cast<int>(bytes->size())));
  // This yields null when nothing can be parsed, and the loop condition then adds nothing.
  const std::unique_ptr<STACK_OF(X509_INFO), InfoStackDeleter> infos(
      PEM_X509_INFO_read_bio(bio.get(), nullptr, nullptr, nullptr));
  X509_STORE* store = SSL_CTX_get_cert_store(context);
  int added = 0;
  for (int i = 0; infos && i < sk_X509_INFO_num(infos.get()); ++i) {
    const X509_INFO* info = sk_X509_INFO_value(infos.get(), i);
    // Entries without a certificate are skipped, such as a lone key or CRL, and only adds the
    // store accepts are counted: a file with one key and two certificates gives added == 2.
    if (info->x509 != nullptr && X509_STORE_add_cert(store, info->x509) == 1) ++added;
  }
  // Errors queued while parsing or adding would otherwise show up in a later OpenSslErrors call.
  ERR_clear_error();
  if (added == 0) {
    error = "no certificate found in " + path;
    return false;
  }
  return true;
}

// Sixteen bytes hold either an IPv4 or an IPv6 address in binary.
bool IsIpAddress(const std::string& host) {
  unsigned char address[16];
  return inet_pton(AF_INET, host.c_str(), address) == 1 ||
         inet_pton(AF_INET6, host.c_str(), address) == 1;
}

}  // namespace

// Keeping these behind a pointer lets the header stay free of OpenSSL types.
struct TlsSession::Handles {
  std::unique_ptr<SSL_CTX, ContextDeleter> context;
  // Declared after context, so it is freed first; freeing it also frees the two BIOs once
  // SSL_set_bio has given them to it.
  std::unique_ptr<SSL, SslDeleter> ssl;
  // Owned by the SSL once set on it.
  BIO* network_in = nullptr;
  BIO* network_out = nullptr;
};

std::unique_ptr<TlsSession> TlsSession::Start(const std::string& host, const std::string& ca_file,
                                              std::string& error) {
  // Clears stale errors so that any reason reported comes from this call alone.
  ERR_clear_error();
  auto handles = std::make_unique<Handles>();
  handles->context.reset(SSL_CTX_new(TLS_client_method()));
  SSL_CTX* context = handles->context.get();
  if (context == nullptr) {
    error = "cannot start TLS: " + OpenSslErrors();
    return nullptr;
  }
  SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
  // With no callback, a failed verification ends the handshake, and Fail then reports the verify
  // result.
  SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
  if (ca_file.empty()) {
    if (SSL_CTX_set_default_verify_paths(context) != 1) {
      error = "cannot load the system's certificates: " + OpenSslErrors();
      return nullptr;
    }
  } else if (!LoadCaFile(context, ca_file, error)) {
    return nullptr;
  }

  handles->ssl.reset(SSL_new(context));
  SSL* ssl = handles->ssl.get();
  if (ssl == nullptr) {
    error = "cannot start TLS: " + OpenSslErrors();
    return nullptr;
  }
  X509_VERIFY_PARAM* verify = SSL_get0_param(ssl);
  // A wildcard must be a whole label: "*.example.net" matches "irc.example.net", but
  // "i*.example.net" matches nothing.
  X509_VERIFY_PARAM_set_hostflags(verify, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  // An address is matched against the certificate's IP entries. A name is matched as a host name
  // and also sent as SNI, which carries only names.
  const bool named = IsIpAddress(host)
                         ? X509_VERIFY_PARAM_set1_ip_asc(verify, host.c_str()) == 1
                         : X509_VERIFY_PARAM_set1_host(verify, host.c_str(), 0) == 1 &&
                               SSL_set_tlsext_host_name(ssl, host.c_str()) == 1;
  if (!named) {
    error = "cannot check the server's name " + host + ": " + OpenSslErrors();
    return nullptr;
  }

  handles->network_in = BIO_new(BIO_s_mem());
  handles->network_out = BIO_new(BIO_s_mem());
  // Until SSL_set_bio these BIOs belong to nobody, so they are freed here by hand; BIO_free on a
  // null BIO does nothing.
  if (handles->network_in == nullptr || handles->network_out == nullptr) {
    BIO_free(handles->network_in);
    BIO_free(handles->network_out);
    error = "cannot start TLS: " + OpenSslErrors();
    return nullptr;
  }
  // An empty input means "more to come", not the end of the stream.
  BIO_set_mem_eof_return(handles->network_in, -1);
  // From here the SSL owns both BIOs, and the Handles fields are only borrowed pointers.
  SSL_set_bio(ssl, handles->network_in, handles->network_out);
  // Client mode: the handshake's first message is produced on the first Advance, and
  // TakeCiphertext picks it up.
  SSL_set_connect_state(ssl);
  // The plaintext waiting to go may move between tries.
  SSL_set_mode(ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  return std::unique_ptr<TlsSession>(new TlsSession(std::move(handles)));
}

TlsSession::TlsSession(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

TlsSession::~TlsSession() = default;

void TlsSession::PutCiphertext(std::string_view bytes) {
  while (!bytes.empty()) {
    // A memory BIO grows as written, so one write normally takes everything, and the loop ends on
    // the first write that takes nothing.
    const int n = BIO_write(handles_->network_in, bytes.data(), static_cast<int>(bytes.size()));
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void TlsSession::TakeCiphertext(std::string& out) {
  char buffer[16384];
  for (;;) {
    // This reads until the output BIO is empty, when BIO_read returns 0 or less; 16384 bytes is
    // the largest TLS record payload.
    const int n = BIO_read(handles_->network_out, buffer, sizeof buffer);
    if (n <= 0) return;
    out.append(buffer, static_cast<std::size_t>(n));
  }
}

TlsSession::Status TlsSession::Advance(std::string& plaintext) {
  SSL* ssl = handles_->ssl.get();
  // WANT_READ or WANT_WRITE leaves the status at kHandshaking: more ciphertext must come in, or
  // what is queued must be taken and sent, before the next call can go on.
  if (status_ == Status::kHandshaking) {
    ERR_clear_error();
    const int result = SSL_do_handshake(ssl);
    if (result != 1) {
      const int reason = SSL_get_error(ssl, result);
      if (reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE) Fail(result);
      return status_;
    }
    // This falls through, so application data that came with the handshake's last flight is
    // decrypted in the same call.
    status_ = Status::kOpen;
  }
  while (status_ == Status::kOpen) {
    char buffer[16384];
    ERR_clear_error();
    const int n = SSL_read(ssl, buffer, sizeof buffer);
    if (n > 0) {
      plaintext.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    const int reason = SSL_get_error(ssl, n);
    // With the input BIO's empty result set to -1, running out of received bytes shows up here as
    // WANT_READ and simply ends this pass.
    if (reason == SSL_ERROR_WANT_READ || reason == SSL_ERROR_WANT_WRITE) break;
    // The server's close_notify gives ZERO_RETURN and a clean kClosed; any other error fails the
    // session.
    if (reason == SSL_ERROR_ZERO_RETURN) {
      status_ = Status::kClosed;
    } else {
      Fail(n);
    }
  }
  return status_;
}

std::optional<std::size_t> TlsSession::Write(std::string_view plaintext) {
  if (status_ == Status::kFailed) return std::nullopt;
  // Returns 0 (nothing taken, try again later) during the handshake and after a close; only a
  // failed session returns no value.
  if (status_ != Status::kOpen || plaintext.empty()) return 0;
  ERR_clear_error();
  std::size_t written = 0;
  // Partial writes are enabled, so written may be less than plaintext.size(), and the caller
  // resends the rest, perhaps from a moved buffer.
  const int result =
      SSL_write_ex(handles_->ssl.get(), plaintext.data(), plaintext.size(), &written);
  if (result == 1) return written;
  const int reason = SSL_get_error(handles_->ssl.get(), result);
  // These need more ciphertext before the record can be written, for example during renegotiation,
  // so nothing is taken yet.
  if (reason == SSL_ERROR_WANT_READ || reason == SSL_ERROR_WANT_WRITE) return 0;
  Fail(result);
  return std::nullopt;
}

void TlsSession::Shutdown() {
  if (status_ != Status::kOpen) return;
  ERR_clear_error();
  // This queues close_notify into the output BIO for TakeCiphertext. Its result is not waited on,
  // and the session counts as closed at once.
  SSL_shutdown(handles_->ssl.get());
  ERR_clear_error();
  status_ = Status::kClosed;
}

void TlsSession::Fail(int result) {
  SSL* ssl = handles_->ssl.get();
  status_ = Status::kFailed;
  // Checked first, so a rejected certificate is reported with its X509 reason rather than as a
  // bare handshake error.
  const long verified = SSL_get_verify_result(ssl);
  if (verified != X509_V_OK) {
    error_ = std::string("the server's certificate is not trusted: ") +
             X509_verify_cert_error_string(verified);
    ERR_clear_error();
    return;
  }
  const std::string queued = OpenSslErrors();
  // With nothing queued, only the SSL_get_error code is left to report, as in "TLS failed: error
  // N".
  error_ = "TLS failed: " +
           (queued.empty() ? "error " + std::to_string(SSL_get_error(ssl, result)) : queued);
}

}  // namespace jelt::irc
