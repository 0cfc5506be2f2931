/*
 * Checks that the program's window handles and Windows' HWNDs convert both ways, the special
 * placement values included.
 */
#include "win32/window_handles.h"

#include <gtest/gtest.h>

namespace jelt::win32 {
namespace {

TEST(WindowHandles, TheProgramsHandlesBecomeWindowsOwnAndBack) {
  EXPECT_EQ(ToHwnd(platform::hwnd::kTop), HWND_TOP);
  EXPECT_EQ(ToHwnd(platform::hwnd::kTopmost), HWND_TOPMOST);
  EXPECT_EQ(ToHwnd(0), nullptr);
  const HWND desktop = GetDesktopWindow();
  ASSERT_NE(desktop, nullptr);
  // A real window's handle comes back unchanged after the round trip.
  EXPECT_EQ(ToHwnd(FromHwnd(desktop)), desktop);
  EXPECT_EQ(FromHwnd(HWND_TOPMOST), platform::hwnd::kTopmost);
}

}  // namespace
}  // namespace jelt::win32
