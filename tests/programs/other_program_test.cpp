/*
 * Checks that the world's other program records what the program process sends or posts to the
 * windows it owns: a dialog, and a room opened inside the client's MDI client. Each entry gives
 * the window's class, title and message name. Reads such as WM_GETTEXT and EM_GETMODIFY are left
 * out.
 */
#include "world/other_program.h"

#include <gtest/gtest.h>

#include "support/client_world_test.h"

namespace jelt::sim {
namespace {

using namespace platform;

class OtherProgramTest : public test::ClientWorldTest {
 protected:
  // Only the touches made by the program's process are listed, in the order the windows received
  // them.
  std::vector<std::string> ByProgram() { return world_.other.TouchesBy(world_.program_process); }
};

TEST_F(OtherProgramTest, WhatTheProgramSendsOrPostsToItsWindowsIsRecordedButNotWhatItReads) {
  world_.other.ShowDialog("America Online");
  const Hwnd box = world_.desktop.FindWindowA("#32770", "America Online");
  ASSERT_EQ(world_.desktop.ProcessOf(box), world_.other.ProcessId());
  const Hwnd ok = world_.desktop.FindWindowExA(box, 0, "Button", "OK");
  const Hwnd room = world_.other.OpenWindow("AOL Child", "Lobby 12", {"RICHCNTL", "_AOL_Listbox"},
                                            world_.client.MdiClient());
  ASSERT_NE(room, 0u);
  // The opened room sits under the client's MDI client, so the client's own lookups find it there.
  EXPECT_EQ(world_.desktop.FindWindowExA(world_.client.MdiClient(), 0, "AOL Child", nullptr), room);
  const Hwnd transcript = world_.desktop.FindWindowExA(room, 0, "RICHCNTL", nullptr);

  char text[32];
  world_.desktop.SendMessageA(box, wm::kGetText, sizeof text, reinterpret_cast<Lparam>(text));
  world_.desktop.SendMessageA(transcript, em::kGetModify, 0, 0);
  world_.desktop.SendMessageA(transcript, em::kSetModify, 0, 0);
  world_.desktop.PostMessageA(ok, wm::kKeyDown, vk::kSpace, 0);
  world_.desktop.SendMessageA(room, wm::kClose, 0, 0);
  // The posted key-down is only delivered while the loop runs. This is why WM_KEYDOWN comes last
  // in the record, though it was issued before WM_CLOSE.
  Wait(0.1);
  EXPECT_EQ(ByProgram(), (std::vector<std::string>{"RICHCNTL \"\" EM_SETMODIFY",
                                                   "AOL Child \"Lobby 12\" WM_CLOSE",
                                                   "Button \"OK\" WM_KEYDOWN"}));
  EXPECT_EQ(world_.other.Touches().size(), 3u);  // nobody else did anything
}

}  // namespace
}  // namespace jelt::sim
