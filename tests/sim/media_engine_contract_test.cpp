// The contract of the media engines (tests/contracts/media_engine_contract.h) run against
// the simulated engine and against the real one on libout123's dummy output.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/media_engine_contract.h"
#include "platform/media_engine.h"
#include "posix/mpeg_length.h"
#include "posix/real_media_engine.h"
#include "sim/basic_event_loop.h"
#include "sim/real_time_source.h"
#include "sim/sim_media_engine.h"
#include "sim/virtual_clock.h"

namespace jelt::test {
namespace {

double MeasuredSeconds(const std::string& path) {
  return posix::MpegDurationSeconds(path);
}

struct SimWorld {
  static constexpr double kMargin_s = 1e-9;
  sim::VirtualClock clock{platform::LocalTime{}};
  sim::BasicEventLoop loop{clock};
  std::unique_ptr<MediaEngine> NewEngine() { return std::make_unique<sim::SimMediaEngine>(loop); }
  static double MeasuredSeconds(const std::string& path) { return test::MeasuredSeconds(path); }
};

struct RealWorld {
  static constexpr double kMargin_s = 0.15;
  sim::RealTimeSource time;
  sim::BasicEventLoop loop{time};
  std::unique_ptr<MediaEngine> NewEngine() {
    return std::make_unique<posix::RealMediaEngine>(
        loop, posix::RealMediaEngine::Options{.output = posix::OutputDriver::kDummy});
  }
  static double MeasuredSeconds(const std::string& path) { return test::MeasuredSeconds(path); }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Sim, MediaEngineContract, SimWorld);
INSTANTIATE_TYPED_TEST_SUITE_P(Real, MediaEngineContract, RealWorld);
INSTANTIATE_TYPED_TEST_SUITE_P(Real, RealMediaEngineContract, RealWorld);

}  // namespace jelt::test
