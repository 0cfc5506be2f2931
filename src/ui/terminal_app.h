// jelt's front-end: the program on the simulated desktop, shown in the terminal. It wires
// the world to the view: the room's lines to the screen, the person's lines to the
// member's (or another person's) mouth, the program's boxes to the bottom line, and it
// runs copies of the program until one ends or the person leaves. The program's windows are
// panels above the room while they are shown: the main window, the play list window, the
// directory chooser, the tag viewer and the tag editor, in that order. The terminal is in raw
// mode and on the alternate screen for as long as this object lives, and is given back
// however it ends (a return, an exception, a signal to stop, a fault that kills it).
//
// What it shows of the member is what the client shows now: the screen name signed on (a
// world line can sign another one on), the room he is in (the program's own commands move
// him), or that he is signed off, when a line typed has nowhere to go.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ports.h"
#include "platform/files.h"
#include "platform/profile_store.h"
#include "platform/sound.h"
#include "platform/system_info.h"
#include "ui/command_list_panel.h"
#include "ui/directory_panel.h"
#include "ui/host_system_info.h"
#include "ui/mini_controls_panel.h"
#include "ui/player_panel.h"
#include "ui/playlist_panel.h"
#include "ui/session.h"
#include "ui/stderr_capture.h"
#include "ui/stop_busting_panel.h"
#include "ui/tag_editor_panel.h"
#include "ui/tag_viewer_panel.h"
#include "ui/terminal_input.h"
#include "ui/terminal_mode.h"
#include "ui/terminal_rescue.h"
#include "ui/terminal_screen.h"
#include "ui/terminal_signals.h"
#include "ui/terminal_ui.h"
#include "ui/terminal_view.h"
#include "world/world.h"

namespace jelt::ui {

// The ports a host gives beyond the world's own.
struct HostPorts {
  platform::Files& files;
  platform::ProfileStore& profile;
  platform::SystemInfo& system;
  platform::Sound& sound;
  app::MediaEngineMaker make_media_engine;
};

class TerminalApp {
 public:
  enum class Ending {
    kLeft,          // the person left: /quit, Ctrl-D, Ctrl-C or a signal to stop
    kProgramEnded,  // the program ended itself ("end", the close spots)
    kTerminalGone,  // the keyboard went away
  };

  // `people` are in the room besides the member.
  TerminalApp(sim::World& world, const HostPorts& ports, std::vector<std::string> people,
              int input_fd, int output_fd);
  TerminalApp(const TerminalApp&) = delete;
  TerminalApp& operator=(const TerminalApp&) = delete;
  ~TerminalApp();

  // For more panels, which a host adds before Run.
  TerminalView& View() { return view_; }
  Session& ProgramSession() { return session_; }
  // Carries out a line of a world script typed after "/world": nullopt when it was, and
  // otherwise what went wrong. The host sets it; without it "/world" is not available.
  std::function<std::optional<std::string>(const std::string& line)> run_world_line;

  Ending Run();

 private:
  void Wire();
  void StartInput();
  void OnLine(const std::string& line);
  // Says a line in the room as the member, or says why it cannot be said.
  void SayAsMember(const std::string& line);
  void RunWorldLine(const std::string& line);
  // The screen name and the room as the client has them now, on the prompt and the top line.
  void RefreshWho();
  void Suspend();
  TerminalSize FitToTerminal();
  void OnSignals(const std::vector<int>& signals);
  void OnSessionEvent(const std::string& event);
  void ShowHelp();
  void ShowStatus(std::string_view state);
  void ShowNotices(std::string_view text);
  [[noreturn]] void Leave(Ending ending);

  sim::World& world_;
  std::vector<std::string> people_;
  const int output_fd_;
  const int input_fd_;
  RawTerminal raw_;
  SignalPipe signals_;
  StderrCapture error_capture_;
  TerminalRescue rescue_;
  TerminalScreen screen_;
  TerminalView view_;
  TerminalUi ui_;
  HostSystemInfo system_;
  // Before the session, so that they outlast the program's last copy.
  PlayerPanel player_panel_;
  PlaylistPanel playlist_panel_;
  CommandListPanel command_list_panel_;
  MiniControlsPanel mini_controls_panel_;
  DirectoryPanel directory_panel_;
  TagViewerPanel tag_viewer_panel_;
  TagEditorPanel tag_editor_panel_;
  StopBustingPanel stop_busting_panel_;
  Session session_;
  int copies_ = 0;
  // A state of jelt's own for the top line ("starting"); "" while a copy runs.
  std::string state_;
  // Last, so that it stops first: its thread posts to the loop on this object's behalf.
  std::optional<TerminalInput> input_;
};

}  // namespace jelt::ui
