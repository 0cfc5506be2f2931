#include "contracts/event_loop_contract.h"

#include "win32/win32_event_loop.h"

namespace jelt::test {
namespace {

// The thread's own message loop, as jelt.exe runs on it.
struct Win32Loop {
  platform::EventLoop& Loop() { return loop; }
  void DropProgram() { loop.DropTasks(); }

  win32::Win32EventLoop loop;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, EventLoopContract, Win32Loop);

}  // namespace
}  // namespace jelt::test
