/*
 * Runs jelt on one terminal. It builds the screen, view, panels and program host around that
 * terminal, wires the world's events and the view's callbacks to handlers, and drives the program
 * until it ends or the person leaves. A reader thread only posts keys, signals and captured
 * standard error onto the world's loop, so every handler runs on the loop's thread. Leaving throws
 * LeaveRequested out of whatever handler or wait is running, and Run catches it to return the
 * ending. Each initialiser in the constructor uses ones before it.
 */
#include "ui/terminal/terminal_app.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include "aolwin/people_list.h"
#include "app/settings.h"
#include "platform/text.h"
#include "ui/terminal/header_line.h"
#include "ui/terminal/menu_cursor.h"
#include "ui/terminal/prompt_command.h"
#include "ui/terminal/status_line.h"

namespace jelt::ui {

namespace {

// Thrown from a key's handler when the person leaves. Like the program's own end, it
// unwinds whatever handler or wait the key came in, up to Run.
struct LeaveRequested {
  // The ending that Run returns once it catches this.
  TerminalApp::Ending ending;
};

// Retries a write cut short by a signal and goes on after a partial write; any other error drops
// the rest.
void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// {"Ann", "Bo"} gives "Ann, Bo"; an empty list gives "".
std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names)
    joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

}  // namespace

TerminalApp::TerminalApp(TerminalWorld& world, std::vector<std::string> people, int input_fd,
                         int output_fd)
    : world_(world),
      people_(std::move(people)),
      output_fd_(output_fd),
      input_fd_(input_fd),
      raw_(input_fd),
      signals_({SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH, SIGTSTP, SIGCONT}),
      error_capture_(output_fd),
      rescue_(output_fd, raw_.Saved(), RestoringSequence(),
              {error_capture_.SavedFd(), error_capture_.ReadFd()}),
      screen_([fd = output_fd](std::string_view bytes) { WriteAll(fd, bytes); },
              ColourDepthFromEnvironment()),
      view_(screen_, world.Member()),
      ui_(view_, world.Loop(),
          [&world](platform::EventLoop::Task task) { return world.PostOutside(std::move(task)); }),
      session_(world.MakeHost(ui_)),
      player_panel_(session_, [this](const std::string& line) { SayAsMember(line); }),
      playlist_panel_(session_),
      command_list_panel_(session_),
      mini_controls_panel_(session_),
      directory_panel_(session_),
      tag_viewer_panel_(session_),
      tag_editor_panel_(session_),
      stop_busting_panel_(session_) {
  // The world learns the starting people before any event is wired to this.
  world_.SetPeople(people_);
  Wire();
}

TerminalApp::~TerminalApp() {
  // The input reader goes first, then the world's watchers that call into this, so nothing reaches
  // the app as it is torn down.
  input_.reset();
  world_.Watch({});
  screen_.Close();
  world_.CloseHost();
}

void TerminalApp::Wire() {
  // copies_ counts restarts, so the running copy is copies_ + 1: 2 after one restart.
  view_.header_parts = [this] { return HeaderParts(session_, world_, state_, copies_ + 1); };
  world_.Watch({
      .room_line = [this](const std::string& line) { view_.ShowRoomLine(line); },
      .client_box =
          [this](const std::string& text) { ShowNotices("The client shows a box: " + text); },
      .client_event =
          [this](const std::string& event) {
            ShowNotices(event);
            RefreshWho();
          },
      .aim_event = [this](const std::string& event) { ShowNotices(event); },
      .program_event = [this](const std::string& event) { OnSessionEvent(event); },
  });
  view_.on_line = [this](const std::string& line) { OnLine(line); };
  view_.on_help = [this] { ShowHelp(); };
  view_.on_quit = [this] { Leave(Ending::kLeft); };
  view_.on_suspend = [this] { Suspend(); };
  view_.now = [this] { return world_.Loop().Now(); };
  // The panels are handed to the view in this order.
  for (TerminalPanel* panel : std::initializer_list<TerminalPanel*>{
           &player_panel_, &playlist_panel_, &directory_panel_, &tag_viewer_panel_,
           &tag_editor_panel_, &command_list_panel_, &mini_controls_panel_, &stop_busting_panel_})
    view_.AddPanel(*panel);
}

