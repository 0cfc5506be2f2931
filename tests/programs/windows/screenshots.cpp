// `make screenshots`: the program on the screen beside the client, each of its windows opened
// in turn and both of its menus popped up, a picture of each saved as a BMP file in the folder
// that JELT_SCREENS names (tools/make-screenshots.sh makes them PNG files). Run as a test
// program, so that it is held to what it shows: a window that never comes up fails.
#include <cstdlib>
#include <functional>
#include <utility>

#include "id3tag/tag_editor.h"
#include "id3tag/tag_viewer.h"
#include "program_on_screen.h"
#include "screen_picture.h"

namespace jelt::programs {
namespace {

// The first shown box (dialog class) of the thread.
BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  char class_name[16] = {};
  GetClassNameA(window, class_name, sizeof class_name);
  if (std::string(class_name) != "#32770" || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

class Screenshots : public ProgramOnScreen {
 protected:
  void Save(const std::string& name, const RECT& area) {
    const char* folder = std::getenv("JELT_SCREENS");
    ASSERT_NE(folder, nullptr) << "JELT_SCREENS names no folder";
    // What was shown last is drawn before the picture is taken, with the pointer out of the
    // way.
    SetCursorPos(0, GetSystemMetrics(SM_CYSCREEN) - 1);
    RunFor(0.4);
    EXPECT_TRUE(SaveScreenPicture(area, std::string(folder) + "\\" + name + ".bmp")) << name;
  }
  void SaveWindow(const std::string& name, const platform::Form& form) {
    const HWND window = WindowOf(form);
    ASSERT_NE(window, nullptr) << name;
    ASSERT_TRUE(RunUntil([window] { return IsWindowVisible(window) != 0; })) << name;
    Save(name, AreaOf(window, 6));
  }
  // Pops a menu up with the mouse, opens its submenus with the keys, and takes the picture
  // while it is up, from inside the menu's own loop.
  void SaveMenu(const std::string& name, POINT at, bool right, std::vector<WORD> keys) {
    const HWND main = WindowOf(Form1());
    bool taken = false;
    PressKeysAfter(0.6, std::move(keys));
    loop_.ScheduleAt(loop_.Now() + 1.4, [&, main, name] {
      RECT area = AreaOf(main, 6);
      HWND menu = nullptr;
      while ((menu = FindWindowExA(nullptr, menu, "#32768", nullptr)) != nullptr) {
        if (IsWindowVisible(menu)) area = Union(area, AreaOf(menu, 6));
      }
      const char* folder = std::getenv("JELT_SCREENS");
      taken =
          folder != nullptr && SaveScreenPicture(area, std::string(folder) + "\\" + name + ".bmp");
      EndMenu();
    });
    Click(at, right);
    ASSERT_TRUE(RunUntil([&] { return taken; })) << name;
    RunFor(0.3);
  }
  // Takes the picture of the box (a message box, the input box) that the action brings up,
  // from inside the box's own loop, and closes it.
  void SaveBox(const std::string& name, const std::function<void()>& bring_up) {
    bool taken = false;
    loop_.ScheduleAt(loop_.Now() + 1.6, [&, name] {
      HWND box = nullptr;
      EnumThreadWindows(GetCurrentThreadId(), &FindBox, reinterpret_cast<LPARAM>(&box));
      const char* folder = std::getenv("JELT_SCREENS");
      taken = box != nullptr && folder != nullptr &&
              SaveScreenPicture(AreaOf(box, 6), std::string(folder) + "\\" + name + ".bmp");
      if (box != nullptr) PostMessageA(box, WM_CLOSE, 0, 0);
    });
    bring_up();
    ASSERT_TRUE(RunUntil([&] { return taken; })) << name;
  }
};

TEST_F(Screenshots, EveryWindowAndBothMenus) {
  app::Form1& main = Form1();
  // A song playing, chosen with the mouse.
  Click(ItemOf(main, "List4", 1));
  RunFor(0.3);
  Click(ItemOf(main, "List4", 1), false, true);
  ASSERT_TRUE(RunUntil([&] { return main.player.Label4.Caption() != ""; }));
  RunFor(2.2);
  SaveWindow("form1", main);

  SaveMenu("menu-options", PointOf(main, "Label13"), false, {VK_DOWN, VK_RIGHT});
  SaveMenu("menu-main", PointOf(main, "List4"), true,
           {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT});

  // A message box of the main menu ("known bugz"), and the input box as the first start
  // shows it.
  SaveBox("msgbox", [&] {
    PressKeysAfter(0.6, {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
    Click(PointOf(main, "List4"), true);
  });
  SetCursorPos(0, GetSystemMetrics(SM_CYSCREEN) - 1);
  RunFor(0.5);
  SaveBox("inputbox", [&] { host_.Run([&] { ui_.InputBox("Enter your handle", "Handle", ""); }); });

  Click(PointOf(main, "Label5"), false, true);
  ASSERT_TRUE(RunUntil([&] { return main.Height() == app::Form1::kRolledHeight; }));
  SaveWindow("form1-rolled", main);
  Click(PointOf(main, "Label5"), false, true);
  ASSERT_TRUE(RunUntil([&] { return main.Height() == app::Form1::kUnrolledHeight; }));

  main.player.ShowForm5();
  SaveWindow("form5", main.player.Form5());

  Click(PointOf(main, "Label9"));
  ASSERT_TRUE(RunUntil([&] { return main.player.Form3().Visible(); }));
  SaveWindow("form3", main.player.Form3());
  Click(PointOf(main.player.Form3(), "Label5"));
  ASSERT_TRUE(RunUntil([&] { return main.Visible(); }));

  main.player.ShowForm2();
  SaveWindow("form2", main.player.Form2());
  main.player.Form2().Unload();

  main.ShowCommandList();
  SaveWindow("form7", main.Form7());
  main.HideCommandList();

  main.Form8.Show();
  SaveWindow("form8", *main.Form8.Get());
  main.Form8.Unload();

  SaveWindow("form9", main.tag_windows.ShowForm9());
  main.tag_windows.Form9()->Unload();
  SaveWindow("form10", main.tag_windows.ShowForm10());
}

}  // namespace
}  // namespace jelt::programs
