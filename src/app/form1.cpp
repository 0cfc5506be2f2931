/*
 * Builds the main window over the host's ports and runs its events. The constructor builds each
 * member from members declared before it: the client, then the chat link from the maker or the
 * desktop chat, whose replies and operations feed the busting controls, the player, the tag
 * windows and the interpreter. The command list and menu windows are only held, and load when
 * first referred to. Form_Load restores the settings and ends with a two-line status announcement
 * in the room. Three timers drive the idle line, the room retries and the watch for a busted room.
 */
#include "app/form1.h"

#include "aolwin/chores.h"
#include "aolwin/window_utils.h"
#include "app/settings.h"
#include "chat/desktop_chat.h"
#include "platform/ini_file.h"
#include "platform/number.h"

namespace jelt::app {

namespace {

// Shown once in a message box, only when the loads count reads "0".
constexpr std::string_view kFirstRunNote =
    "right click on the list box to see the menu, i did my best to aleast give me some "
    "credit             -morl";
// Sent to the room on that same first load, after the sound and before the status lines.
constexpr std::string_view kCmdsHint =
    "<font color=#aabbcc face=\"arial narrow\"> type <font color=#98ccff>'cmds'<font "
    "color=#aabbcc> to view cmds";

}  // namespace

// Members are built in declaration order, and each initializer here reads only members declared
// above it: replies_ and operations_ come from chat_, and the interpreter takes the player and the
// tag windows. Moving a declaration would hand one of them an unbuilt object. The lambdas capture
// this and run only later, on ticks, clicks or the first load of a held window.
Form1::Form1(const Ports& ports, platform::MediaEngine& media_player, platform::Forms& forms)
    : platform::Form("Form1"),
      ports_(ports),
      Timer4(ports.loop, aolwin::kIdleInterval_ms, [this] { Timer4_Timer(); }),
      Timer5(ports.loop, aolwin::kRetryInterval_ms, [this] { Timer5_Timer(); }),
      Timer6(ports.loop, aolwin::kWatchInterval_ms, [this] { Timer6_Timer(); }),
      client_(ports.windows, ports.loop, ports.ui),
      chat_(ports.make_chat ? ports.make_chat(Label24)
                            : std::make_unique<chat::DesktopChat>(client_, Label24)),
      replies_(chat_->Replies()),
      operations_(chat_->Operations()),
      busting_{Label22, Label23, Timer5, Timer6},
      Form8(forms,
            [this] { return std::make_shared<aolwin::Form8>(ports_.ui, replies_, busting_); }),
      player(player::PlayerContext{media_player, replies_, ports.ui, *this, ports.loop,
                                   ports.process, ports.random, ports.files, forms}),
      tags_(ports.files),
      tag_windows(id3tag::TagWindowsContext{
          tags_,
          id3tag::SelectedSong{[this] { return player.EntryPath(player.List4.Text()); },
                               [this] { return player::StripMp3(player.List4.Text()); }},
          ports.loop, replies_, ports.ui, forms}),
      interpreter(chat::InterpreterContext{chat_->Room(), operations_, ports.loop, replies_,
                                           Label24, player, *this, ports.clock, ports.system,
                                           ports.process, ports.random, tag_windows, ports.files,
                                           chat::ClientControls{Label21, Label18, Label19, Timer4},
                                           chat::RoomControls{busting_, Form8}}),
      form7_(forms, [&ui = ports.ui] { return std::make_shared<CommandList>(ui); }),
      form4_(forms,
             [this] { return std::make_shared<MenuWindow>(*this, ports_, client_, replies_); }) {
  using platform::Event;
  using platform::EventArgs;
  // Each entry pairs a layout name with its control and, where it has any, its handlers; those
  // that need the button or the mode index read them from EventArgs.
  ListControls({
      {"Label14", &Label14, {{Event::kClick, [this] { Label14_Click(); }}}},
      {"Label15", &Label15, {{Event::kClick, [this] { Label15_Click(); }}}},
      {"Label16", &Label16, {{Event::kClick, [this] { Label16_Click(); }}}},
      {"Label24", &Label24},
      {"Text5", &Text5},
      {"Label21", &Label21},
      {"Label18", &Label18},
      {"Label19", &Label19},
      {"Label22", &Label22},
      {"Label23", &Label23},
      {"txtdir", &player.txtdir},
      {"File1", &player.File1},
      {"List4",
       &player.List4,
       {{Event::kDblClick, [this] { List4_DblClick(); }},
        {Event::kMouseDown, [this](const EventArgs& args) { List4_MouseDown(args.button); }}}},
      {"Label9", &Label9, {{Event::kClick, [this] { Label9_Click(); }}}},
      {"Label13", &Label13, {{Event::kClick, [this] { Label13_Click(); }}}},
      {"Label5",
       &Label5,
       {{Event::kDblClick, [this] { Label5_DblClick(); }},
        {Event::kMouseDown, [this] { Label5_MouseDown(); }}}},
      {"Text1", &player.Text1},
      {"Text3", &player.Text3},
      {"Text4", &player.Text4},
      {"Label4", &player.Label4},
      {"Label17", &player.Label17},
      {"modes",
       &player.modes,
       {{Event::kClick, [this](const EventArgs& args) { player.modes_Click(args.index); }}}},
      {"Label2", &player.Label2},
      {"Label3", &player.Label3},
  });
  // Construction already sets the unrolled size; Form_Load sets the height again after centring.
  Resize(kOuterWidth, kUnrolledHeight);
}

std::string Form1::SettingsPath() const {
  return platform::SettingsFilePath(ports_.files.Paths(), ports_.process);
}

void Form1::Form_Load() {
  const std::string settings = SettingsPath();
  aolwin::CentreForm(ports_.ui, *this);
  Resize(Width(), kUnrolledHeight);

  // Label24 decorates every reply line, so an empty stored value falls back to the default
  // decoration rather than leaving replies bare.
  Label24.SetCaption(platform::ReadIniValue(ports_.files, "Settings", "ascii", settings));
  if (Label24.Caption().empty()) Label24.SetCaption(std::string(platform::kDefaultDecoration));

  // LoadCount is kept as text, and "0" marks a first run: it triggers the note here and the cmds
  // hint further down.
  LoadCount = UpdateLoadCount(ports_.profile);
  if (LoadCount == "0") ports_.ui.ShowMessageBox(kFirstRunNote, kProgramTitle);

  // Centring and resizing come first, so the window is raised at its final place and size.
  aolwin::KeepOnTop(ports_.ui, *this);

  // Pointing the directory chooser's list loads the chooser, hidden. A stored directory that
  // cannot be read leaves the directory list where it was and the play list empty.
  const std::string directory = platform::ReadIniValue(ports_.files, "Dir", "Dir1", settings);
  platform::DirList& Dir1 = player.Form2().Dir1;
  if (Dir1.SetPath(directory)) {
    player.File1.SetPath(Dir1.Path());
    player.txtdir.SetText(Dir1.Path());
  } else {
    player.File1.SetPath(directory);
    player.txtdir.SetText(directory);
  }
  // The handle is read before the play list fills and the room scan starts, but asked for only
  // afterwards.
  UserHandle = platform::ReadIniValue(ports_.files, "Handle", "handle", settings);
  player.Label17.SetCaption(platform::ReadIniValue(ports_.files, "played", "played", settings));
  player.FillPlayList();

  interpreter.Chat1.ScanOn();

  // An empty answer is still written to the settings. Only the in-memory handle then becomes
  // "n/a", so the stored value stays empty and the next load asks again.
  if (UserHandle.empty()) {
    UserHandle = ports_.ui.InputBox("Enter your handle", "Handle", "");
    platform::WriteIniValue(ports_.files, "Handle", "handle", UserHandle, settings);
  }
  if (UserHandle.empty()) UserHandle = "n/a";

  aolwin::PlaySoundFile(
      ports_.sound, ports_.files,
      ports_.files.Paths().JoinPath(ports_.process.ProgramDirectory(), "sound.wav"));
  if (LoadCount == "0") replies_.Send(kCmdsHint);
  // Announced only once the handle is settled, so the first line carries it or "n/a".
  AnnounceStatus(chat::kActiveState);
  if (ports_.process.StartedMinimised()) {
    ports_.ui.ShowFormMinimised(*this);
  } else {
    ports_.ui.ShowForm(*this);
  }
}

// Calling Form7() loads the command list window, hidden, if it is not loaded yet, so the count is
// always of a filled list.
int Form1::CommandListCount() {
  return Form7().List1.ListCount();
}

void Form1::ShowCommandList() {
  form7_.Show();
}

// Hiding keeps the window loaded, so showing it again reuses the same list.
void Form1::HideCommandList() {
  form7_.Hide();
}

void Form1::HideMainWindow() {
  ports_.ui.HideForm(*this);
}

// Showing alone would not raise it above other windows again.
void Form1::ShowMainWindowOnTop() {
  ports_.ui.ShowForm(*this);
  aolwin::KeepOnTop(ports_.ui, *this);
}

// With nothing selected there is no song to play.
void Form1::List4_DblClick() {
  if (player.List4.ListIndex() < 0) return;
  player.PlayMP3(player.List4.Text());
}

// Any press copies the handle and loads count into Text4 and Text5, where the menu's end action
// reads them. Only the right button opens the "ta" menu, and the first such press loads the menu
// window.
void Form1::List4_MouseDown(platform::MouseButton button) {
  player.Text4.SetText(UserHandle);
  Text5.SetText(LoadCount);
  if (button == platform::MouseButton::kRight) ports_.ui.PopupMenu(Form4().ta);
}

void Form1::Label13_Click() {
  ports_.ui.PopupMenu(Form4().op);
}

void Form1::Label9_Click() {
  player.OpenPlayListWindow();
}

void Form1::Label5_DblClick() {
  // Toggles the height: at 341 twips the window unrolls to 1843, and any other height rolls it up
  // to 341.
  Resize(Width(), Height() == kRolledHeight ? kUnrolledHeight : kRolledHeight);
}

// The window may have been let go partly off the screen: it slides back.
void Form1::Label5_MouseDown() {
  aolwin::DragWindow(ports_.ui, *this);
  aolwin::KeepOnScreen(ports_.ui, ports_.loop, *this);
}

void Form1::AnnounceStatus(std::string_view state_part) {
  AnnounceStatusOf(UserHandle, LoadCount, state_part);
}

// Both are taken before the first line: the handle goes into Text4, where the menu's copy
// may come from.
void Form1::AnnounceStatusOf(const std::string& handle, const std::string& loads,
                             std::string_view state_part) {
  const std::string user = handle;
  const std::string count = loads;
  replies_.Send(
      "<font color=#aabbcc face=\"arial narrow\"> je<u>l</u>t mp³·² (final)<font "
      "color=#98ccff>-<font color=#aabbcc> by:<font color=#98ccff> morl - <font "
      "color=#aabbcc>user: <font color=#98ccff>" +
      user);
  // Text4 gets the handle only after the first line is sent; the second line does not read it.
  player.Text4.SetText(user);
  // A half-second pause between the two reply lines.
  client_.WaitSeconds(0.5);
  // state_part and the played caption follow the mp3 count directly, with no separator added here.
  replies_.Send("<font color=#aabbcc face=\"arial narrow\"> loads: <font color=#98ccff>" + count +
                "  - <font color=#aabbcc>mp3s: <font color=#98ccff>" +
                std::to_string(player.File1.ListCount()) + std::string(state_part) +
                player.Label17.Caption());
}

// The inactive announcement is sent before the process ends; End does not return.
void Form1::Label14_Click() {
  AnnounceStatus(chat::kInactiveState);
  ports_.process.End();
}

// The screen name is passed as a function so it is read at each tick, not once here.
void Form1::Timer4_Timer() {
  aolwin::IdleTick(replies_, Label19, Label18, UserHandle,
                   [this] { return operations_.AimScreenName(); });
}

// The try is counted once the client was asked, as each tick of the retry timer is one.
void Form1::Timer5_Timer() {
  // A caption that does not parse counts as 0, so "" becomes "1" and "3" becomes "4".
  operations_.TryRoom(Label22.Caption());
  Label23.SetCaption(
      platform::ShortestDecimal(platform::ToDouble(Label23.Caption()).value_or(0) + 1));
}

void Form1::Timer6_Timer() {
  const chat::ClientOperations::BustLook look = operations_.LookForBustedRoom(Label22, Timer6);
  // Not found yet: both timers keep running and the count keeps rising.
  if (look == chat::ClientOperations::BustLook::kNotYet) return;
  // Any final outcome stops the retries and the watch and hides the stop-busting window.
  Timer5.SetEnabled(false);
  Timer6.SetEnabled(false);
  Form8.Hide();
  if (look == chat::ClientOperations::BustLook::kGaveUp) {
    Label23.SetCaption("0");
    return;
  }
  // The count is read into the busted line before it is reset; a give-up resets it without a line.
  replies_.Send(aolwin::BustedBody(UserHandle, operations_.RoomCaption(), Label23.Caption()));
  Label23.SetCaption("0");
}

void Form1::Label15_Click() {
  ports_.ui.MinimiseForm(*this);
}

}  // namespace jelt::app
