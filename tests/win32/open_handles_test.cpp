/*
 * Checks OpenHandleCount by opening one more handle to this very process, expecting the count to
 * rise by one, then to fall back once the handle is closed.
 */
#include "open_handles.h"

#include <gtest/gtest.h>

namespace jelt::test {
namespace {

TEST(OpenHandles, CountsAHandleWhileItIsOpen) {
  const DWORD self = GetCurrentProcessId();
  const auto before = OpenHandleCount(self);
  ASSERT_TRUE(before.has_value());
  const HANDLE process = OpenProcess(PROCESS_VM_READ, FALSE, self);
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(OpenHandleCount(self), *before + 1);
  CloseHandle(process);
  EXPECT_EQ(OpenHandleCount(self), before);
}

}  // namespace
}  // namespace jelt::test
