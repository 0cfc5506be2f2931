// The invariants of a run, checked by watching it: the rows that the program's interpreter
// runs (its on_command trace), the lines the room's transcript receives, what the client and
// AIM record of the messages that went (message_checks.h), the files the media player opens,
// the files of the world, the process handles the program holds, what it did to another
// program's windows (nothing may be) and the virtual time each line of the script takes.
//
// The command rows are split between the member and the others: a row whose line only
// other people say must never run, and the member's rows must run once for each line of
// his that the transcript received while a copy of the program ran and the welcome window
// named him, in the order he said them. Where the transcript's one documented loss may
// have struck (a full transcript that drops its oldest lines while a new line reads like
// one it still keeps) lines may be missed, never run twice or out of order. A play command
// may open a search, whose own table takes the member's lines until he cancels it: his
// "cancel" may run a row of that table once, and nothing else may.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "file_damage.h"
#include "message_checks.h"
#include "room_lines/row_lines.h"
#include "script_line.h"
#include "stage.h"
#include "tree_snapshot.h"

namespace jelt::scenario {

class RunChecks {
 public:
  // The longest that one line of a script may run past its own time (a wait's seconds,
  // nothing for the other lines), and that much again for each command that the program
  // obeyed meanwhile: a command that sends several replies to a client that refuses them
  // waits the full bound for each.
  static constexpr double kLongestOverrun_s = 60;

  // `root` is the program directory, which holds the whole world; `member_rows` are the
  // rows (1-based, in table order) whose lines only the member says. The checks watch the
  // stage from now on, through its hooks.
  RunChecks(Stage& stage, const std::string& root, const std::set<int>& member_rows);
  RunChecks(const RunChecks&) = delete;
  RunChecks& operator=(const RunChecks&) = delete;
  // Leaves the stage's hooks empty, since the stage may outlive the checks.
  ~RunChecks();

  // Around each line of the script; `began_s` is the virtual time when it began.
  void BeforeLine(const ScriptLine& line);
  void AfterLine(const ScriptLine& line, double began_s);

  // The invariants that the run broke, in words, once its last line has run.
  std::vector<std::string> Finish();

 private:
  void OnTranscriptLine(const std::string& line);
  void OnRow(int row, std::string_view arg);
  void OnMediaEvent(const std::string& event);
  std::optional<std::string> RowsFailure() const;
  // The row a line of the member's passes, with its argument: the line's own when it is one
  // of the rows' lines, otherwise the first row of the table that the line passes.
  std::optional<room_lines::Hit> MemberHit(const std::string& text) const;
  // A path of the program as a path relative to the root, without following links.
  std::string FromRoot(const std::string& path) const;
  void Fail(std::string what);

  Stage& stage_;
  std::string root_;
  std::set<int> member_rows_;
  // The member's lines by their text, with the row each passes.
  std::unordered_map<std::string, room_lines::Hit> member_lines_;
  // The member's lines that the program had to obey, and the rows that ran, in order.
  std::vector<room_lines::Hit> said_;
  std::vector<room_lines::Hit> ran_;
  // How many rows had run when the current line began.
  std::size_t ran_before_line_ = 0;
  // How many of another program's windows the program had acted on when the line before ended:
  // none, unless an invariant broke.
  std::size_t touched_ = 0;
  // The member's "cancel" lines that the program had to obey and that no row ran yet: each
  // may run a row of a search's own table, if one was open.
  int cancels_ = 0;
  // The transcript's lines as far as they can be told apart (every byte past ASCII read
  // alike, as the client's own code page may fold them), and whether it has lost its
  // oldest line while a new one read like one it kept.
  std::vector<std::string> transcript_;
  std::size_t limit_ = 100;
  bool may_lose_lines_ = false;
  std::string playing_;
  FileLicence licence_;
  std::optional<TreeSnapshot> before_;
  std::vector<std::string> failures_;
  MessageChecks messages_;
};

}  // namespace jelt::scenario
