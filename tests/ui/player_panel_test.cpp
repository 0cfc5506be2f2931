#include "ui/terminal/player_panel.h"
#include "ui/terminal/terminal_view.h"

#include <gmock/gmock.h>

#include "ui/panel_fixture.h"
#include "ui/terminal/directory_panel.h"
#include "ui/terminal/display_width.h"
#include "ui/terminal/player_keys.h"
#include "ui/terminal/playlist_panel.h"

namespace jelt::ui {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

std::vector<std::string> Songs(int count) {
  std::vector<std::string> songs;
  for (int i = 1; i <= count; ++i)
    songs.push_back("Song_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".mp3");
  return songs;
}

using PlayerPanelTest = PanelTest;

TEST_F(PlayerPanelTest, ShowsTheSongItsTimesTheModeAndThePlayList) {
  StartWith({"A_Song.mp3", "B_Song.mp3", "C_Song.mp3"});
  PlayerPanel panel(program_.Session(), SaysAsMember());
  Say("p 2");
  const std::vector<std::string> lines = Plain(panel.Render(kColumns, false));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_THAT(lines[0], StartsWith("─ jelt mp³·² ───"));
  EXPECT_THAT(lines[1], StartsWith(" mp3: B Song "));
  // Half-way through the wait the elapsed time shows; the length is the file's.
  EXPECT_NE(Form1().player.Label2.Caption(), "00:00");
  EXPECT_THAT(lines[1], testing::EndsWith("  " + Form1().player.Label2.Caption() + " / 00:03"));
  // The mode line tightens to fit the labels whole.
  EXPECT_EQ(lines[2], " mode:  (•) Normal  ( ) Cont.  ( ) Rand [Menu] [PLay List]");
  EXPECT_THAT(std::vector(lines.begin() + 3, lines.end()),
              ElementsAre("   1  A_Song.mp3", " ▶ 2  B_Song.mp3", "   3  C_Song.mp3"));
  // With the focus, the keys it takes are listed under it, as many as fit, and where the
  // rest are.
  const std::vector<std::string> focused = Plain(panel.Render(kColumns, true));
  ASSERT_EQ(focused.size(), 8u);
  EXPECT_THAT(focused[6], StartsWith(" Enter: play the chosen song   space: pause, play"));
  EXPECT_THAT(focused[7], testing::EndsWith("   F1: every key"));
}

TEST_F(PlayerPanelTest, ScrollsToKeepTheSelectionInSight) {
  StartWith(Songs(20));
  PlayerPanel panel(program_.Session(), SaysAsMember());
  Say("p 15");
  std::vector<std::string> lines = Plain(panel.Render(kColumns, false));
  EXPECT_THAT(lines[0], testing::EndsWith(" 10–15 of 20 ─[x]"));
  EXPECT_EQ(lines[3], "   10  Song_10.mp3");
  EXPECT_EQ(lines[8], " ▶ 15  Song_15.mp3");
  Say("p 3");
  lines = Plain(panel.Render(kColumns, false));
  EXPECT_EQ(lines[3], " ▶  3  Song_03.mp3");
  EXPECT_EQ(lines[8], "    8  Song_08.mp3");
  // A selection already in sight moves nothing; the song that plays keeps its mark.
  Type(panel, "\x1b[B\x1b[B");
  EXPECT_EQ(Form1().player.List4.ListIndex(), 4);
  lines = Plain(panel.Render(kColumns, false));
  EXPECT_EQ(lines[3], " ▶  3  Song_03.mp3");
  EXPECT_EQ(lines[5], " ›  5  Song_05.mp3");
}

TEST_F(PlayerPanelTest, KeysMoveTheSelectionAndRunTheModeButtons) {
  StartWith({"A.mp3", "B.mp3", "C.mp3"});
  PlayerPanel panel(program_.Session(), SaysAsMember());
  Type(panel, "\x1b[B");  // Down, with nothing selected yet
  EXPECT_EQ(Form1().player.List4.ListIndex(), 0);
  // "Cont." while stopped starts the entry after the selection.
  Type(panel, "2");
  EXPECT_TRUE(Form1().player.modes.IsSelected(player::kContinuous));
  EXPECT_EQ(Form1().player.List4.ListIndex(), 1);
  EXPECT_THAT(program_.TakeOutput(), testing::Contains(HasSubstr("playing: <b>2</b>")));
  // While a song plays a mode key only changes the mode.
  Type(panel, "3");
  EXPECT_TRUE(Form1().player.modes.IsSelected(player::kRandom));
  EXPECT_EQ(Form1().player.List4.ListIndex(), 1);
  Type(panel, "1");
  EXPECT_TRUE(Form1().player.modes.IsSelected(player::kNormal));
  EXPECT_THAT(program_.TakeOutput(), testing::IsEmpty());
  // Keys it has no use for go on to the prompt.
  EXPECT_FALSE(panel.HandleKey(CharKey('x')));
}

// The play list grows with the terminal and never shrinks below its six rows.
TEST_F(PlayerPanelTest, ThePlayListGrowsWithTheTerminal) {
  StartWith(Songs(30));
  PlayerPanel panel(program_.Session(), SaysAsMember());
  for (const auto& [terminal_rows, list_rows] : {std::pair{48, 19}, {24, 7}, {10, 6}}) {
    panel.FitToTerminal(terminal_rows);
    EXPECT_EQ(Plain(panel.Render(kColumns, false)).size(), 3u + list_rows) << terminal_rows;
  }
}

// The player's keys say the member's commands, which the program obeys as if he typed them.
TEST_F(PlayerPanelTest, ThePlayersKeysSayTheirCommands) {
  StartWith({"A.mp3", "B.mp3", "C.mp3"}, 30);
  PlayerPanel panel(program_.Session(), SaysAsMember());
  Type(panel, "\x1b[B ");  // stopped: space plays the selected song, as Enter does
  program_.Wait(1);
  EXPECT_EQ(Form1().player.MediaPlayer1().PlayState(), platform::MediaEngine::kPlaying);
  const struct {
    std::string keys;
    std::string said;
  } steps[] = {
      {" ", "pause"},  {" ", "unpause"}, {"n", "next"},        {"b", "back"},
      {"-", "vol 90"}, {"+", "vol 100"}, {"\x1b[C", "fwd 10"}, {"\x1b[D", "rew 10"},
  };
  for (const auto& step : steps) {
    program_.TakeOutput();
    Type(panel, step.keys);
    program_.Wait(1);
    EXPECT_THAT(program_.TakeOutput(), testing::Contains("JoeBloggs:\t" + step.said)) << step.said;
  }
  EXPECT_EQ(Form1().player.List4.ListIndex(), 0);
}

// At every width, the panel's lines fit, its title keeps its close spot, and the mode line
// and the keys under it show whole labels and whole keys.
TEST_F(PlayerPanelTest, ShowsWholeLabelsAndKeysAtEveryWidth) {
  StartWith({"A_Song_With_A_Long_Name_That_Goes_On.mp3", "B.mp3"});
  PlayerPanel panel(program_.Session(), SaysAsMember());
  Say("p 1");
  std::vector<std::string> entries;
  for (const KeyHint& key : panel.Keys())
    entries.push_back(std::string(key.keys) + ": " + std::string(key.does));
  entries.push_back("F1: every key");
  const auto whole = [](std::string line, const std::vector<std::string>& tokens) {
    for (const std::string& token : tokens) {
      for (std::size_t at; (at = line.find(token)) != std::string::npos;)
        line.erase(at, token.size());
    }
    return line.find_first_not_of(' ') == std::string::npos;
  };
  for (int columns = 20; columns <= 300; ++columns) {
    const std::vector<StyledText> styled = panel.Render(columns, true);
    // The list's entries are cut at the edge as the terminal cuts them; the panel's own lines
    // fit.
    for (std::size_t row = 0; row < styled.size(); ++row) {
      if (row == 3 || row == 4) continue;
      ASSERT_LE(Width(styled[row]), columns) << columns << ": line " << row;
    }
    const std::vector<std::string> lines = Plain(styled);
    EXPECT_THAT(lines[0], testing::EndsWith("[x]")) << columns;
    EXPECT_TRUE(
        whole(lines[2], {" mode:", "(•) Normal", "( ) Cont.", "( ) Rand", "[Menu]", "[PLay List]"}))
        << columns << ": " << lines[2];
    EXPECT_THAT(lines[2], HasSubstr("(•) Normal")) << columns;
    for (std::size_t row = 5; row < lines.size(); ++row)
      EXPECT_TRUE(whole(lines[row], entries)) << columns << ": " << lines[row];
  }
}

// A seek never asks for a place outside the song: near an end it goes as far as the song
// goes, keeping a second for the command's way through the room while the song plays.
TEST(PlayerKeysTest, ASeekStaysInsideTheSong) {
  using State = PlayerStatus::State;
  const struct {
    State state;
    double position_s;
    double length_s;
    KeyCode key;
    std::optional<std::string> said;
  } kCases[] = {
      {State::kPlaying, 5, 100, KeyCode::kRight, "fwd 10"},
      {State::kPlaying, 95.5, 100, KeyCode::kRight, "fwd 3"},
      {State::kPaused, 95.5, 100, KeyCode::kRight, "fwd 4"},
      {State::kPlaying, 99.5, 100, KeyCode::kRight, "fwd 0"},
      {State::kPlaying, 50, 100, KeyCode::kLeft, "rew 10"},
      {State::kPlaying, 4.7, 100, KeyCode::kLeft, "rew 4"},
      {State::kStopped, 0, 0, KeyCode::kRight, std::nullopt},  // no song open
  };
  for (const auto& c : kCases) {
    PlayerStatus status;
    status.state = c.state;
    status.position_s = c.position_s;
    status.length_s = c.length_s;
    EXPECT_EQ(PlayerCommandForKey(PlainKey(c.key), status), c.said) << c.position_s;
  }
}

TEST_F(PlayerPanelTest, NearTheEndRightSeeksToItAndTheProgramTakesIt) {
  StartWith({"A.mp3"}, 5);
  PlayerPanel panel(program_.Session(), SaysAsMember());
  Say("p 1");
  program_.Wait(1.5);
  program_.TakeOutput();
  Type(panel, "\x1b[C");
  program_.Wait(1);
  const std::vector<std::string> output = program_.TakeOutput();
  EXPECT_THAT(output, testing::Contains("JoeBloggs:\tfwd 1"));
  EXPECT_THAT(output, testing::Not(testing::Contains(HasSubstr("Must be a number"))));
}

// With no song chosen, space and Enter play the first; rolled up, the panel is its title.
TEST_F(PlayerPanelTest, SpacePlaysTheFirstSongAndURollsTheWindowUp) {
  StartWith({"A.mp3", "B.mp3"});
  PlayerPanel panel(program_.Session(), SaysAsMember());
  Type(panel, " ");
  EXPECT_EQ(Form1().player.OpenPath(), MusicPath("A.mp3"));
  Type(panel, "u");
  EXPECT_THAT(Plain(panel.Render(kColumns, false)),
              ElementsAre(AllOf(StartsWith("─ jelt mp³·² ─"), HasSubstr(" rolled up ─"))));
  Type(panel, "u");
  EXPECT_EQ(Plain(panel.Render(kColumns, false)).size(), 5u);
}

TEST_F(PlayerPanelTest, SpaceWithNoSongsSaysHowToGetSome) {
  StartWith({});
  PlayerPanel panel(program_.Session(), SaysAsMember());
  Type(panel, " ");
  EXPECT_THAT(Plain(panel.Render(kColumns, false)),
              testing::Contains(" Nothing to play: set a directory with dir PATH."));
}

TEST_F(PlayerPanelTest, AModeWithNoSongsShowsItsBoxAndGoesBackToNormal) {
  StartWith({});
  PlayerPanel panel(program_.Session(), SaysAsMember());
  EXPECT_THAT(Plain(panel.Render(kColumns, false))[3], HasSubstr("no songs"));
  Type(panel, "3");
  EXPECT_THAT(program_.TakeOutput(),
              ElementsAre("[form1] hidden", "[msgbox] set a directory with mp3's in it fool",
                          "[form1] shown"));
  EXPECT_TRUE(Form1().player.modes.IsSelected(player::kNormal));
  EXPECT_TRUE(panel.Visible());
}

TEST_F(PlayerPanelTest, GoesWithTheProgramsEnd) {
  StartWith({"A.mp3"});
  PlayerPanel panel(program_.Session(), SaysAsMember());
  EXPECT_TRUE(panel.Visible());
  Say("end");
  EXPECT_FALSE(program_.Session().ProgramRunning());
  EXPECT_FALSE(panel.Visible());
  EXPECT_TRUE(panel.Render(kColumns, false).empty());
  EXPECT_FALSE(panel.HandleKey(PlainKey(KeyCode::kDown)));
}

TEST(MovedSelectionTest, StaysWithinTheListAndComesInAtEitherEnd) {
  struct Case {
    KeyCode key;
    int selected;
    int count;
    std::optional<int> moved;
  };
  const Case cases[] = {
      {KeyCode::kDown, -1, 5, 0},    {KeyCode::kUp, -1, 5, 4},
      {KeyCode::kDown, 4, 5, 4},     {KeyCode::kUp, 0, 5, 0},
      {KeyCode::kPageDown, 1, 5, 4}, {KeyCode::kPageDown, -1, 9, 3},
      {KeyCode::kPageUp, 4, 9, 1},   {KeyCode::kPageUp, 2, 9, 0},
      {KeyCode::kHome, 3, 5, 0},     {KeyCode::kEnd, -1, 5, 4},
      {KeyCode::kDown, -1, 0, -1},   {KeyCode::kEnter, 2, 5, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MovedSelection(PlainKey(c.key), c.selected, c.count, 3), c.moved)
        << static_cast<int>(c.key) << " from " << c.selected << " of " << c.count;
  }
}

using WindowPanelsTest = PanelTest;

TEST_F(WindowPanelsTest, ThePlayListWindowAndTheDirectoryChooserShowWhileShown) {
  StartWith(Songs(10));
  PlaylistPanel playlist(program_.Session());
  DirectoryPanel directory(program_.Session());
  EXPECT_FALSE(playlist.Visible());
  EXPECT_FALSE(directory.Visible());

  Say("viewmp3s");
  ASSERT_TRUE(playlist.Visible());
  std::vector<std::string> lines = Plain(playlist.Render(kColumns, false));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[9], " [x] main window  [close]");
  EXPECT_THAT(lines[0], StartsWith("─ play list ───"));
  EXPECT_THAT(lines[0], testing::EndsWith(" 1–8 of 10 ─[x]"));
  EXPECT_EQ(lines[1], "   Song_01.mp3");
  // The keys select a line as a click does, and the file list's cursor follows; Enter plays
  // it and the window steps aside.
  Type(playlist, "\x1b[6~");  // Page Down
  EXPECT_EQ(Form1().player.Form3().List1.ListIndex(), 8);
  EXPECT_EQ(Form1().player.File1.ListIndex(), 8);
  EXPECT_EQ(Plain(playlist.Render(kColumns, false))[8], " › Song_09.mp3");
  Type(playlist, "\r");
  EXPECT_FALSE(playlist.Visible());
  EXPECT_EQ(Form1().player.List4.Text(), "Song_09.mp3");

  Say("dir");
  ASSERT_TRUE(directory.Visible());
  EXPECT_THAT(Plain(directory.Render(kColumns, false)),
              ElementsAre(StartsWith("─ directory ───"),
                          " drive: [c:]  a:", "   " + program_.Home() + "/music", "   .."));
  // Up a level by "..", and into "music" again; a drive with nothing in it leaves the list
  // where it was; "cancel" closes the window.
  const platform::DirList& dir =
      program_.Session().FindForm("Form2")->Get<platform::DirList>("Dir1");
  Type(directory, "\r");
  EXPECT_EQ(dir.Path(), program_.Home());
  const std::vector<std::string> up = Plain(directory.Render(kColumns, true));
  const auto music = std::find(up.begin(), up.end(), "   music");
  ASSERT_NE(music, up.end());
  for (auto row = up.begin() + 3; row != music; ++row)
    Type(directory, "\x1b[B");  // Down
  Type(directory, "\r");
  EXPECT_EQ(dir.Path(), program_.Home() + "/music");
  Type(directory, "d");
  EXPECT_EQ(dir.Path(), program_.Home() + "/music");
  Type(directory, "c");
  EXPECT_FALSE(directory.Visible());
}

// The mouse on the panels, through the view: a click goes to the panel under it, two left
// presses on one cell in quick succession are a double click, a right click on the play
// list opens its menu, and the labels on the mode line are clicked as the window's are.
TEST_F(WindowPanelsTest, TheMouseWorksThePanelsAsOnTheWindows) {
  StartWith(Songs(3));
  std::string written;
  TerminalScreen screen([&written](std::string_view bytes) { written += bytes; },
                        ColourDepth::kTrueColour);
  TerminalView view(screen, "JoeBloggs");
  view.Open({40, kColumns});
  double now = 10;
  view.now = [&now] { return now; };
  PlayerPanel player(program_.Session(), SaysAsMember());
  PlaylistPanel playlist(program_.Session());
  view.AddPanel(player);
  view.AddPanel(playlist);
  // The panel area begins on the screen's second row: the play list's first entry is on
  // the fifth.
  const auto press = [&](MouseAction action, int column, int row, double at) {
    now = at;
    view.HandleKey(MouseKey(action, column, row));
    view.HandleKey(MouseKey(MouseAction::kRelease, column, row));
  };
  press(MouseAction::kLeftPress, 8, 6, 10);
  EXPECT_EQ(Form1().player.List4.ListIndex(), 1);
  EXPECT_EQ(Form1().player.OpenPath(), "");
  press(MouseAction::kLeftPress, 8, 6, 10.3);
  EXPECT_EQ(Form1().player.OpenPath(), MusicPath("Song_02.mp3"));
  // Slower, or on another cell, two presses are two clicks.
  press(MouseAction::kLeftPress, 8, 5, 11);
  press(MouseAction::kLeftPress, 8, 5, 12);
  press(MouseAction::kLeftPress, 9, 5, 12.1);
  EXPECT_EQ(Form1().player.OpenPath(), MusicPath("Song_02.mp3"));
  EXPECT_EQ(Form1().player.List4.ListIndex(), 0);

  program_.Ui().QueueMenuChoice("she");
  press(MouseAction::kRightPress, 8, 7, 13);
  EXPECT_NE(program_.Session().FindForm("Form5"), nullptr);
  // "[PLay List]" on the mode line (row 4): the play list window takes the main window's place.
  const std::string mode_line = Plain(player.Render(kColumns, false))[2];
  const int label_column = DisplayWidth(mode_line.substr(0, mode_line.find("[PLay List]"))) + 2;
  press(MouseAction::kLeftPress, label_column, 4, 20);
  ASSERT_NE(program_.Session().FindForm("Form3"), nullptr);
  EXPECT_TRUE(program_.Session().FindForm("Form3")->Visible());
  // Alone in the panel area now, the play list window's lines follow its title: a click
  // selects one, and its corner label closes it and brings the main window back.
  view.RefreshPanels();
  press(MouseAction::kLeftPress, 6, 4, 30);
  EXPECT_EQ(Form1().player.File1.ListIndex(), 1);
  press(MouseAction::kLeftPress, 3, 6, 31);
  EXPECT_EQ(program_.Session().FindForm("Form3"), nullptr);
  EXPECT_TRUE(Form1().Visible());
  EXPECT_THAT(written, HasSubstr(std::string(kMouseOn)));
}

// Through the view: the panel that a key of a panel opens takes the focus, and a word typed
// into a panel that does not take its first letter lands whole in the prompt.
TEST_F(WindowPanelsTest, TheFocusFollowsWhatOpensAndTypingLandsWholeInThePrompt) {
  StartWith(Songs(3));
  TerminalScreen screen([](std::string_view) {}, ColourDepth::kNone);
  TerminalView view(screen, "JoeBloggs");
  view.Open({40, kColumns});
  std::vector<std::string> said;
  view.on_line = [&said](const std::string& line) { said.push_back(line); };
  PlayerPanel player(program_.Session(), SaysAsMember());
  PlaylistPanel playlist(program_.Session());
  view.AddPanel(player);
  view.AddPanel(playlist);
  const auto type = [&view](std::string_view bytes) { view.HandleKeys(TypedKeys(bytes)); };
  const struct {
    std::string keys;
    std::string focus;
  } steps[] = {
      {"\x1bOQ", "player"},  // F2
      {"l", "playlist"},     // "PLay List": the play list window opens in the main one's place
      {"x", "player"},       // its corner label: the main window comes back
      // "r" is no key of the player's: the prompt takes the word, its "t" and its Enter too.
      {"restart\r", ""},
      {"\x1bOQ", "player"},
      {"vtags\r", ""},
  };
  for (const auto& step : steps) {
    type(step.keys);
    EXPECT_EQ(view.FocusedPanelName(), step.focus) << step.keys;
  }
  EXPECT_THAT(said, ElementsAre("restart", "vtags"));
  EXPECT_EQ(Form1().player.modes.Selected(), player::kNormal);
}

}  // namespace
}  // namespace jelt::ui