void TerminalApp::StartInput() {
  // The reader thread only posts; everything it brings is handled on the loop's thread,
  // among the other programs' events, so it goes on while the program sleeps.
  TerminalInput::Handlers handlers{
      .keys =
          [this](std::vector<Key> keys) {
            // Moved into the task, so the reader thread keeps no share of the keys it posted.
            world_.PostOutside([this, keys = std::move(keys)] { view_.HandleKeys(keys); });
          },
      .signals =
          [this](std::vector<int> signals) {
            world_.PostOutside([this, signals = std::move(signals)] { OnSignals(signals); });
          },
      .error_text =
          [this](std::string text) {
            world_.PostOutside([this, text = std::move(text)] { ShowNotices(text); });
          },
      .input_closed = [this] { world_.PostOutside([this] { Leave(Ending::kTerminalGone); }); },
  };
  input_.emplace(
      input_fd_, signals_.ReadFd(), error_capture_.ReadFd(),
      [this] { return error_capture_.Take(); }, std::move(handlers));
}

TerminalApp::Ending TerminalApp::Run() {
  view_.Open(FitToTerminal());
  ShowStatus("starting");
  ShowNotices("Type a line to say it in the room as " + world_.Member() +
              "; /as NAME: TEXT speaks as someone else; /help or F1 tells more.");
  // The reader starts once the view is open and the first notices are up, before the program
  // starts.
  StartInput();
  try {
    session_.StartProgram();
    // Each pass clears the status word and runs the world's loop inside session_.Run; it repeats
    // as long as the program runs.
    while (session_.ProgramRunning()) {
      ShowStatus("");
      session_.Run([this] { world_.Loop().RunUntil({}); });
    }
    return Ending::kProgramEnded;
  } catch (const LeaveRequested& leave) {
    // Any Leave, from a key, a signal or a closed input, ends up here.
    return leave.ending;
  }
}

void TerminalApp::Leave(Ending ending) {
  // Never returns, so nothing after a call to Leave runs.
  throw LeaveRequested{ending};
}

void TerminalApp::OnLine(const std::string& line) {
  const PromptCommand command = ParsePromptLine(line);
  // A command with a usage text is shown that text and goes no further.
  if (!command.usage.empty()) {
    ShowNotices("Usage: " + command.usage);
    return;
  }
  switch (command.kind) {
    case PromptCommand::Kind::kSay:
      SayAsMember(command.text);
      break;
    case PromptCommand::Kind::kSayAs:
      // The client writes a screen name in any case and with any spaces as the same member.
      if (aolwin::NormalizeScreenName(command.name) ==
          aolwin::NormalizeScreenName(world_.Member())) {
        SayAsMember(command.text);
      } else if (!world_.InRoom()) {
        ShowNotices("Nobody hears " + command.name + ": " + world_.WhoAndWhere() + ".");
      } else {
        world_.Say(command.name, command.text);
      }
      break;
    case PromptCommand::Kind::kPeople:
      // /people with no names only lists the ones already set.
      if (!command.people.empty()) {
        people_ = command.people;
        world_.SetPeople(people_);
      }
      ShowNotices(people_.empty()
                      ? "Nobody else is in the room."
                      : "In the room besides " + world_.Member() + ": " + JoinNames(people_));
      break;
    case PromptCommand::Kind::kPanel:
      if (!view_.FocusPanel(command.name)) ShowNotices("No panel " + command.name + " is shown.");
      break;
    case PromptCommand::Kind::kWorld:
      RunWorldLine(command.text);
      break;
    case PromptCommand::Kind::kHelp:
      ShowHelp();
      break;
    case PromptCommand::Kind::kQuit:
      // Leave throws, so this case never falls into kUnknown.
      Leave(Ending::kLeft);
    case PromptCommand::Kind::kUnknown:
      ShowNotices("jelt has no command /" + command.name + "; /help lists them.");
      break;
  }
}

void TerminalApp::SayAsMember(const std::string& line) {
  // Signed on is checked before being in a room, so a signed-off member hears only the first
  // reason.
  if (!world_.SignedOn()) {
    ShowNotices(world_.Member() + " is signed off, so the line goes nowhere; " +
                "/world signon NAME signs on again.");
  } else if (!world_.InRoom()) {
    ShowNotices(world_.Member() + " is in no room, so the line goes nowhere.");
  } else {
    world_.MemberSends(line);
  }
}

// A world line is acknowledged: what went wrong, or that it was done, with where the member
// is now when that changed.
void TerminalApp::RunWorldLine(const std::string& line) {
  if (!run_world_line) {
    ShowNotices("/world is not available here.");
    return;
  }
  // Taken before the line runs, so the notice names the new place only when it changed.
  const std::string before = world_.WhoAndWhere();
  // run_world_line gives the failure's text, or nullopt when the line was done.
  if (const std::optional<std::string> failed = run_world_line(line)) {
    ShowNotices("/world " + line + ": " + *failed);
    return;
  }
  const std::string after = world_.WhoAndWhere();
  ShowNotices("/world " + line + ": done" + (after != before ? "; " + after : "") + ".");
  // A world line can change who the member is, so the header is fetched anew.
  RefreshWho();
}

