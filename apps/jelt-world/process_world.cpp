/*
 * Drives the client, AIM, the other program and jelt.exe as processes of their own, turning what
 * each tells through its on_told callback into printed lines; Print always writes a pending file
 * record first, so the record of a run of writes lands just before the next line. The client's
 * room, people, offline names, lasting faults and transcript limit are kept here so that
 * StartClient can replay them into a fresh client. The program's window thread is suspended
 * between waits and resumed while a line asks it something or a wait runs. Time is the system
 * clock measured from origin_, and script_s_ is the script's own time, which only Wait advances.
 */
#include "process_world.h"

#include <algorithm>
#include <utility>

#include "event_text.h"
#include "platform/text.h"
#include "ui/visible_text.h"

namespace jelt::world_driver {

namespace {

using programs::protocol::Kind;
using programs::protocol::Message;

// The system's time in 100-nanosecond steps, the same in every process.
std::uint64_t SystemTimeNow() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  // The high word shifted up 32 bits and joined with the low word gives one 64-bit count of
  // 100-nanosecond ticks; Elapsed divides differences of it by 1e7 to get seconds.
  return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// The media engine's records without a path, whose texts come as the program has them.
bool IsMediaRecord(std::string_view event) {
  // The kinds that carry an argument end in a space, so a match covers the tag and its separator.
  for (std::string_view kind :
       {"[stop]", "[pause]", "[play]", "[seek] ", "[volume] ", "[mute] ", "[repeat] "}) {
    if (StartsWith(event, kind)) return true;
  }
  return false;
}

// Windows compares a path's letters without case.
bool SameLetters(std::string_view a, std::string_view b) {
  // Lengths are compared first, so paths of different lengths are never lowercased.
  return a.size() == b.size() && platform::LowerCase(a) == platform::LowerCase(b);
}

}  // namespace

ProcessWorld::ProcessWorld(const ProcessWorldOptions& options, std::ostream& out)
    : options_(options), out_(out), member_(options.member), room_(options.room) {
  client_.on_told = [this](HWND, const Message& message) { HeardClient(message); };
  aim_.on_told = [this](HWND, const Message& message) {
    // Only AIM's events are printed, taken from their first field and converted from CP-1252; its
    // other messages are dropped.
    if (message.kind == Kind::kEvent)
      Print(ui::VisibleText(platform::Cp1252ToUtf8(message.fields.front())));
  };
  // The other program's messages are ignored.
  other_.on_told = [](HWND, const Message&) {};
  program_.on_told = [this](HWND, const Message& message) { HeardProgram(message); };
}

ProcessWorld::~ProcessWorld() {
  // Ending the program here also ends a copy started in its place and releases a held thread, so a
  // jelt.exe copy is not left suspended after the run.
  EndProgram();
}

bool ProcessWorld::Begin(std::string& error) {
  StartClient();
  if (client_.Control() == nullptr) {
    error = "jelt-client.exe did not start";
    return false;
  }
  // Set only after the client started, so the script's second zero is the moment it is in the
  // room.
  origin_ = SystemTimeNow();
  return true;
}

double ProcessWorld::Elapsed() const {
  return static_cast<double>(SystemTimeNow() - origin_) / 1e7;
}

// --- The client.

void ProcessWorld::StartClient() {
  // A failed launch sends nothing, and Begin then finds no control window; otherwise the kept
  // state is replayed so that a restarted client comes back as the old one stood.
  if (!client_.Launch(client_.WorldArgument() + " " + platform::Utf8ToCp1252(member_))) return;
  SendClient(Kind::kSetTranscriptLimit, {std::to_string(transcript_limit_)});
  for (const std::string& name : offline_)
    SendClient(Kind::kSetOffline, {name, "1"});
  for (const auto& [name, fault] : lasting_faults_)
    SendClient(Kind::kSetFault, fault);
  OpenRoom(room_, people_);
}

bool ProcessWorld::SendClient(Kind kind, const std::vector<std::string>& fields) {
  Message message{kind, {}};
  for (const std::string& field : fields)
    message.fields.push_back(platform::Utf8ToCp1252(field));
  // Without a control window nothing is sent and the answer is false.
  return client_.Control() != nullptr && client_.Send(message);
}

void ProcessWorld::HeardClient(const Message& message) {
  // A message with no fields is treated as empty text.
  const std::string text =
      platform::Cp1252ToUtf8(message.fields.empty() ? "" : message.fields.front());
  if (message.kind == Kind::kTranscriptLine) Print(ui::VisibleText(text));
  if (message.kind == Kind::kEvent) Print(scenario::VisibleLines(text));
}

void ProcessWorld::OpenRoom(const std::string& room, const std::vector<std::string>& people) {
  room_ = room;
  SendClient(Kind::kOpenRoom, {room_});
  SetPeople(people);
}

void ProcessWorld::SetPeople(const std::vector<std::string>& people) {
  people_ = people;
  SendClient(Kind::kSetPeople, people);
}

void ProcessWorld::SetOffline(const std::string& name, bool offline) {
  // Names are kept and sent lowercased, so "Bob" and "bob" are one entry.
  const std::string key = platform::LowerCase(name);
  if (offline) {
    offline_.insert(key);
  } else {
    offline_.erase(key);
  }
  SendClient(Kind::kSetOffline, {key, offline ? "1" : "0"});
}

void ProcessWorld::SetTranscriptLimit(std::size_t lines) {
  // A limit of zero becomes one: SetTranscriptLimit(0) sends "1".
  transcript_limit_ = std::max<std::size_t>(lines, 1);
  SendClient(Kind::kSetTranscriptLimit, {std::to_string(transcript_limit_)});
}

void ProcessWorld::SetClientFault(const std::vector<std::string>& fault) {
  const std::string& name = fault.front();
  // Only these three faults are kept for a restart, one per name, the latest replacing the
  // earlier; any other fault reaches only the running client.
  if (name == "refuse" || name == "nolink" || name == "backwards") lasting_faults_[name] = fault;
  SendClient(Kind::kSetFault, fault);
}

void ProcessWorld::SignOn(const std::string& member) {
  member_ = member;
  // A client whose window still exists signs on in place and reopens the room; otherwise a new
  // client is launched with the new member's name, and StartClient replays the kept state.
  if (client_.Control() != nullptr && IsWindow(client_.Control())) {
    SendClient(Kind::kSignOn, {member_});
    OpenRoom(room_, people_);
  } else {
    StartClient();
  }
}

// --- AIM and the other program.

bool ProcessWorld::StartAim(const std::string& screen_name, std::string& error) {
  if (!aim_.Launch(aim_.WorldArgument() + " " + platform::Utf8ToCp1252(screen_name))) {
    error = "jelt-aim.exe did not start";
    return false;
  }
  // Names replayed here are the lowercased ones stored by SetAimRefused, which sends the name as
  // given to a running AIM.
  for (const std::string& name : aim_refused_)
    aim_.Send({Kind::kAimSetRefused, {platform::Utf8ToCp1252(name), "1"}});
  return true;
}

void ProcessWorld::StopAim() {
  aim_.End();
}

void ProcessWorld::SetAimRefused(const std::string& name) {
  aim_refused_.insert(platform::LowerCase(name));
  // With no AIM running the name is only remembered, for the next StartAim.
  if (aim_.Control() != nullptr)
    aim_.Send({Kind::kAimSetRefused, {platform::Utf8ToCp1252(name), "1"}});
}

bool ProcessWorld::ShowOtherDialog(const std::string& caption, std::string& error) {
  // The other program is started on its first dialog and reused after.
  if (other_.Control() == nullptr && !other_.Start("other")) {
    error = "jelt-other.exe did not start";
    return false;
  }
  other_.Send({Kind::kOtherShowDialog, {platform::Utf8ToCp1252(caption)}});
  return true;
}

// --- The program.

bool ProcessWorld::StartProgram(std::string& error) {
  // Any running copy is ended first, so its thread and windows are not mistaken for the new one's.
  EndProgram();
  // The program lives in its directory, as it is installed: its settings file and its
  // sounds are beside it.
  const std::string exe = options_.home + "\\jelt.exe";
  // The copy overwrites one left by an earlier start.
  if (!CopyFileA(programs::ExeBeside("jelt.exe").c_str(), exe.c_str(), FALSE)) {
    error = "cannot copy jelt.exe into " + options_.home;
    return false;
  }
  // Reset before the launch so that PumpUntil waits for this copy's kReady, not an earlier one's;
  // the limit passed to it is 60.
  program_ready_ = false;
  const std::string arguments = "--world " + program_.WorldArgument() + " --seed " +
                                std::to_string(options_.seed) + " --screen " + options_.screen +
                                " --clock " + options_.clock + " --uptime " + options_.uptime;
  if (!program_.Launch(arguments, exe, options_.home) ||
      !programs::PumpUntil([this] { return program_ready_; }, 60)) {
    error = "jelt.exe did not start";
    return false;
  }
  // On the simulated desktop a start takes no time: the script's time resumes where it
  // stood, and the program's clock with it.
  origin_ = SystemTimeNow() - static_cast<std::uint64_t>(script_s_ * 1e7);
  program_.Send({Kind::kProgramClock, {std::to_string(origin_)}});
  return true;
}

void ProcessWorld::HeardProgram(const Message& message) {
  switch (message.kind) {
    case Kind::kStarted:
      ProgramStarted(message);
      break;
    case Kind::kReady:
      program_ready_ = true;
      break;
    case Kind::kEvent: {
      const std::string& event = message.fields.front();
      // The offsets 8, 10 and 7 are the lengths of "[sound] ", "[written] " and "[wipe] ".
      if (StartsWith(event, "[sound] ")) {
        Print("[sound] " + ShownPath(event.substr(8)));
      } else if (StartsWith(event, "[written] ")) {
        const std::string path = event.substr(10);
        // Repeated writes of one file, its letters compared without case, fold into one record; a
        // write to another file prints the pending record before remembering the new path.
        if (written_ && SameLetters(*written_, path)) break;
        PrintFileRecord();
        written_ = path;
      } else if (StartsWith(event, "[wipe] ")) {
        Print("[wipe] " + ShownPath(event.substr(7)));
      } else if (StartsWith(event, "[open] ") || StartsWith(event, "[end] ")) {
        // The first space ends the tag, which is kept with its space while the rest is shown as a
        // path.
        const std::size_t space = event.find(' ');
        Print(event.substr(0, space + 1) + ShownPath(event.substr(space + 1)));
      } else if (IsMediaRecord(event)) {
        Print(ui::VisibleText(event));
      } else {
        // The view's events come with their texts made visible already.
        Print(ShownEvent(event));
      }
      break;
    }
    default:
      break;
  }
}

// A copy of the program has started, the first or one that another started in its place: its
// thread is the one to hold, and what the world queued for its boxes is handed over.
void ProcessWorld::ProgramStarted(const Message& message) {
  // The earlier copy's thread handle is closed, and held_ cleared because the new copy's thread
  // has not been suspended.
  if (program_thread_ != nullptr) CloseHandle(program_thread_);
  program_thread_ = nullptr;
  held_ = false;
  if (!message.fields.empty()) {
    const auto thread = programs::protocol::ParseNumber(message.fields.front());
    // OpenThread takes a DWORD, so larger numbers are refused; a failed open leaves the handle
    // null, and HoldProgram then does nothing.
    if (thread && *thread <= MAXDWORD)
      program_thread_ = OpenThread(THREAD_SUSPEND_RESUME, FALSE, static_cast<DWORD>(*thread));
  }
  // The new copy gets the same origin, so its clock continues the script's.
  program_.Send({Kind::kProgramClock, {std::to_string(origin_)}});
  // Lines queued before the program started are handed over in the order they came; their answers
  // are not looked at.
  while (!queued_for_program_.empty()) {
    const std::string line = std::move(queued_for_program_.front());
    queued_for_program_.pop_front();
    program_.Ask({Kind::kProgramAct, {line}});
  }
}

std::optional<std::string> ProcessWorld::ActOnProgram(const std::string& line) {
  const HWND control = program_.Control();
  // With no program window the line is queued and reported as carried out.
  if (control == nullptr || !IsWindow(control)) {
    queued_for_program_.push_back(line);
    return std::nullopt;
  }
  // The thread is released while asked so the program can answer, then held again.
  LetProgramGo();
  const std::vector<std::string> answer = program_.Ask({Kind::kProgramAct, {line}});
  HoldProgram();
  if (answer.empty()) return std::nullopt;
  return answer.front();
}

void ProcessWorld::HoldProgram() {
  // SuspendThread counts suspensions, so a second hold would need two resumes; held_ keeps it to
  // one, and a wait keeps the program running.
  if (held_ || waiting_ || program_thread_ == nullptr) return;
  // A failed suspend returns -1 and leaves held_ false.
  held_ = SuspendThread(program_thread_) != static_cast<DWORD>(-1);
}

void ProcessWorld::LetProgramGo() {
  if (!held_) return;
  ResumeThread(program_thread_);
  held_ = false;
}

// The copy that runs is ended, whichever process it is.
void ProcessWorld::EndProgram() {
  LetProgramGo();
  const HWND control = program_.Control();
  // A control window in a process other than the one launched belongs to a copy started in its
  // place; that process is terminated and waited on for up to 5000 milliseconds.
  if (control != nullptr && programs::ProcessOf(control) != program_.ProcessId()) {
    if (HANDLE copy =
            OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, programs::ProcessOf(control))) {
      TerminateProcess(copy, 0);
      WaitForSingleObject(copy, 5000);
      CloseHandle(copy);
    }
  }
  program_.End();
  if (program_thread_ != nullptr) CloseHandle(program_thread_);
  program_thread_ = nullptr;
}

