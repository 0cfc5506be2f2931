#include "irc/flood_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace jelt::irc {
namespace {

// The moments at which lines of these sizes go when each goes as soon as the pacer lets it,
// all of them ready at 0.
std::vector<double> Schedule(const std::vector<std::size_t>& sizes) {
  FloodPacer pacer;
  std::vector<double> times;
  double now = 0;
  for (const std::size_t bytes : sizes) {
    now = pacer.EarliestSend(now, bytes);
    pacer.Record(now, bytes);
    times.push_back(now);
  }
  return times;
}

TEST(FloodPacer, LetsAShortBurstGoAtOnceAndThenSpacesTheLines) {
  const struct {
    std::vector<std::size_t> sizes;
    std::vector<double> times;
  } cases[] = {
      {{60, 60, 60, 60}, {0, 0, 0, 1.25}},
      // After the first line of a window, the others carry at most 192 bytes.
      {{300, 300}, {0, 1.25}},
      {{120, 100, 100}, {0, 0, 1.25}},
      {{510, 150, 50}, {0, 0, 1.25}},
      // Five lines move the message timer ten seconds on; then one goes every two seconds.
      {{60, 60, 60, 60, 60, 60, 60, 60}, {0, 0, 0, 1.25, 1.25, 2, 4, 6}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Schedule(c.sizes), c.times);
  }
}

TEST(FloodPacer, WaitsForTheClockItIsGiven) {
  FloodPacer pacer;
  pacer.Record(100, 60);
  EXPECT_EQ(pacer.EarliestSend(100.5, 300), 101.25);
  EXPECT_EQ(pacer.EarliestSend(101.25, 300), 101.25);
  EXPECT_EQ(pacer.EarliestSend(500, 300), 500);
}

// The throttle of ngircd as measured: within one second of the server's clock the first
// read is free, and the server holds the client back once the bytes after it reach 256 or
// more than three lines come in one go. Lines reach it in order, each after a delay of its
// own, and the server's seconds start wherever they start.
bool NgircdWouldHoldBack(const std::vector<double>& sent, const std::vector<std::size_t>& sizes,
                         double phase_s, std::uint32_t seed) {
  std::map<long, std::vector<std::size_t>> by_second;
  double arrived = 0;
  for (std::size_t i = 0; i < sent.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double delay_s = 0.2 * (seed >> 8) / double(1u << 24);
    arrived = std::max(arrived, sent[i] + delay_s);
    by_second[static_cast<long>(std::floor(arrived + phase_s))].push_back(sizes[i]);
  }
  for (const auto& [second, lines] : by_second) {
    std::size_t after_first = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
      after_first += lines[i];
    if (after_first >= 256 || lines.size() > 3) return true;
  }
  return false;
}

TEST(FloodPacer, KeepsUnderNgircdsThrottleAndTheMessageTimer) {
  std::vector<std::size_t> sizes;
  for (int i = 0; i < 300; ++i)
    sizes.push_back(std::vector<std::size_t>{40, 120, 60, 300, 510, 90, 200}[i % 7]);
  const std::vector<double> sent = Schedule(sizes);
  for (int phase = 0; phase < 20; ++phase) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      EXPECT_FALSE(NgircdWouldHoldBack(sent, sizes, phase * 0.05, seed))
          << "phase " << phase * 0.05 << " seed " << seed;
    }
  }
  double timer = 0;
  for (const double when : sent) {
    EXPECT_LE(timer - when, 10.0 - 2.0) << "at " << when;
    timer = std::max(timer, when) + 2.0;
  }
}

}  // namespace
}  // namespace jelt::irc
