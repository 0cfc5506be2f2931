// The program's windows worked by a person's mouse and keys, as real input to the real
// windows, each action checked by what the room got or by what the program's windows then
// show.
#include "id3tag/tag_editor.h"
#include "platform/form_layout.h"
#include "program_on_screen.h"
#include "ui/win32/dpi.h"

namespace jelt::programs {
namespace {

class GuiTest : public ProgramOnScreen {
 protected:
  // Chooses a menu item by its caption with the mouse, from inside the loop of the menu that
  // the action pops up; false when no such item was up, or the menu never came.
  bool ChooseFromMenu(const std::function<void()>& pop_up, const std::string& caption) {
    bool clicked = false, found = false;
    platform::EventLoop::TaskId end_menu = 0;
    loop_.ScheduleAt(loop_.Now() + 1.2, [&] {
      clicked = true;
      HWND menu_window = nullptr;
      while ((menu_window = FindWindowExA(nullptr, menu_window, "#32768", nullptr)) != nullptr) {
        const auto menu = reinterpret_cast<HMENU>(SendMessageA(menu_window, MN_GETHMENU, 0, 0));
        for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
          char text[64] = {};
          GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
          RECT item{};
          if (caption != text || !GetMenuItemRect(nullptr, menu, static_cast<UINT>(i), &item))
            continue;
          found = true;
          Click({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
          // A greyed item does not close its menu.
          end_menu = loop_.ScheduleAt(loop_.Now() + 0.5, [] { EndMenu(); });
          return;
        }
      }
      EndMenu();
    });
    pop_up();
    const bool came = RunUntil([&] { return clicked; });
    loop_.Cancel(end_menu);
    return came && found;
  }

  // Whether the room got a line that holds the text, in the client's code page (1252).
  bool Said(const std::string& text) {
    for (const std::string& line : client_.Ask(protocol::Kind::kAskTranscript)) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // A song of the play list selected and played with the mouse.
  void PlaySecondSong() {
    app::Form1& main = Form1();
    Click(ItemOf(main, "List4", 1));
    RunFor(0.3);
    Click(ItemOf(main, "List4", 1), false, true);
    ASSERT_TRUE(RunUntil([&] { return !main.player.Label4.Caption().empty(); }));
  }

  RECT WindowRect(const platform::Form& form) {
    RECT rect{};
    GetWindowRect(WindowOf(form), &rect);
    return rect;
  }
};

TEST_F(GuiTest, ADoubleClickOnThePlayListPlaysTheSongClickedOn) {
  PlaySecondSong();
  app::Form1& main = Form1();
  EXPECT_EQ(main.player.List4.ListIndex(), 1);
  EXPECT_EQ(main.player.Label4.Caption(), "Ceremony");
  // The mode buttons choose the mode.
  Click(PointOf(main, "modes", 2));
  ASSERT_TRUE(RunUntil([&] { return main.player.modes.Selected() == 2; }));
  EXPECT_EQ(
      SendMessageA(FindWindowExA(WindowOf(main), nullptr, "Button", "Rand"), BM_GETCHECK, 0, 0),
      BST_CHECKED);
}

TEST_F(GuiTest, TheMainMenuOpensOnARightClickAndRunsTheItemChosenButNotAGreyedOne) {
  app::Form1& main = Form1();
  const POINT list = PointOf(main, "List4");
  ASSERT_TRUE(ChooseFromMenu([&] { Click(list, true); }, "cmds"));
  ASSERT_TRUE(RunUntil([&] { return main.Form7().Visible(); }));
  EXPECT_TRUE(IsWindowVisible(WindowOf(main.Form7())));
  // The right press gave the menu the handle and the loads count.
  EXPECT_EQ(main.player.Text4.Text(), "Joe");

  // "stop" of the mp3 submenu is greyed: choosing it does nothing.
  ASSERT_TRUE(ChooseFromMenu(
      [&] {
        Click(list, true);
        PressKeysAfter(0.6, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT});
      },
      "stop"));
  RunFor(0.5);
  EXPECT_FALSE(Said("stoped"));

  // "Menu" pops the options menu up.
  ASSERT_TRUE(ChooseFromMenu(
      [&] {
        Click(PointOf(main, "Label13"));
        PressKeysAfter(0.6, {VK_DOWN, VK_RIGHT});
      },
      "play"));
  ASSERT_TRUE(RunUntil([&] { return main.player.Form3().Visible(); }));
  EXPECT_EQ(main.player.Form3().List1.ListCount(), 4);
}

TEST_F(GuiTest, EachGlyphOfTheMiniControlsDoesItsPart) {
  PlaySecondSong();
  app::Form1& main = Form1();
  main.player.ShowForm5();
  player::MiniControls& mini = main.player.Form5();
  ASSERT_TRUE(RunUntil([&] { return IsWindowVisible(WindowOf(mini)) != 0; }));

  Click(PointOf(mini, "Label4"));  // next
  ASSERT_TRUE(RunUntil([&] { return Said(" next \xb7 playing <font color=#98ccff> Dreams"); }));
  EXPECT_FALSE(mini.Label5.Enabled()) << "the play glyph is grey while a song plays";
  Click(PointOf(mini, "Label3"));  // previous
  ASSERT_TRUE(RunUntil([&] { return Said(" back \xb7 playing <font color=#98ccff> Ceremony"); }));

  // The time display follows the position: forward 10 seconds, back 10, held while paused.
  const std::string& time = main.player.Label2.Caption();
  Click(PointOf(mini, "Label1"));
  ASSERT_TRUE(RunUntil([&] { return time >= "00:10"; })) << time;
  Click(PointOf(mini, "Label2"));
  ASSERT_TRUE(RunUntil([&] { return time < "00:05"; })) << time;
  Click(PointOf(mini, "Label7"));
  RunFor(0.5);
  const std::string paused_at = time;
  RunFor(1.5);
  EXPECT_EQ(time, paused_at);
  Click(PointOf(mini, "Label7"));  // resume
  RunFor(1.2);
  EXPECT_NE(time, paused_at);
  Click(PointOf(mini, "Label6"));  // stop
  ASSERT_TRUE(RunUntil([&] { return !mini.Label6.Enabled(); }));
  EXPECT_TRUE(mini.Label5.Enabled());
  Click(PointOf(mini, "Label5"));  // play: the selected song, and the glyph goes grey
  ASSERT_TRUE(RunUntil([&] { return !mini.Label5.Enabled(); }));
}

TEST_F(GuiTest, PlayListOpensItsWindowWhoseDoubleClickPlaysAndComesBack) {
  app::Form1& main = Form1();
  Click(PointOf(main, "Label9"));
  player::PlayListWindow& window = main.player.Form3();
  ASSERT_TRUE(RunUntil([&] { return IsWindowVisible(WindowOf(window)) != 0; }));
  EXPECT_FALSE(IsWindowVisible(WindowOf(main)));
  ASSERT_EQ(window.List1.ListCount(), 4);

  Click(ItemOf(window, "List1", 0), false, true);
  ASSERT_TRUE(RunUntil([&] { return IsWindowVisible(WindowOf(main)) != 0; }));
  EXPECT_EQ(main.player.Label4.Caption(), "Blue Monday");
}

TEST_F(GuiTest, ADoubleClickOnTheTitleStripRollsTheWindowUpAndDown) {
  app::Form1& main = Form1();
  const ui::Dpi dpi = ui::Dpi::OfScreen();
  Click(PointOf(main, "Label5"), false, true);
  ASSERT_TRUE(RunUntil([&] { return main.Height() == app::Form1::kRolledHeight; }));
  RunFor(0.2);
  RECT rect = WindowRect(main);
  EXPECT_EQ(rect.bottom - rect.top, dpi.PixelsY(app::Form1::kRolledHeight));
  Click(PointOf(main, "Label5"), false, true);
  ASSERT_TRUE(RunUntil([&] { return main.Height() == app::Form1::kUnrolledHeight; }));
  RunFor(0.2);
  rect = WindowRect(main);
  EXPECT_EQ(rect.bottom - rect.top, dpi.PixelsY(app::Form1::kUnrolledHeight));
}

TEST_F(GuiTest, TheTagEditorTakesWhatIsTypedIntoItsBoxesUpToTheirLengthsInTabOrder) {
  PlaySecondSong();
  app::Form1& main = Form1();
  id3tag::TagEditor& editor = main.tag_windows.ShowForm10();
  ASSERT_TRUE(RunUntil([&] { return IsWindowVisible(WindowOf(editor)) != 0; }));
  Click(PointOf(editor, "Text1"));
  RunFor(0.2);
  Type("Joy Division");
  // Tab goes on to the next box in the tab order, the album's.
  PressKeys({VK_TAB});
  Type("Closer");
  Click(PointOf(editor, "Text4"));
  RunFor(0.2);
  Type("19801");
  ASSERT_TRUE(RunUntil([&] { return editor.Text4.Text() == "1980"; }));
  EXPECT_EQ(editor.Text1.Text(), "Joy Division");
  EXPECT_EQ(editor.Text2.Text(), "Closer");
  Click(PointOf(editor, "Command1"));
  ASSERT_TRUE(RunUntil([&] { return Said(" tags set."); }));
  EXPECT_EQ(main.tag_windows.ShowForm9().Label8.Caption(), "Joy Division");
}

TEST_F(GuiTest, TheDirectoryChooserTakesTheDirectoryOpenedAndItsDrive) {
  app::Form1& main = Form1();
  main.player.ShowForm2();
  player::DirectoryChooser& chooser = main.player.Form2();
  ASSERT_TRUE(RunUntil([&] { return IsWindowVisible(WindowOf(chooser)) != 0; }));
  ASSERT_EQ(chooser.Dir1.Path(), music_);

  // The list shows the path's directories from the root down, and nothing more: the music
  // directory has none under it.
  int depth = 0;
  for (const char c : music_)
    depth += c == '\\' ? 1 : 0;
  EXPECT_EQ(SendMessageA(WindowFromPoint(PointOf(chooser, "Dir1")), LB_GETCOUNT, 0, 0), depth + 1);

  // The directory above the music is the item above the last of the path's own.
  const POINT parent = ItemOf(chooser, "Dir1", depth - 1);
  Click(parent, false, true);
  ASSERT_TRUE(RunUntil([&] { return chooser.Dir1.Path() == home_.Path().string(); }))
      << chooser.Dir1.Path();
  Click(PointOf(chooser, "Command1"));
  ASSERT_TRUE(RunUntil([&] { return Said(" directory set \xb7 <font color=#98ccff>0<"); }));
  EXPECT_EQ(main.player.txtdir.Text(), home_.Path().string());

  // Another drive: the list drops down and its other item is clicked.
  main.player.ShowForm2();
  player::DirectoryChooser& again = main.player.Form2();
  ASSERT_TRUE(RunUntil([&] { return IsWindowVisible(WindowOf(again)) != 0; }));
  ASSERT_GE(again.Drive1.ListCount(), 2);
  const int other = again.Drive1.ListIndex() == 0 ? 1 : 0;
  const POINT drive = PointOf(again, "Drive1");
  Click(drive);
  RunFor(0.3);
  COMBOBOXINFO combo{};
  combo.cbSize = sizeof combo;
  ASSERT_TRUE(GetComboBoxInfo(WindowFromPoint(drive), &combo));
  RECT item{};
  SendMessageA(combo.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(other),
               reinterpret_cast<LPARAM>(&item));
  POINT choice{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(combo.hwndList, &choice);
  Click(choice);
  ASSERT_TRUE(RunUntil([&] { return again.Drive1.ListIndex() == other; }));
  EXPECT_NE(again.Dir1.Path(), home_.Path().string());
}

TEST_F(GuiTest, AWindowDraggedPartlyOffTheScreenGlidesBack) {
  app::Form1& main = Form1();
  const POINT strip = PointOf(main, "Label5");
  const RECT before = WindowRect(main);
  // Pressed in the strip's middle, let go near the screen's left edge: the window's left part
  // is then off the screen.
  DragTo(strip, {4, strip.y});
  ASSERT_TRUE(RunUntil([&] { return main.Left() == 0; }, 15)) << main.Left();
  RunFor(0.2);
  const RECT after = WindowRect(main);
  EXPECT_EQ(after.left, 0);
  EXPECT_EQ(after.top, before.top);
}

// The close spot's click ends the program inside the window's procedure, in the middle of a
// wait: the end is stopped there and unwinds from the outer loop, past no frame of Windows'.
TEST_F(GuiTest, TheCloseSpotEndsTheProgramFromInsideItsWindow) {
  const HWND main = WindowOf(Form1());
  Click(PointOf(Form1(), "Label14"));
  ASSERT_TRUE(RunUntil([&] { return !host_.ProgramRunning(); }));
  EXPECT_TRUE(Said(" inative "));
  EXPECT_FALSE(IsWindow(main));
}

}  // namespace
}  // namespace jelt::programs
