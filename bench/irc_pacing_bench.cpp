// How long a real ngircd, with its default settings, holds back lines sent to a channel:
// once as fast as they come (a burst), once paced by FloodPacer on the real clock. A second
// client in the channel notes when each line reaches it; a line's delay is that moment less
// the moment it was sent. Target: paced, no line is held back (every delay under 0.25 s,
// more than a loopback connection and the polling here ever add).
//
//   cmake --build build --target irc_pacing_bench && build/bench/irc_pacing_bench [LINES]
//
// The lines cycle through sizes from 40 to 510 bytes, as replies and people's lines do.
// Paced, a run takes about two seconds a line after the first five (the message timer).
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "irc/flood_pacer.h"
#include "irc/line_connection.h"
#include "support/ngircd_server.h"
#include "support/raw_irc_client.h"

namespace {

using jelt::irc::FloodPacer;
using jelt::irc::LineConnection;
using jelt::test::RawIrcClient;

constexpr double kHeld_s = 0.25;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Handles the sender's socket for up to `bound_s`.
void Pump(LineConnection& sender, double bound_s) {
  const jelt::irc::Readiness wants = sender.Wants();
  pollfd watched{sender.Descriptor(),
                 static_cast<short>((wants.readable ? POLLIN : 0) | (wants.writable ? POLLOUT : 0)),
                 0};
  if (::poll(&watched, 1, static_cast<int>(bound_s * 1000)) > 0) {
    sender.HandleReadiness({.readable = (watched.revents & (POLLIN | POLLHUP | POLLERR)) != 0,
                            .writable = (watched.revents & POLLOUT) != 0});
  }
  for (const std::string& line : sender.TakeLines()) {
    if (line.starts_with("PING")) sender.SendLine("PONG" + line.substr(4));
  }
}

struct Result {
  double span_s = 0;
  double worst_delay_s = 0;
  int held = 0;
};

// Sends `count` lines numbered from `first`, each as soon as the pacer lets it (at once
// without one), and notes when the observer sees each.
Result Run(LineConnection& sender, RawIrcClient& observer, int count, int first,
           FloodPacer* pacer) {
  constexpr std::size_t kSizes[] = {40, 120, 60, 300, 510, 90, 200};
  std::vector<double> sent(count);
  std::vector<double> arrived(count, -1);
  int next = 0;
  int seen = 0;
  const double start = Now();
  while (seen < count && Now() - start < 600 && !observer.Closed()) {
    if (next < count) {
      const std::string head = "PRIVMSG #bench :" + std::to_string(first + next) + " ";
      const std::size_t bytes = std::max(kSizes[next % 7], head.size() + 3);
      const double now = Now();
      if (!pacer || pacer->EarliestSend(now, bytes) <= now) {
        sender.SendLine(head + std::string(bytes - head.size() - 2, 'x'));
        if (pacer) pacer->Record(now, bytes);
        sent[next++] = now;
        continue;
      }
    }
    Pump(sender, 0);
    const auto line = observer.WaitFor("PRIVMSG #bench :", 0.005);
    if (!line) continue;
    const int number = std::atoi(line->c_str() + line->find(" :") + 2) - first;
    if (number >= 0 && number < count && arrived[number] < 0) {
      arrived[number] = Now();
      ++seen;
    }
  }
  Result result;
  result.span_s = Now() - start;
  for (int i = 0; i < count; ++i) {
    const double delay_s = arrived[i] < 0 ? 1e9 : arrived[i] - sent[i];
    result.worst_delay_s = std::max(result.worst_delay_s, delay_s);
    if (delay_s >= kHeld_s) ++result.held;
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
  jelt::test::NgircdServer server;
  RawIrcClient observer(server.Port());
  if (!observer.Register("observer") || !observer.Join("#bench")) {
    std::fprintf(stderr, "the observer could not join\n");
    return 1;
  }
  jelt::irc::Endpoint endpoint;
  endpoint.host = "127.0.0.1";
  endpoint.port = server.Port();
  auto sender = LineConnection::Connect(endpoint);
  for (const char* line : {"NICK sender", "USER sender 0 * :bench", "JOIN #bench"})
    sender->SendLine(line);
  const double deadline = Now() + 10;
  while (!observer.WaitFor("JOIN #bench", 0.01) && Now() < deadline)
    Pump(*sender, 0.05);

  // Each run starts after the penalty of joining, or of the run before, has passed.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const Result burst = Run(*sender, observer, count, 1000, nullptr);
  std::this_thread::sleep_for(std::chrono::seconds(3));
  FloodPacer pacer;
  const Result paced = Run(*sender, observer, count, 2000, &pacer);

  std::printf("%d lines of 40 to 510 bytes to ngircd with its default settings\n", count);
  std::printf("  burst: %7.2f s in all, worst delay %6.2f s, %d lines held back\n", burst.span_s,
              burst.worst_delay_s, burst.held);
  std::printf("  paced: %7.2f s in all, worst delay %6.2f s, %d lines held back\n", paced.span_s,
              paced.worst_delay_s, paced.held);
  return paced.held == 0 ? 0 : 1;
}