// --- Time.

void ProcessWorld::At(double seconds, LaterLine line) {
  // The due time is in script seconds; order breaks ties so lines due at one moment run in the
  // order At was called.
  later_.push_back({script_s_ + seconds, next_order_++, std::move(line)});
}

bool ProcessWorld::Wait(double seconds, std::string& error) {
  LetProgramGo();
  waiting_ = true;
  const double end = script_s_ + seconds;
  // script_s_ moves to the end first, so At called by a line during this wait counts from the
  // wait's end, and the next wait ends relative to it however long the lines took.
  script_s_ = end;
  for (;;) {
    const auto next =
        std::min_element(later_.begin(), later_.end(), [](const Due& a, const Due& b) {
          // Earliest due first, ties by order.
          return a.at_s < b.at_s || (a.at_s == b.at_s && a.order < b.order);
        });
    const double until = next != later_.end() ? std::min(next->at_s, end) : end;
    // Messages are pumped until the due moment on the real clock; if lines ran late, max makes
    // this 0 and nothing is waited. Wait(2) at script second 3 pumps until Elapsed reaches 5.
    programs::PumpUntil([] { return false; }, std::max(0.0, until - Elapsed()));
    // A line due exactly at the end still runs; one due later stays for a later wait.
    if (next == later_.end() || next->at_s > end) break;
    // The line is moved out and erased before it runs, because it may call At, whose push_back
    // would invalidate next.
    const LaterLine line = std::move(next->line);
    later_.erase(next);
    if (const std::optional<std::string> failed = line()) {
      error = *failed;
      waiting_ = false;
      return false;
    }
  }
  waiting_ = false;
  return true;
}

