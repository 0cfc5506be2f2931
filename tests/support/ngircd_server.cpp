/*
 * Runs an ngircd server as a child process for tests. With TLS, the constructor first makes a
 * self-signed certificate with openssl. It then makes up to five tries to start the server on
 * loopback ports that were free a moment before; each try writes a fresh configuration and waits
 * until the log names every port and a connection to it succeeds. Children are started with
 * posix_spawn, their output appended to a log in the temporary directory, and reaped by polling
 * waitpid within a real-time bound. Stop, which both the destructor and a failed try call, sends
 * SIGTERM and then SIGKILL.
 */
#include "support/ngircd_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

// Declared here so that posix_spawnp can be given the process's own environment.
extern char** environ;

namespace jelt::test {

namespace {

using Clock = std::chrono::steady_clock;

// Bounds on the real clock: one for openssl to finish, one for the server to start listening, and
// one for each signal sent by Stop to take effect.
constexpr auto kStartBound = std::chrono::seconds(10);
constexpr auto kStopBound = std::chrono::seconds(5);
// Each try picks new ports, so a port taken by someone else between picking and listening costs
// only one try.
constexpr int kStartTries = 5;

sockaddr_in Loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A port of the loopback address that nobody listens on at the moment.
std::uint16_t FreeLoopbackPort() {
  // Binding to port 0 lets the system pick a free port, and getsockname reads which one it picked.
  // The socket is closed before the port is used, so another process can take the port meanwhile;
  // TryStart allows for that.
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("no free loopback port");
  }
  ::close(fd);
  return ntohs(address.sin_port);
}

bool Accepts(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const sockaddr_in address = Loopback(port);
  // A refused connect means that nobody is listening on the port yet.
  const bool connected =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

// Where a program is: the system's programs folders first, since a test's PATH may leave
// them out.
std::string ProgramPath(const std::string& name) {
  for (const char* folder : {"/usr/sbin/", "/usr/bin/", "/sbin/", "/bin/"}) {
    const std::string path = folder + name;
    // Falls back to the bare name, which posix_spawnp then looks up in PATH.
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return name;
}

// Starts a program with its output going to a file; -1 when it cannot start.
pid_t Spawn(const std::vector<std::string>& args, const std::string& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // stdin comes from /dev/null and stdout is appended to the file; stderr is made a copy of
  // stdout, so both go to the file.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> argv;
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const std::string program = ProgramPath(args.front());
  const int result = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return result == 0 ? pid : -1;
}

// Waits for a child within a bound; true when it ended.
bool WaitForExit(pid_t pid, std::chrono::milliseconds bound, int* status = nullptr) {
  const auto deadline = Clock::now() + bound;
  int ignored = 0;
  for (;;) {
    const pid_t done = waitpid(pid, status ? status : &ignored, WNOHANG);
    // An error from waitpid, as for a child that was already reaped, is taken as the child having
    // ended too.
    if (done == pid || done < 0) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

NgircdServer::NgircdServer(const Options& options) {
  if (options.tls) {
    certificate_file_ = dir_ / "certificate.pem";
    key_file_ = dir_ / "key.pem";
    const pid_t openssl = Spawn(
        {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-keyout", key_file_, "-out", certificate_file_, "-days", "2", "-subj",
         "/CN=jelt test server", "-addext", "subjectAltName=" + options.certificate_names},
        dir_ / "openssl.log");
    int status = 0;
    if (openssl < 0 || !WaitForExit(openssl, kStartBound, &status) || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      throw std::runtime_error("openssl made no certificate: " +
                               TempDir::Read(dir_ / "openssl.log"));
    }
  }
  // The configuration's IncludeDir points at this empty directory of its own, so the system's
  // included directory is never read.
  std::filesystem::create_directories(dir_.Path() / "conf.d");
  // Started as root, the server goes on as nobody, who must still read what it reads then.
  chmod(dir_.Path().c_str(), 0755);
  for (int i = 0; i < kStartTries; ++i) {
    // A try that fails stops its own server first; a spawn that cannot start throws and ends the
    // loop.
    if (TryStart(options.tls)) return;
  }
  throw std::runtime_error("ngircd did not start: " + Log());
}

NgircdServer::~NgircdServer() {
  Stop();
}

std::string NgircdServer::Log() const {
  return TempDir::Read(dir_ / "ngircd.log");
}

bool NgircdServer::TryStart(bool tls) {
  port_ = FreeLoopbackPort();
  // Each port comes from its own probe; the TLS port stays 0 when TLS is not used.
  tls_port_ = tls ? FreeLoopbackPort() : 0;
  std::string config =
      "[Global]\n"
      "Name = " +
      std::string(kName) +
      "\n"
      "Info = jelt tests\n"
      "Listen = 127.0.0.1\n"
      "Ports = " +
      std::to_string(port_) +
      "\n"
      "MotdPhrase = \"jelt test server\"\n"
      "[Limits]\n"
      "MaxConnectionsIP = 0\n"
      "[Options]\n"
      "IncludeDir = " +
      (dir_ / "conf.d") +
      "\n"
      "PAM = no\n"
      "Ident = no\n"
      "DNS = no\n";
  if (tls) {
    for (const std::string* file : {&certificate_file_, &key_file_})
      chmod(file->c_str(), 0644);
    config += "[SSL]\nCertFile = " + certificate_file_ + "\nKeyFile = " + key_file_ +
              "\nPorts = " + std::to_string(tls_port_) + "\n";
  }
  const std::string config_file = dir_.Write("ngircd.conf", config);
  chmod(config_file.c_str(), 0644);
  pid_ = Spawn({"ngircd", "-n", "-f", config_file}, dir_ / "ngircd.log");
  if (pid_ < 0) throw std::runtime_error("cannot start ngircd");

  const auto deadline = Clock::now() + kStartBound;
  while (Clock::now() < deadline) {
    // A zero bound only checks whether the server has already exited. If it has, the try fails and
    // there is no process left to stop.
    if (WaitForExit(pid_, std::chrono::milliseconds(0))) {
      pid_ = -1;
      return false;
    }
    // The log names each port once the server listens on it, which also tells that the port
    // answering is the server's and not somebody else's who took it meanwhile.
    const std::string log = Log();
    const auto listening = [&](std::uint16_t port) {
      // The trailing space makes the match exact: for port 4012 the search is for "]:4012 ", which
      // does not match "]:40123 ".
      return log.find("]:" + std::to_string(port) + " ") != std::string::npos && Accepts(port);
    };
    if (listening(port_) && (!tls || listening(tls_port_))) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // On a timeout the server may still be running, so it is stopped before the next try picks new
  // ports.
  Stop();
  return false;
}

void NgircdServer::Stop() {
  // With no child running, Stop does nothing, so the destructor may run after a try that already
  // stopped its server.
  if (pid_ < 0) return;
  kill(pid_, SIGTERM);
  if (!WaitForExit(pid_, kStopBound)) {
    kill(pid_, SIGKILL);
    WaitForExit(pid_, kStopBound);
  }
  pid_ = -1;
}

}  // namespace jelt::test
