/*
 * Carries out one script line against a ProcessWorld. RunLine wraps the world and the file side in
 * a Context and hands the line to Carry. Carry sends window verbs to the program as text and looks
 * every other verb up in kRows, holding the program still first when the row says so. Most
 * handlers check the line's shape, then turn it into a message to the client through SendClient.
 * File verbs go to the shared file-side code, "at" schedules a later Carry on the world's clock,
 * and desktop-only lines fail with a fixed prefix.
 */
#include "world_lines.h"

#include <array>
#include <string_view>

#include "script_numbers.h"
#include "script_words.h"
#include "window_verbs.h"

namespace jelt::world_driver {

namespace {

using programs::protocol::Kind;
using scenario::Done;
using scenario::Failed;
using scenario::LineResult;
using scenario::Misshapen;
using scenario::ScriptLine;

// What the world of processes cannot do that the simulated one does.
constexpr std::string_view kSimulatedOnly = "needs the simulated desktop: ";

// Holds references only, so copies made by At still point at the same world and files, and both
// must outlive any line At schedules.
struct Context {
  ProcessWorld& world;
  scenario::FileSide& files;
};

// For example, Pipe fails with "needs the simulated desktop: Windows has no named pipes among a
// folder's files".
LineResult SimulatedOnly(std::string_view what) {
  return Failed(std::string(kSimulatedOnly) + std::string(what));
}

LineResult Start(Context& c, const ScriptLine&) {
  std::string error;
  return c.world.StartProgram(error) ? Done() : Failed(error);
}

LineResult Wait(Context& c, const ScriptLine& line) {
  // Any count of arguments other than one, or a value ParseSeconds rejects, leaves seconds empty
  // and the line misshapen.
  const std::optional<double> seconds =
      line.args.size() == 1 ? scenario::ParseSeconds(line.args[0], scenario::kLongestWaitSeconds)
                            : std::nullopt;
  if (!seconds) return Misshapen();
  std::string error;
  return c.world.Wait(*seconds, error) ? Done() : Failed(error);
}

// Declared here so that kRows can name it; its definition calls Carry, which is defined after the
// table.
LineResult At(Context& c, const ScriptLine& line);

LineResult Say(Context& c, const ScriptLine& line) {
  // Splits at the first ": ", so "say Bob: hi: there" gives the name "Bob" and the text "hi:
  // there"; the name is trimmed and the text is not.
  const std::size_t colon = line.rest.find(": ");
  if (colon == std::string::npos) return Misshapen();
  const std::string name = scenario::Trim(line.rest.substr(0, colon));
  const std::string text = line.rest.substr(colon + 2);
  // A line in the member's own name is sent as the member's message, with the text alone.
  if (name == c.world.Member()) {
    c.world.SendClient(Kind::kMemberSends, {text});
  } else {
    c.world.SendClient(Kind::kSay, {name, text});
  }
  return Done();
}

// Has no shape check, unlike Key, so an empty rest is sent as it stands.
LineResult Type(Context& c, const ScriptLine& line) {
  c.world.SendClient(Kind::kMemberTypes, {line.rest});
  return Done();
}

LineResult Key(Context& c, const ScriptLine& line) {
  if (line.rest.empty()) return Misshapen();
  c.world.SendClient(Kind::kMemberKeys, {line.rest});
  return Done();
}

LineResult People(Context& c, const ScriptLine& line) {
  c.world.SetPeople(scenario::SplitList(line.words));
  return Done();
}

LineResult Welcome(Context& c, const ScriptLine& line) {
  if (line.args.size() != 1 || (line.args[0] != "open" && line.args[0] != "close"))
    return Misshapen();
  // The argument has already been checked to be exactly "open" or "close".
  c.world.SendClient(line.args[0] == "open" ? Kind::kOpenWelcome : Kind::kCloseWelcome);
  return Done();
}

LineResult Limit(Context& c, const ScriptLine& line) {
  const std::optional<std::size_t> lines =
      line.args.size() == 1 ? scenario::ParseWhole<std::size_t>(line.args[0], 1) : std::nullopt;
  if (!lines) return Misshapen();
  c.world.SetTranscriptLimit(*lines);
  return Done();
}

LineResult Offline(Context& c, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  // Serves both the "offline" and "online" rows; the verb alone chooses the flag, true for
  // "offline".
  c.world.SetOffline(line.words, line.verb == "offline");
  return Done();
}

LineResult Upload(Context& c, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  // "done" closes the upload, and any other words name the one to open.
  if (line.words == "done") {
    c.world.SendClient(Kind::kCloseUpload);
  } else {
    c.world.SendClient(Kind::kOpenUpload, {line.words});
  }
  return Done();
}

LineResult Download(Context& c, const ScriptLine& line) {
  // "done" is checked before ReadDownload, which must yield three parts for the open message.
  if (line.words == "done") {
    c.world.SendClient(Kind::kCloseDownload);
    return Done();
  }
  const auto parts = scenario::ReadDownload(line.words);
  if (!parts) return Misshapen();
  c.world.SendClient(Kind::kOpenDownload, {(*parts)[0], (*parts)[1], (*parts)[2]});
  return Done();
}

LineResult Room(Context& c, const ScriptLine& line) {
  const std::optional<scenario::RoomPlan> plan = scenario::ReadRoomPlan(line.args);
  if (!plan) return Misshapen();
  switch (plan->kind) {
    case scenario::RoomPlan::Kind::kFull:
      // The number of tries goes to the client as decimal text.
      c.world.SendClient(Kind::kSetRoomFull, {plan->room, std::to_string(plan->tries)});
      break;
    case scenario::RoomPlan::Kind::kAnswer:
      c.world.SendClient(Kind::kSetRoomAnswer, {plan->room, plan->text});
      break;
    case scenario::RoomPlan::Kind::kCaption:
      c.world.SendClient(Kind::kSetRoomCaption, {plan->room, plan->text});
      break;
  }
  return Done();
}

LineResult BuddyList(Context& c, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  const std::string& how = line.args[0];
  if (how != "open" && how != "close" && how != "stuck") return Misshapen();
  c.world.SendClient(how == "open"    ? Kind::kOpenBuddyList
                     : how == "close" ? Kind::kCloseBuddyList
                                      : Kind::kSetBuddyListStuck);
  return Done();
}

LineResult Dialog(Context& c, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  std::string error;
  return c.world.ShowOtherDialog(line.words, error) ? Done() : Failed(error);
}

LineResult Window(Context& c, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  c.world.SendClient(Kind::kOpenWindow, {line.words});
  return Done();
}

LineResult Enter(Context& c, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  c.world.EnterRoom(line.words);
  return Done();
}

LineResult SignOn(Context& c, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  c.world.SignOn(line.words);
  return Done();
}

LineResult Aim(Context& c, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  // "off" stops AIM and cannot fail; any other words start it, and StartAim reports its own error.
  if (line.words == "off") {
    c.world.StopAim();
    return Done();
  }
  std::string error;
  return c.world.StartAim(line.words, error) ? Done() : Failed(error);
}

LineResult AimOffline(Context& c, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  c.world.SetAimRefused(line.words);
  return Done();
}

// "fault KIND ...": the client's own faults go to it; those of the desktop and of the
// program's files are the simulated desktop's alone.
LineResult Fault(Context& c, const ScriptLine& line) {
  if (line.args.empty()) return Misshapen();
  const std::string& kind = line.args[0];
  // True only for exactly two arguments with "off" second; only "backwards" uses it.
  const bool off = line.args.size() == 2 && line.args[1] == "off";
  // "slow" needs its count as a second argument, so "fault slow" alone is misshapen.
  if (kind == "slow") {
    const std::optional<int> presses =
        line.args.size() == 2 ? scenario::ParseWhole<int>(line.args[1], 0) : std::nullopt;
    if (!presses) return Misshapen();
    c.world.SetClientFault({"slow", std::to_string(*presses)});
  } else if ((kind == "refuse" || kind == "accept") && line.args.size() == 1) {
    c.world.SetClientFault({"refuse", kind == "refuse" ? "1" : "0"});
  } else if ((kind == "nolink" || kind == "link") && line.args.size() == 1) {
    c.world.SetClientFault({"nolink", kind == "nolink" ? "1" : "0"});
  } else if (kind == "torn" && line.args.size() == 1) {
    c.world.SetClientFault({"torn", "1"});
  } else if (kind == "backwards" && (line.args.size() == 1 || off)) {
    c.world.SetClientFault({"backwards", off ? "0" : "1"});
  } else if (kind == "close" && line.args.size() == 1) {
    c.world.SetClientFault({"close"});
  } else if (kind == "close" && line.args.size() == 2) {
    // With a delay, the close is scheduled through the world's clock; the lambda returns nullopt,
    // which the world takes as success.
    const std::optional<double> seconds = scenario::ParseSeconds(line.args[1]);
    if (!seconds) return Misshapen();
    ProcessWorld& world = c.world;
    world.At(*seconds, [&world]() -> std::optional<std::string> {
      world.SetClientFault({"close"});
      return std::nullopt;
    });
  } else if (kind == "memory") {
    return SimulatedOnly("Windows' own ReadProcessMemory cannot be made to fail");
  } else if (kind == "open" || kind == "write") {
    return SimulatedOnly("Windows' own files cannot be made to fail");
  } else {
    return Misshapen();
  }
  return Done();
}

LineResult Pipe(Context&, const ScriptLine&) {
  return SimulatedOnly("Windows has no named pipes among a folder's files");
}

// The lines on the program's windows and boxes go to jelt.exe.
LineResult OnProgram(Context& c, const ScriptLine& line) {
  // Rebuilds the line as the program would read it: verb "x" with rest "a b" gives "x a b", and an
  // empty rest gives "x" with no trailing space.
  const std::string text = line.verb + (line.rest.empty() ? "" : " " + line.rest);
  const std::optional<std::string> failed = c.world.ActOnProgram(text);
  return failed ? Failed(*failed) : Done();
}

// Adapts a file-side verb to a handler, holding the program before the verb changes its files.
template <LineResult (*verb)(scenario::FileSide& side, const ScriptLine& line)>
LineResult OnFiles(Context& c, const ScriptLine& line) {
  c.world.HoldProgram();
  return verb(c.files, line);
}

using Handler = LineResult (*)(Context& c, const ScriptLine& line);
struct Row {
  std::string_view verb;
  Handler handler;
  // Whether the line may come in the middle of a moment, with the program held still.
  bool holds;
};

// Searched in order by Carry; two rows share Offline, and a repeated verb would resolve to its
// last row because the search does not stop at a match.
constexpr std::array kRows = {
    Row{"start", Start, false},
    Row{"wait", Wait, false},
    Row{"at", At, true},
    Row{"say", Say, true},
    Row{"type", Type, true},
    Row{"key", Key, true},
    Row{"people", People, true},
    Row{"welcome", Welcome, true},
    Row{"limit", Limit, true},
    Row{"offline", Offline, true},
    Row{"online", Offline, true},
    Row{"upload", Upload, true},
    Row{"download", Download, true},
    Row{"room", Room, true},
    Row{"buddylist", BuddyList, true},
    Row{"dialog", Dialog, true},
    Row{"window", Window, true},
    Row{"enter", Enter, true},
    Row{"signon", SignOn, true},
    Row{"aim", Aim, true},
    Row{"aimoffline", AimOffline, true},
    Row{"fault", Fault, true},
    Row{"pipe", Pipe, true},
    Row{"ini", OnFiles<scenario::file_verbs::Ini>, true},
    Row{"mp3", OnFiles<scenario::file_verbs::Mp3>, true},
    Row{"file", OnFiles<scenario::file_verbs::File>, true},
    Row{"mkdir", OnFiles<scenario::file_verbs::MakeDirectory>, true},
    Row{"rm", OnFiles<scenario::file_verbs::Remove>, true},
    Row{"link", OnFiles<scenario::file_verbs::Link>, true},
    Row{"tag", OnFiles<scenario::file_verbs::Tag>, true},
};

std::optional<std::string> Carry(Context& c, const ScriptLine& line) {
  Handler handler = nullptr;
  bool holds = false;
  // Window verbs are checked before the table, so they take precedence, and holds stays false for
  // them.
  if (scenario::window_verbs::IsWindowVerb(line.verb)) {
    handler = OnProgram;
  } else {
    for (const Row& row : kRows) {
      if (row.verb == line.verb) {
        handler = row.handler;
        holds = row.holds;
      }
    }
  }
  if (handler == nullptr) return "unknown verb '" + line.verb + "'";
  // Holding comes before the handler, so the program is still while the line acts.
  if (holds) c.world.HoldProgram();
  const LineResult result = handler(c, line);
  switch (result.kind) {
    case LineResult::Kind::kDone:
      return std::nullopt;
    case LineResult::Kind::kMisshapen:
      return line.verb + " takes another shape of line (see jelt-sim --verbs)";
    case LineResult::Kind::kFailed:
      return result.why;
  }
  // Reached only if the kind is outside the three handled above.
  return std::nullopt;
}

// "at SECONDS LINE": the line happens that many seconds from now, during a wait.
LineResult At(Context& c, const ScriptLine& line) {
  const std::string_view rest = line.rest;
  // Skips leading blanks, takes the next word as seconds, then skips blanks again; std::min turns
  // npos into the end. For "  2.5  say Bob: hi", from is 2, to is 5, the seconds are "2.5" and
  // text starts at 7.
  const std::size_t from = std::min(rest.find_first_not_of(" \t"), rest.size());
  const std::size_t to = std::min(rest.find_first_of(" \t", from), rest.size());
  const std::optional<double> seconds = scenario::ParseSeconds(rest.substr(from, to - from));
  const std::size_t text = std::min(rest.find_first_not_of(" \t", to), rest.size());
  const ScriptLine later = scenario::SplitLine(rest.substr(text), line.number);
  // The later line may not be empty, nor wait, schedule another line or start the program.
  if (!seconds || later.verb.empty() || later.verb == "wait" || later.verb == "at" ||
      later.verb == "start") {
    return Misshapen();
  }
  // Copied because c refers to the Context local to RunLine, which is gone by the time the
  // scheduled line runs.
  Context context = c;
  c.world.At(*seconds, [context, later]() mutable { return Carry(context, later); });
  return Done();
}

}  // namespace

std::optional<std::string> RunLine(ProcessWorld& world, scenario::FileSide& files,
                                   const ScriptLine& line) {
  Context context{world, files};
  return Carry(context, line);
}

}  // namespace jelt::world_driver