// --- What is printed.

void ProcessWorld::Print(const std::string& line) {
  PrintFileRecord();
  out_ << line << '\n' << std::flush;
}

void ProcessWorld::PrintFileRecord() {
  if (!written_) return;
  // Cleared before printing, so each record is printed once.
  const std::string path = *std::exchange(written_, std::nullopt);
  out_ << TagEvent(path) << '\n' << std::flush;
}

// Inside the program's directory a path is shown from there, with '/' between its names, as
// the script names it; and made visible.
std::string ProcessWorld::ShownPath(const std::string& path) const {
  return ShownVisiblePath(ui::VisibleText(path));
}

// The same for a path made visible already, in which each '\\' stands for one backslash.
std::string ProcessWorld::ShownVisiblePath(const std::string& visible) const {
  const std::string home = ui::VisibleText(options_.home);
  // The directory itself is shown as ".".
  if (SameLetters(visible, home)) return ".";
  std::string shown = visible;
  // One character is skipped after a '/' and two after a visible backslash: visible
  // "C:\\run\\sub\\a.txt" under home "C:\\run" becomes "sub\\a.txt".
  if (InHome(visible)) shown = visible.substr(home.size() + (visible[home.size()] == '/' ? 1 : 2));
  // Each replacement shortens the text, so searching from at + 1 resumes right after the '/' just
  // written; "sub\\a.txt" becomes "sub/a.txt".
  for (std::size_t at = shown.find("\\\\"); at != std::string::npos;
       at = shown.find("\\\\", at + 1))
    shown.replace(at, 2, "/");
  return shown;
}

