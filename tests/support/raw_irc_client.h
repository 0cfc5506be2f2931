// A scripted IRC client for tests, as plain as a person typing into a raw socket: it
// connects to a port of the loopback address, sends the lines it is told, and waits (within
// a bound, on the real clock) for lines that hold a text. It answers the server's PING
// itself and keeps every line it received.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jelt::test {

class RawIrcClient {
 public:
  static constexpr double kWaitBound_s = 5.0;

  // Connects, or throws.
  explicit RawIrcClient(std::uint16_t port);
  ~RawIrcClient();
  RawIrcClient(const RawIrcClient&) = delete;
  RawIrcClient& operator=(const RawIrcClient&) = delete;

  // Sends one line; its CR LF is added.
  void Send(std::string_view line);
  // The first line not yet waited for that holds `text`, once it comes; nothing when none
  // came within the bound or the server closed the connection first.
  std::optional<std::string> WaitFor(std::string_view text, double bound_s = kWaitBound_s);
  // NICK and USER, and the server's welcome; false when it did not come.
  bool Register(std::string_view nick);
  // JOIN, and the end of the channel's NAMES; false when it did not come.
  bool Join(std::string_view channel);

  // Every line received so far.
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Closed() const { return closed_; }

 private:
  // Reads what came within the bound (0: only what is there); false when nothing did.
  bool ReadSome(double bound_s);

  int fd_ = -1;
  std::string partial_;
  std::vector<std::string> lines_;
  // Lines before this one have been waited for.
  std::size_t next_ = 0;
  bool closed_ = false;
};

}  // namespace jelt::test