void TerminalApp::RefreshWho() {
  view_.SetMember(world_.Member());
  view_.RefreshHeader();
}

void TerminalApp::OnSignals(const std::vector<int>& signals) {
  for (const int signal : signals) {
    // After a resize or a continue, the size is read again and the view redrawn to it.
    if (signal == SIGWINCH || signal == SIGCONT) {
      // A stop from outside (SIGSTOP) leaves the screen to whatever ran meanwhile.
      view_.Resize(FitToTerminal());
    } else if (signal == SIGTSTP) {
      Suspend();
    } else {
      // SIGINT, SIGTERM, SIGHUP and SIGQUIT leave; the throw drops any signals after it in the
      // batch.
      Leave(Ending::kLeft);
    }
  }
}

// Ctrl-Z or a SIGTSTP: the terminal goes back as it was and the process stops, as any job
// does; when the shell's fg continues it, jelt takes the terminal again and draws it anew.
// The program keeps the real clock, so its timers find the time gone by when it goes on.
void TerminalApp::Suspend() {
  // The view and the terminal settings go back before the stop, so the shell gets a plain
  // terminal.
  view_.Suspend();
  raw_.Restore();
  StopProcessGroup();
  // Raw mode and the redraw come only once the process is continued.
  raw_.MakeRaw();
  view_.Resume(FitToTerminal());
}

// The terminal's size, with the panels that grow with it fitted to it.
TerminalSize TerminalApp::FitToTerminal() {
  const TerminalSize size = QueryTerminalSize(output_fd_);
  // The player panel is sized to the rows before the size goes to the view.
  player_panel_.FitToTerminal(size.rows);
  return size;
}

// The ended copy's windows went with it.
void TerminalApp::OnSessionEvent(const std::string& event) {
  // Panels are redrawn for every program event, known or not.
  view_.RefreshPanels();
  if (event == "[restart]") {
    // One more copy, which the header counts.
    ++copies_;
    ShowNotices("The program starts a new copy of itself.");
    ShowStatus("the program restarts");
  } else if (event == "[reboot]" || event == "[shutdown]") {
    ShowNotices(event == "[reboot]"
                    ? "The simulated computer restarts; this machine is untouched."
                    : "The simulated computer shuts down; this machine is untouched.");
  } else if (event == "[exit]") {
    ShowNotices("The program ended.");
    ShowStatus("the program ended");
  }
}

void TerminalApp::ShowHelp() {
  // The panels' F keys start at F2: shown panels "player" and "playlist" give " F2 player, F3
  // playlist".
  for (const std::string& line : HelpLines(world_.Member(), people_))
    view_.ShowNotice(line);
  std::string keys;
  int key = 2;
  for (const std::string& name : view_.PanelNames())
    keys += (keys.empty() ? " F" : ", F") + std::to_string(key++) + " " + name;
  view_.ShowNotice("Panels above the room:" + (keys.empty() ? " none is shown now" : keys));
  view_.ShowNotice(
      "(or /panel NAME) take the keys, listed under the panel; Esc gives them back; Ctrl-X or "
      "its [x] closes it; ? (where the panel takes no text) or F1 is this help; a letter the "
      "panel does not take goes to the prompt. A panel that a key of a panel opens takes them.");
  view_.ShowNotice("The keys of each panel, when it is shown:");
  for (const TerminalPanel* panel : view_.Panels()) {
    const std::vector<KeyHint> keys = panel->Keys();
    view_.ShowNotice("  " + panel->Name() + ": " +
                     (keys.empty() ? "none of its own" : KeyHelp(keys)));
  }
  view_.ShowNotice(
      "  In the player panel, 2 (Cont.) while no song plays starts the song after the chosen "
      "one, not the chosen one, and Cont. goes on from there.");
  view_.ShowNotice("  In a menu: " + KeyHelp(MenuKeys()));
  view_.ShowNotice("The chat commands, said in the room (Page Up reads back):");
  for (const std::string& line : ChatCommandHelpLines())
    view_.ShowNotice(line);
}

void TerminalApp::ShowStatus(std::string_view state) {
  // header_parts reads state_, so it is stored before the header is drawn again.
  state_ = state;
  view_.RefreshHeader();
}

void TerminalApp::ShowNotices(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    // A text with no further line break ends at its size. Empty lines are skipped, so "a\n\nb"
    // gives the two notices "a" and "b".
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) view_.ShowNotice(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace jelt::ui