// Whether a visible path lies inside the program's directory.
bool ProcessWorld::InHome(const std::string& visible) const {
  const std::string home = ui::VisibleText(options_.home);
  // A path must be longer than home, so home itself is not inside it; ShownVisiblePath handles it
  // apart.
  if (visible.size() <= home.size() || !SameLetters(visible.substr(0, home.size()), home))
    return false;
  const std::string_view after = std::string_view(visible).substr(home.size());
  // A separator must follow, so "C:\\runs" is not inside "C:\\run".
  return StartsWith(after, "/") || StartsWith(after, "\\\\");
}

// Paths in an event ("[open] PATH", or a window's lines after tabs) are shown as ShownPath
// shows them; the event's texts are visible already.
std::string ProcessWorld::ShownEvent(const std::string& event) const {
  std::string shown;
  std::size_t start = 0;
  // The event is split at each newline-and-tab; the first part is "tag text", each later part a
  // line of a window.
  for (std::size_t end = event.find("\n\t");; end = event.find("\n\t", start)) {
    const std::string part = event.substr(start, end == std::string::npos ? end : end - start);
    const std::size_t space = part.find(' ');
    // In the first part only the text after the first space is rewritten, and only when it lies
    // inside home.
    if (start == 0 && space != std::string::npos && InHome(part.substr(space + 1))) {
      shown += part.substr(0, space + 1) + ShownVisiblePath(part.substr(space + 1));
    } else if (start == 0) {
      shown += part;
    } else {
      // Later parts are rewritten when inside home or equal to it, and otherwise kept as they are.
      shown += "\n\t" + (InHome(part) || SameLetters(part, ui::VisibleText(options_.home))
                             ? ShownVisiblePath(part)
                             : part);
    }
    if (end == std::string::npos) break;
    // Skips the two characters of the separator.
    start = end + 2;
  }
  return shown;
}

// "[tag] PATH" and the fields the file's tag holds, read back from the disk.
std::string ProcessWorld::TagEvent(const std::string& path) {
  // The file is read back from disk when the record prints, so the record shows what the file then
  // holds.
  return scenario::TagEvent(disk_, path, ShownPath(path));
}

}  // namespace jelt::world_driver
