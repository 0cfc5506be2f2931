// The world of a script run on Windows, on the real clock: the chat client, AIM, the program
// of no particular kind and jelt.exe itself, each a process of its own, started from their
// .exe files beside this one and spoken to through the protocol (programs/protocol). What
// they tell is printed as it comes, in jelt-sim's words: the room's lines, the programs'
// events, what the program showed, played and did to files, with paths relative to the
// program's directory and written with '/', as the script writes them.
//
// The script's time runs from the moment the client is in the room: a wait ends that many
// seconds after the moment the one before it ended, however long the lines between took, so
// that the script's moments stay where jelt-sim puts them; the program's clock runs from the
// same moment (jelt.exe's world_computer.h).
//
// On the simulated desktop every line of a script up to a wait happens at one moment of
// virtual time, before the program takes its next step. Here the world holds the program's
// thread still while it carries out such lines, and lets it go at a wait or when a line acts
// on the program's own windows: two lines said at once reach the program together, as they
// reach it in jelt-sim, instead of one of its reads of the room falling between them.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui_host.h"
#include "programs/windows/program_process.h"
#include "win32/win32_files.h"

namespace jelt::world_driver {

struct ProcessWorldOptions {
  // The program's directory: jelt.exe is copied into it, with its settings and sounds.
  std::string home;
  std::string member = "JoeBloggs";
  std::string room = "Lobby 12";
  std::uint64_t seed = 1;
  std::string screen = "1024x768";
  // The computer's local time when the script begins ("YYYY-MM-DD HH:MM:SS"), and its uptime.
  std::string clock = "2001-10-23 21:05:00";
  std::string uptime = "0";
};

class ProcessWorld {
 public:
  ProcessWorld(const ProcessWorldOptions& options, std::ostream& out);
  ~ProcessWorld();
  ProcessWorld(const ProcessWorld&) = delete;
  ProcessWorld& operator=(const ProcessWorld&) = delete;

  // False, with the error, when the client could not be started.
  bool Begin(std::string& error);

  const ProcessWorldOptions& Options() const { return options_; }
  win32::Win32Files& Disk() { return disk_; }

  // --- The client, as the world's AolClient drives the simulated one; texts in UTF-8.
  bool SendClient(programs::protocol::Kind kind, const std::vector<std::string>& fields = {});
  const std::string& Member() const { return member_; }
  void OpenRoom(const std::string& room, const std::vector<std::string>& people);
  void EnterRoom(const std::string& room) { OpenRoom(room, people_); }
  void SetPeople(const std::vector<std::string>& people);
  void SetOffline(const std::string& name, bool offline);
  void SetTranscriptLimit(std::size_t lines);
  // A fault of the client's; the refusals and the links it ignores last when it starts again.
  void SetClientFault(const std::vector<std::string>& fault);
  void SignOn(const std::string& member);

  // --- AIM and the other program.
  bool StartAim(const std::string& screen_name, std::string& error);
  void StopAim();
  void SetAimRefused(const std::string& name);
  bool ShowOtherDialog(const std::string& caption, std::string& error);

  // --- The program.
  // Starts jelt.exe from the program's directory; false, with the error, when it never said
  // it had run its start-up.
  bool StartProgram(std::string& error);
  // A line that acts on the program's windows or boxes; the lines that answer boxes and
  // choose from menus wait for a program that has not started yet. Nothing when it was
  // carried out, and otherwise why not.
  std::optional<std::string> ActOnProgram(const std::string& line);

  // Prints what the program last wrote into a file in place, if that is not printed yet. The
  // writes of one file in a row are told once, when the next line is printed (as jelt-sim's
  // record of the program's files tells them), with what the file then holds.
  void PrintFileRecord();

  // --- Time.
  // Lets the program run for that many seconds of the real clock, carrying out the lines put
  // off until then as they come due; false, with the error, when one of them failed.
  bool Wait(double seconds, std::string& error);
  // A line carried out that many seconds of the script's time from now, during a wait; it says
  // whether it was, and why not.
  using LaterLine = std::function<std::optional<std::string>()>;
  void At(double seconds, LaterLine line);
  // The program is held still from now until the next wait (see above); not during one.
  void HoldProgram();
  void LetProgramGo();

 private:
  void StartClient();
  void HeardClient(const programs::protocol::Message& message);
  void HeardProgram(const programs::protocol::Message& message);
  void ProgramStarted(const programs::protocol::Message& message);
  void Print(const std::string& line);
  std::string ShownPath(const std::string& path) const;
  std::string ShownVisiblePath(const std::string& visible) const;
  bool InHome(const std::string& visible) const;
  std::string ShownEvent(const std::string& event) const;
  std::string TagEvent(const std::string& path);
  void EndProgram();
  // Seconds of the system's time since the script began.
  double Elapsed() const;

  ProcessWorldOptions options_;
  std::ostream& out_;
  win32::Win32Files disk_;
  std::string member_;
  std::string room_;
  std::vector<std::string> people_;
  std::size_t transcript_limit_ = 100;
  std::set<std::string> offline_;
  std::map<std::string, std::vector<std::string>> lasting_faults_;
  std::set<std::string> aim_refused_;

  programs::ClientProcess client_;
  programs::ProgramProcess aim_{"jelt-aim.exe", "Jelt AIM Control"};
  programs::ProgramProcess other_{"jelt-other.exe", "Jelt Other Control"};
  programs::ProgramProcess program_{"jelt.exe", "Jelt Program Control"};
  bool program_ready_ = false;
  // The program's window thread, while it runs, and whether it is held.
  HANDLE program_thread_ = nullptr;
  bool held_ = false;
  // A wait lets the program run throughout, the lines that come due in it included.
  bool waiting_ = false;
  // The file the program wrote into last, not printed yet.
  std::optional<std::string> written_;
  // Lines for the program's boxes that came before it started.
  std::deque<std::string> queued_for_program_;

  struct Due {
    double at_s;
    int order;
    LaterLine line;
  };
  std::vector<Due> later_;
  int next_order_ = 0;
  // The system's time when the script began (world_computer.h), and the script's own time
  // since, in seconds, as its waits have moved it.
  std::uint64_t origin_ = 0;
  double script_s_ = 0;
};

}  // namespace jelt::world_driver
