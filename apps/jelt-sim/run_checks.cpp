/*
 * Watches a world run for the explorer's invariants and gathers failures in words. The constructor
 * hooks the transcript, the media record, the client, AIM and each new program's command
 * interpreter; the runner calls BeforeLine and AfterLine around each script line and Finish at the
 * end, and the destructor clears every hook, so the stage must outlive this object. The member's
 * lines from the transcript are compared with the rows that ran, messages go through
 * MessageChecks, and the file tree is compared with a snapshot taken at the first start.
 */
#include "run_checks.h"

#include <algorithm>
#include <filesystem>

#include "chat/command_table.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "script_numbers.h"
#include "ui/visible_text.h"
#include "world/world.h"

namespace jelt::scenario {

namespace {

// What the member says to leave a search's results.
constexpr const char* kCancel = "cancel";

// The row of the main command table, 1-based; 0 for a row of another table.
int RowOf(const chat::Command& command) {
  // Told by address: a command inside the main table's storage gives its index plus one; any other
  // gives 0.
  const auto table = chat::CommandTable();
  if (&command < table.data() || &command >= table.data() + table.size()) return 0;
  return static_cast<int>(&command - table.data()) + 1;
}

std::string Pattern(int row) {
  return row == 0 ? "a row of another table"
                  : "row " + std::to_string(row) + " (" +
                        std::string(chat::CommandTable()[row - 1].pattern) + ")";
}

// A line as far as the transcript can tell it from another.
std::string Folded(const std::string& line) {
  // Each byte from 0x80 up becomes '?', so lines that differ only in such bytes fold to the same
  // entry.
  std::string folded = line;
  for (char& c : folded) {
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  }
  return folded;
}

// Whether `part` is `whole` with some of its items left out, the rest in their order.
bool Within(const std::vector<room_lines::Hit>& part, const std::vector<room_lines::Hit>& whole) {
  // Each search starts after the last match, so [3,5] is within [3,4,5] but [5,3] is not; a hit
  // matches on row and argument both.
  auto next = whole.begin();
  for (const room_lines::Hit& hit : part) {
    next = std::find(next, whole.end(), hit);
    if (next == whole.end()) return false;
    ++next;
  }
  return true;
}

std::string Listed(const std::vector<room_lines::Hit>& hits) {
  std::string listed;
  for (const room_lines::Hit& hit : hits)
    listed += (listed.empty() ? "" : ", ") + std::to_string(hit.row);
  return "[" + listed + "]";
}

}  // namespace

RunChecks::RunChecks(Stage& stage, const std::string& root, const std::set<int>& member_rows)
    : stage_(stage), root_(root), member_rows_(member_rows) {
  // Only the first hit of each sample, and only for the member's rows, goes in; MemberHit looks
  // there before the table.
  for (const room_lines::LineCase& line : room_lines::RowLines()) {
    if (member_rows_.count(line.hits.front().row) != 0) {
      member_lines_.emplace(line.text, line.hits.front());
    }
  }
  // The settings file and the profile store, relative to the root as the snapshots hold them.
  licence_.own_files = {
      FromRoot(platform::SettingsFilePath(stage_.world.disk.Paths(), stage_.world.process)),
      FromRoot(sim::ProfileStorePath(root_))};
  licence_.music_directory = "music";
  // Each hook replaces whatever was set before; the destructor sets them all back to null.
  stage_.world.client.on_transcript_line = [this](const std::string& line) {
    OnTranscriptLine(line);
  };
  stage_.world.on_media_record = [this](const std::string& event) { OnMediaEvent(event); };
  stage_.world.client.on_event = [this](const std::string& event) { messages_.Recorded(event); };
  stage_.world.aim.on_event = [this](const std::string& event) { messages_.Recorded(event); };
  // Each copy that starts gets the row hook, so the rows of a restarted copy are counted too.
  stage_.session.on_program = [this](app::Program& program) {
    program.MainWindow().interpreter.on_command =
        [this](const chat::Command& command, std::string_view arg) { OnRow(RowOf(command), arg); };
  };
}

RunChecks::~RunChecks() {
  stage_.world.client.on_transcript_line = nullptr;
  stage_.world.on_media_record = nullptr;
  stage_.world.client.on_event = nullptr;
  stage_.world.aim.on_event = nullptr;
  stage_.session.on_program = nullptr;
  if (app::Program* program = stage_.session.CurrentProgram())
    program->MainWindow().interpreter.on_command = nullptr;
}

// The world's files are the script's to make until the program starts; from then on, what
// changes is the program's doing.
void RunChecks::BeforeLine(const ScriptLine& line) {
  // How many rows had run before this line, so that AfterLine counts the rows this line caused.
  ran_before_line_ = ran_.size();
  // Only the first start takes the snapshot, so later restarts are still judged against the world
  // before the program ever ran.
  if (line.verb == "start" && !before_) before_ = TakeSnapshot(root_);
  // The tag editor's Set Tags writes the tag of the song it shows.
  if (line.verb == "click" && line.words == "Form10.Command1") licence_.tags_changed = true;
  if (line.verb == "limit" && line.args.size() == 1) {
    // "limit N" sets how many transcript lines are kept; an unreadable N keeps the old limit, and
    // the least is 1.
    limit_ = std::max<std::size_t>(
        ParseWhole<std::size_t>(line.args[0], std::size_t{1}).value_or(limit_), 1);
  }
}

void RunChecks::AfterLine(const ScriptLine& line, double began_s) {
  const double took_s = stage_.world.loop.Now() - began_s;
  const double own_s =
      line.verb == "wait" && line.args.size() == 1 ? ParseSeconds(line.args[0]).value_or(0) : 0;
  const double commands = static_cast<double>(ran_.size() - ran_before_line_);
  // The line may take its own wait plus kLongestOverrun_s once for itself and once for each row it
  // ran: "wait 5" running two rows may take 5 + 3 × kLongestOverrun_s.
  if (took_s > own_s + kLongestOverrun_s * (1 + commands)) {
    Fail("line " + std::to_string(line.number) + " took " + std::to_string(took_s) +
         " seconds of virtual time");
  }
  const std::vector<std::string> touched =
      stage_.world.other.TouchesBy(stage_.world.program_process);
  // touched_ is how many touches were already reported, so each is failed once, against the line
  // during which it appeared.
  for (std::size_t i = touched_; i < touched.size(); ++i) {
    Fail("during line " + std::to_string(line.number) +
         " the program acted on another program's window: " + ui::VisibleText(touched[i]));
  }
  touched_ = touched.size();
  const std::size_t handles = stage_.world.desktop.OpenHandleCount(stage_.world.program_process);
  // Handles must be back to zero after every line, not only at the end.
  if (handles != 0) {
    Fail("after line " + std::to_string(line.number) + " the program holds " +
         std::to_string(handles) + " process handles open");
  }
}

std::vector<std::string> RunChecks::Finish() {
  if (const std::optional<std::string> rows = RowsFailure()) Fail(*rows);
  for (const std::string& message : messages_.Failures())
    Fail(message);
  // Without a start there is no snapshot and no file check.
  if (before_) {
    for (const std::string& damage : FileDamage(*before_, TakeSnapshot(root_), licence_))
      Fail("file damaged: " + ui::VisibleText(damage));
  }
  return failures_;
}

// A line of the member's counts when a copy of the program was there to read it and the
// welcome window told it who he is.
void RunChecks::OnTranscriptLine(const std::string& line) {
  const std::string folded = Folded(line);
  // When full, a line equal to one still kept sets may_lose_lines_, and the oldest lines go to
  // leave room for one: 10 kept with a limit of 10 drops 1.
  if (transcript_.size() >= limit_) {
    may_lose_lines_ = may_lose_lines_ || std::find(transcript_.begin(), transcript_.end(),
                                                   folded) != transcript_.end();
    transcript_.erase(transcript_.begin(),
                      transcript_.begin() + static_cast<long>(transcript_.size() + 1 - limit_));
  }
  transcript_.push_back(folded);

  const std::string prefix = stage_.world.client.Member() + ":\t";
  // Only lines that begin with the member's name and a tab are his.
  if (line.rfind(prefix, 0) != 0) return;
  // Lines said with no program running, or before the welcome window, count for nothing.
  if (!stage_.session.ProgramRunning() || stage_.world.client.WelcomeWindow() == 0) return;
  const std::string text = line.substr(prefix.size());
  // A cancel is counted before the row check, as it may end a search whose own table then runs a
  // row 0.
  if (text == kCancel) ++cancels_;
  if (const std::optional<room_lines::Hit> hit = MemberHit(text)) said_.push_back(*hit);
  messages_.MemberSaid(text);
}

std::optional<room_lines::Hit> RunChecks::MemberHit(const std::string& text) const {
  // Samples first; else the first row that the lowered text passes decides, and a row that is not
  // the member's makes the line count for none, even if a later row would take it.
  const auto said = member_lines_.find(text);
  if (said != member_lines_.end()) return said->second;
  const std::string lowered = platform::LowerCase(text);
  const auto table = chat::CommandTable();
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (!chat::Passes(table[row], lowered)) continue;
    const int number = static_cast<int>(row) + 1;
    if (member_rows_.count(number) == 0) return std::nullopt;
    // The argument comes from the text as typed, not the lowered one.
    return room_lines::Hit{number, std::string(chat::ArgumentOf(table[row], text))};
  }
  return std::nullopt;
}

