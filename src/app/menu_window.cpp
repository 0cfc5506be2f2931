/*
 * Builds the menu window's two popup menus as item trees whose actions capture the window and
 * reach the main window, the player, the tag windows, the client and the system ports. The menus
 * are built in the constructor once the references they use are bound, then listed as controls
 * under their names. Most message boxes go through BoxAside, which moves the main window out of
 * the way while the box is open. The tag and random actions first check for a selection or a
 * non-empty play list.
 */
#include "app/menu_window.h"

#include "aolwin/chores.h"
#include "aolwin/ghosting.h"
#include "aolwin/instant_messages.h"
#include "aolwin/system_report.h"
#include "aolwin/window_utils.h"
#include "app/form1.h"
#include "app/settings.h"
#include "chat/shell.h"
#include "platform/number.h"

namespace jelt::app {

namespace {

using platform::MenuItem;

// Shown by the "known bugz" item through BoxAside.
constexpr std::string_view kKnownBugs =
    "the biggest bug its the id3 tags there kinda of shitty... its just one thing you cant "
    "change the tags while the mp3 is playing i get it fix soon so look for updates          "
    "-morl";
// Seconds waited before the tag editor opens.
constexpr double kBeforeEditor_s = 0.3;

// A separator is an item whose caption is "-", with no action and no sub-items.
MenuItem Separator(std::string name) {
  return {.name = std::move(name), .caption = "-"};
}

// A visible item with no action that cannot be chosen.
MenuItem Disabled(std::string name, std::string caption) {
  return {.name = std::move(name), .caption = std::move(caption), .enabled = false};
}

}  // namespace

// op and ta are built last, after main_, ports_, client_ and replies_, because their actions
// capture this and use those references when chosen.
MenuWindow::MenuWindow(Form1& main, const Ports& ports, aolwin::Client& client,
                       platform::Replies& replies)
    : Form(std::string(kName)),
      main_(main),
      ports_(ports),
      client_(client),
      replies_(replies),
      op(OptionsMenu()),
      ta(MainMenu()) {
  ListControls({{"op", &op}, {"ta", &ta}});
}

MenuItem MenuWindow::OptionsMenu() {
  return {.name = "op",
          .caption = "options",
          .items = {
              {.name = "mp31",
               .caption = "mp3",
               .items = {{.name = "play",
                          .caption = "play",
                          .action =
                              [this] {
                                // The player window is shown first, then filled with the items of
                                // the hidden file list.
                                main_.player.ShowForm3();
                                main_.player.Form3().Fill(main_.player.File1.Items());
                              }}}},
              Separator("fgsdgsd"),
          }};
}

MenuItem MenuWindow::MainMenu() {
  return {
      .name = "ta",
      .caption = "ta",
      .items = {
          {.name = "tags",
           .caption = "tags",
           .items = {{.name = "vi", .caption = "view", .action = [this] { ViewTags(); }},
                     {.name = "mt", .caption = "make tags", .action = [this] { MakeTags(); }}}},
          {.name = "dir",
           .caption = "dir",
           .items =
               {{.name = "set", .caption = "set", .action = [this] { main_.player.ShowForm2(); }}}},
          {.name = "bugz", .caption = "known bugz", .action = [this] { BoxAside(kKnownBugs); }},
          Separator("kjlj"),
          Separator("klj"),
          {.name = "mp3",
           .caption = "mp3",
           .items = {Disabled("ren", "rename"),
                     {.name = "ran", .caption = "random", .action = [this] { PlayRandom(); }},
                     Disabled("stop", "stop"),
                     Disabled("next", "next"),
                     Disabled("back", "back")}},
          {.name = "she", .caption = "show con.", .action = [this] { main_.player.ShowForm5(); }},
          {.name = "cm", .caption = "cmds", .action = [this] { main_.ShowCommandList(); }},
          {.name = "xcmds", .caption = "xcmds", .action = [this] { main_.HideCommandList(); }},
          {.name = "hide", .caption = "hide", .action = [this] { main_.HideMainWindow(); }},
          Separator("fdsg"),
          Separator("dsssssssss"),
          {.name = "wind",
           .caption = "windows",
           .items =
               {{.name = "uptime",
                 .caption = "uptime",
                 .action = [this] { BoxAside(aolwin::LastBootText(ports_.system)); }},
                {.name = "res",
                 .caption = "restart",
                 .action = [this] { ports_.system.ExitWindowsEx(platform::ExitKind::kReboot); }},
                {.name = "shut",
                 .caption = "shutdown",
                 .action = [this] { ports_.system.ExitWindowsEx(platform::ExitKind::kShutdown); }},
                {.name = "info",
                 .caption = "info",
                 .action =
                     [this] {
                       // This box is shown directly, not through BoxAside, so the main window
                       // stays in place while it is open.
                       ports_.ui.ShowMessageBox(
                           "total ram: " +
                               platform::ShortestDecimal(aolwin::TotalMemoryMb(ports_.system)) +
                               " - free ram: " +
                               platform::ShortestDecimal(aolwin::FreeMemoryMb(ports_.system)),
                           kProgramTitle);
                     }}}},
          {.name = "ao",
           .caption = "aol",
           .items = {{.name = "ims",
                      .caption = "ims",
                      .items = {{.name = "no",
                                 .caption = "on",
                                 .action = [this] { aolwin::ImsOn(client_); }},
                                {.name = "foo",
                                 .caption = "off",
                                 .action = [this] { aolwin::ImsOff(client_); }}}},
                     {.name = "ghost",
                      .caption = "ghost",
                      .items = {{.name = "bcvb",
                                 .caption = "on",
                                 .action = [this] { aolwin::GhostOn(client_); }},
                                {.name = "dfgsd",
                                 .caption = "off",
                                 .action = [this] { aolwin::GhostOff(client_); }}}},
                     {.name = "upc",
                      .caption = "upchat",
                      .items = {{.name = "dsaf",
                                 .caption = "on",
                                 .action = [this] { aolwin::UpchatOn(client_, replies_); }},
                                {.name = "sdfa",
                                 .caption = "off",
                                 .action = [this] { aolwin::UpchatOff(client_); }},
                                Separator("fdgsdd"),
                                Disabled("staa", "stats")}},
                     {.name = "welcc",
                      .caption = "welcome",
                      .items = {{.name = "hidee",
                                 .caption = "hide",
                                 .action = [this] { aolwin::HideWelcomeWindow(client_); }},
                                {.name = "shows",
                                 .caption = "show",
                                 .action = [this] { aolwin::ShowWelcomeWindow(client_); }}}},
                     {.name = "so",
                      .caption = "sign off",
                      .action = [this] { aolwin::SignOff(client_); }}}},
          Separator("fghfd"),
          {.name = "can", .caption = "cancel", .action = [] {}},
          {.name = "end", .caption = "end", .action = [this] { End(); }},
          Separator("fdgsd"),
      }};
}

// The main window is hidden before the box and shown again after ShowMessageBox returns.
void MenuWindow::BoxAside(std::string_view text) {
  ports_.ui.HideForm(main_);
  ports_.ui.ShowMessageBox(text, kProgramTitle);
  ports_.ui.ShowForm(main_);
}

// An empty List4 text counts as no selection, whatever the list holds.
bool MenuWindow::NothingSelected() {
  if (!main_.player.List4.Text().empty()) return false;
  BoxAside("select a mp3 first");
  return true;
}

void MenuWindow::ViewTags() {
  if (NothingSelected()) return;
  main_.tag_windows.ShowForm9();
}

void MenuWindow::MakeTags() {
  if (NothingSelected()) return;
  // The short wait comes between the selection check and opening the editor.
  client_.WaitSeconds(kBeforeEditor_s);
  main_.tag_windows.ShowForm10();
}

// An empty play list has no song to draw.
void MenuWindow::PlayRandom() {
  player::Player& player = main_.player;
  const int count = player.List4.ListCount();
  if (count == 0) return;
  // RandomNumber's result, less one, is used as the index into the play list; with a count of 5, a
  // draw of 1 plays the entry at index 0.
  const int k = aolwin::RandomNumber(ports_.random, count) - 1;
  player.PlayMP3(player.List4.List(k));
}

// The handle and the loads count are the copies the play list took when it was pressed.
void MenuWindow::End() {
  // The process ends right after the announcement, so End never returns.
  main_.AnnounceStatusOf(main_.player.Text4.Text(), main_.Text5.Text(), chat::kInactiveState);
  ports_.process.End();
}

}  // namespace jelt::app
