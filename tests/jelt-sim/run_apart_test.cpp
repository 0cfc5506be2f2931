// Work run in a child process: its answer and what it wrote come back; a crash or a hang
// ends the child alone and is told as such.
#include "run_apart.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

namespace jelt::scenario {
namespace {

TEST(RunApartTest, BringsBackTheAnswerAndWhatTheWorkWrote) {
  const ApartResult result = RunApart(
      [](std::ostream& out) {
        out << std::string(100000, 'x') << "end\n";
        return 3;
      },
      30);
  EXPECT_EQ(result.kind, ApartResult::Kind::kExited);
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.output, std::string(100000, 'x') + "end\n");
}

TEST(RunApartTest, TellsACrashByItsSignal) {
  const ApartResult result = RunApart(
      [](std::ostream&) -> int {
        ::raise(SIGKILL);
        return 0;
      },
      30);
  EXPECT_EQ(result.kind, ApartResult::Kind::kCrashed);
  EXPECT_EQ(result.status, SIGKILL);
}

// The work never ends by itself: the child is ended at the limit.
TEST(RunApartTest, EndsWorkThatOutlivesItsLimit) {
  const ApartResult result = RunApart(
      [](std::ostream&) {
        for (;;)
          ::pause();
        return 0;
      },
      0.2);
  EXPECT_EQ(result.kind, ApartResult::Kind::kTimedOut);
}

}  // namespace
}  // namespace jelt::scenario
