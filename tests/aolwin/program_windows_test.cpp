#include "aolwin/program_windows.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/client_world_test.h"

namespace jelt::aolwin {
namespace {

constexpr const char* kCaption = "America Online";

class ProgramWindowsTest : public test::ClientWorldTest {
 protected:
  Hwnd ClientBox() { return world_.desktop.CreateWindow(Client(), "#32770", kCaption, 0); }
  FreshWindows FreshBoxes() { return FreshWindows(world_.desktop, Client(), "#32770", kCaption); }
  Dword Client() const { return world_.client.ProcessId(); }
};

// Only the client's boxes that came up since are new: not one up before, nor another
// program's of the same class and caption, nor one of another caption; the newest is first.
TEST_F(ProgramWindowsTest, OnlyTheProgramsWindowsThatCameUpSinceAreNew) {
  ClientBox();
  const FreshWindows fresh = FreshBoxes();
  EXPECT_EQ(fresh.Find(), 0u);
  world_.other.ShowDialog(kCaption);
  world_.desktop.CreateWindow(Client(), "#32770", "Information", 0);
  EXPECT_EQ(fresh.Find(), 0u);
  const Hwnd older = ClientBox();
  const Hwnd newer = ClientBox();
  EXPECT_EQ(fresh.FindAll(), (std::vector<Hwnd>{newer, older}));
  EXPECT_EQ(fresh.Find([&](Hwnd box) { return box != newer; }), older);
  EXPECT_EQ(fresh.Find([](Hwnd) { return false; }), 0u);
}

// The client raises a box past where a walk stands, and the walk passes over it: the boxes
// that were there are walked again until two walks agree, so that box never passes for one
// that came up.
TEST_F(ProgramWindowsTest, AWalkThatPassesOverABoxDoesNotMakeItNew) {
  const Hwnd there = ClientBox();
  world_.faults.PassOverInWalks(there, 1);
  const FreshWindows fresh = FreshBoxes();
  EXPECT_EQ(fresh.Find(), 0u);
  const Hwnd newer = ClientBox();
  EXPECT_EQ(fresh.FindAll(), std::vector<Hwnd>{newer});
}

}  // namespace
}  // namespace jelt::aolwin
