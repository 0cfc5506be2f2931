// Drives connections in tests as the program's event loop does: poll() on each one's
// descriptor for what it wants, then HandleReadiness with what it is ready for, until a
// condition holds or a bound (of real time) passes.
#pragma once

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "irc/line_connection.h"

namespace jelt::irc {

// A connection and every line it received.
struct Peer {
  std::unique_ptr<LineConnection> connection;
  std::vector<std::string> lines;

  // Takes what the connection received into `lines`.
  void Collect() {
    for (std::string& line : connection->TakeLines())
      lines.push_back(std::move(line));
  }
  bool Saw(std::string_view text) {
    Collect();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
};

// Handles readiness until `done` holds, and says whether it did within the bound.
inline bool PumpUntil(const std::vector<LineConnection*>& connections,
                      const std::function<bool()>& done, double bound_s = 5.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(bound_s);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::vector<pollfd> watched;
    std::vector<LineConnection*> owners;
    for (LineConnection* connection : connections) {
      const Readiness wants = connection->Wants();
      if (!wants.readable && !wants.writable) continue;
      const short events =
          static_cast<short>((wants.readable ? POLLIN : 0) | (wants.writable ? POLLOUT : 0));
      watched.push_back({connection->Descriptor(), events, 0});
      owners.push_back(connection);
    }
    if (watched.empty()) return done();
    if (::poll(watched.data(), watched.size(), 50) <= 0) continue;
    for (std::size_t i = 0; i < watched.size(); ++i) {
      const short got = watched[i].revents;
      if (got == 0) continue;
      owners[i]->HandleReadiness({.readable = (got & (POLLIN | POLLHUP | POLLERR)) != 0,
                                  .writable = (got & POLLOUT) != 0});
    }
  }
  return true;
}

}  // namespace jelt::irc