void RunChecks::OnRow(int row, std::string_view arg) {
  // A row of the search's own table: only the member's "cancel" may run one.
  if (row == 0 && cancels_ > 0) {
    // Each cancel pays for one run of a row 0.
    --cancels_;
    return;
  }
  // A row 0 with no cancel left lands here as well, as "a row of another table".
  if (member_rows_.count(row) == 0) {
    Fail(Pattern(row) + " ran with \"" + ui::VisibleText(std::string(arg)) +
         "\", a line that only other people say");
    return;
  }
  ran_.push_back({row, std::string(arg)});
  // A delmp3 while a song is open allows that song to be gone.
  if (row == room_lines::RowOf("delmp3") && !playing_.empty()) licence_.deletable.insert(playing_);
  if (row == room_lines::RowOf("etags") || row == room_lines::RowOf("rtags"))
    licence_.tags_changed = true;
}

void RunChecks::OnMediaEvent(const std::string& event) {
  const std::string open = "[open] ";
  // playing_ follows the last file opened and is never cleared.
  if (event.rfind(open, 0) == 0) playing_ = FromRoot(event.substr(open.size()));
}

std::optional<std::string> RunChecks::RowsFailure() const {
  if (ran_ == said_) return std::nullopt;
  // With lines possibly lost, rows that ran as an ordered subset of the lines said still pass.
  if (may_lose_lines_ && Within(ran_, said_)) return std::nullopt;
  return "the member's rows ran " + Listed(ran_) + " for his lines " + Listed(said_) +
         (may_lose_lines_ ? " (the transcript may have lost lines)" : "");
}

std::string RunChecks::FromRoot(const std::string& path) const {
  // Lexical only, so a path outside the root comes back starting with "..", and links are not
  // followed.
  const std::filesystem::path absolute = std::filesystem::absolute(path).lexically_normal();
  return absolute.lexically_relative(root_).string();
}

void RunChecks::Fail(std::string what) {
  failures_.push_back(std::move(what));
}

}  // namespace jelt::scenario
