/*
 * Carries out each verb's line against the stage: a handler checks the line's shape, answering
 * Misshapen so that the table supplies the usage, then calls into the simulated client, AIM, the
 * other program, the fault switches or the session, and answers Done. The wait, at and timed fault
 * close lines first ask stage.Later to vet a number of seconds and answer Failed with its message
 * when it refuses. At is the one handler that defers work: it parses its inner line now, checks it
 * against the verb table, and schedules it as a world event that later runs through RunLine.
 */
#include "verbs.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "file_verbs.h"
#include "screen_name.h"
#include "script_numbers.h"
#include "script_words.h"

namespace jelt::scenario::verbs {

LineResult Start(Stage& stage, const ScriptLine&) {
  stage.session.StartProgram();
  return Done();
}

LineResult Wait(Stage& stage, const ScriptLine& line) {
  // Exactly one argument, parsed with kLongestWaitSeconds as its cap; anything else is misshapen.
  const std::optional<double> seconds =
      line.args.size() == 1 ? ParseSeconds(line.args[0], kLongestWaitSeconds) : std::nullopt;
  if (!seconds) return Misshapen();
  std::string error;
  // Later vets the duration before any time passes, so a refused wait leaves the clock where it
  // was; only its verdict is used here.
  if (!stage.Later(*seconds, error)) return Failed(error);
  stage.session.Wait(*seconds);
  return Done();
}

// "at SECONDS LINE": the line happens that many seconds from now, as an event of the world,
// so it can come while the program is inside a wait. What it makes of itself is known only
// then, and is reported under its own number.
LineResult At(Stage& stage, const ScriptLine& line) {
  const std::string_view rest = line.rest;
  // Each min clamps npos to the end, so a blank rest yields an empty SECONDS token and an empty
  // inner verb. For the rest `1 say JoeBloggs: p 1`, from is 0 and to is 1, the token is 1, and
  // the inner line starts at 2.
  const std::size_t from = std::min(rest.find_first_not_of(" \t"), rest.size());
  const std::size_t to = std::min(rest.find_first_of(" \t", from), rest.size());
  const std::optional<double> seconds = ParseSeconds(rest.substr(from, to - from));
  const std::size_t text = std::min(rest.find_first_not_of(" \t", to), rest.size());
  // The inner line keeps the at line's number, so a failure later on is reported under that
  // number.
  const ScriptLine later = SplitLine(rest.substr(text), line.number);
  const Verb* verb = FindVerb(later);
  // An inner verb that no row names passes this check; it is reported as unknown only when it
  // runs.
  if (!seconds || later.verb.empty() || (verb != nullptr && !verb->may_follow_at)) {
    return Misshapen();
  }
  std::string error;
  const std::optional<double> when = stage.Later(*seconds, error);
  if (!when) return Failed(error);
  // The event captures the stage by reference and a copy of the parsed line, so the stage must
  // outlive the loop's pending events; errors go through FailLater, since by then this handler has
  // already returned.
  stage.world.loop.ScheduleWorld(*when, [&stage, later] {
    if (const std::optional<std::string> failed = RunLine(stage, later))
      stage.FailLater(later.number, *failed);
  });
  return Done();
}

// The member's own lines go through the client, as if he typed and sent them.
LineResult Say(Stage& stage, const ScriptLine& line) {
  // Splits at the first colon and space, so TEXT keeps any later ones: `JoeBloggs: p 1: x` gives
  // the name JoeBloggs and the text `p 1: x`; the name is trimmed, the text is not.
  const std::size_t colon = line.rest.find(": ");
  if (colon == std::string::npos) return Misshapen();
  const std::string name = Trim(line.rest.substr(0, colon));
  const std::string text = line.rest.substr(colon + 2);
  sim::AolClient& client = stage.world.client;
  if (name == client.Member()) {
    client.MemberSends(text);
  } else {
    client.Say(name, text);
  }
  return Done();
}

LineResult Type(Stage& stage, const ScriptLine& line) {
  stage.world.client.MemberTypes(line.rest);
  return Done();
}

LineResult Key(Stage& stage, const ScriptLine& line) {
  // Unlike Type, which passes on any rest, an empty one too, Key needs characters to press.
  if (line.rest.empty()) return Misshapen();
  stage.world.client.MemberKeys(line.rest);
  return Done();
}

LineResult People(Stage& stage, const ScriptLine& line) {
  stage.world.client.SetPeople(SplitList(line.words));
  return Done();
}

LineResult Welcome(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  // FindVerb routes here only through the welcome open and welcome close rows, so with one
  // argument anything other than open means close.
  if (line.args[0] == "open") {
    stage.world.client.OpenWelcome();
  } else {
    stage.world.client.CloseWelcome();
  }
  return Done();
}

LineResult Limit(Stage& stage, const ScriptLine& line) {
  const std::optional<std::size_t> lines =
      line.args.size() == 1 ? ParseWhole<std::size_t>(line.args[0], 1) : std::nullopt;
  if (!lines) return Misshapen();
  stage.world.client.SetTranscriptLimit(*lines);
  return Done();
}

LineResult Offline(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  stage.world.client.SetOffline(line.words, true);
  return Done();
}

LineResult Online(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  stage.world.client.SetOffline(line.words, false);
  return Done();
}

LineResult Upload(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  // done is checked first, so a status text of exactly done closes the window rather than showing
  // it.
  if (line.words == "done") {
    stage.world.client.CloseUpload();
  } else {
    stage.world.client.OpenUpload(line.words);
  }
  return Done();
}

// "download FILE | CAPTION | TIMELEFT", each part without the spaces around it.
LineResult Download(Stage& stage, const ScriptLine& line) {
  if (line.words == "done") {
    stage.world.client.CloseDownload();
    return Done();
  }
  const auto parts = ReadDownload(line.words);
  if (!parts) return Misshapen();
  stage.world.client.OpenDownload((*parts)[0], (*parts)[1], (*parts)[2]);
  return Done();
}

LineResult Room(Stage& stage, const ScriptLine& line) {
  const std::optional<RoomPlan> plan = ReadRoomPlan(line.args);
  if (!plan) return Misshapen();
  switch (plan->kind) {
    case RoomPlan::Kind::kFull:
      stage.world.client.SetRoomFull(plan->room, plan->tries);
      break;
    case RoomPlan::Kind::kAnswer:
      stage.world.client.SetRoomAnswer(plan->room, plan->text);
      break;
    case RoomPlan::Kind::kCaption:
      stage.world.client.SetRoomCaption(plan->room, plan->text);
      break;
  }
  return Done();
}

LineResult BuddyList(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  if (line.args[0] == "open") {
    stage.world.client.OpenBuddyList();
  } else if (line.args[0] == "close") {
    stage.world.client.CloseBuddyList();
  } else {
    // Only the stuck row reaches this branch, since the family match fixed args[0] to open, close
    // or stuck.
    stage.world.client.SetBuddyListStuck();
  }
  return Done();
}

LineResult Dialog(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  stage.world.other.ShowDialog(line.words);
  return Done();
}

LineResult Window(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  stage.world.client.OpenWindow(line.words);
  return Done();
}

LineResult Enter(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  stage.world.client.EnterRoom(line.words);
  return Done();
}

LineResult SignOn(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  // An empty name is misshapen and gets the usage; a name that FitsScreenName rejects fails
  // instead, with kScreenNameRule in the message.
  if (!FitsScreenName(line.words)) return Failed("signon takes " + std::string(kScreenNameRule));
  stage.world.client.SignOn(line.words);
  return Done();
}

LineResult Aim(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  if (line.words == "off") {
    stage.world.aim.Stop();
  } else {
    stage.world.aim.Start(line.words);
  }
  return Done();
}

LineResult AimOffline(Stage& stage, const ScriptLine& line) {
  if (line.words.empty()) return Misshapen();
  stage.world.aim.SetRefused(line.words, true);
  return Done();
}

LineResult FaultSlow(Stage& stage, const ScriptLine& line) {
  // args[0] is the family word slow, so `fault slow 3` has two arguments and the count is args[1].
  const std::optional<int> presses =
      line.args.size() == 2 ? ParseWhole<int>(line.args[1], 0) : std::nullopt;
  if (!presses) return Misshapen();
  stage.world.faults.IgnoreEnterPresses(*presses);
  return Done();
}

LineResult FaultRefuse(Stage& stage, const ScriptLine& line) {
  // A single argument means the family word alone, so any extra word is misshapen.
  if (line.args.size() != 1) return Misshapen();
  stage.world.faults.RefuseLines(true);
  return Done();
}

LineResult FaultAccept(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  stage.world.faults.RefuseLines(false);
  return Done();
}

LineResult FaultClose(Stage& stage, const ScriptLine& line) {
  // A bare `fault close` closes the client at once; with SECONDS, the close is set for the virtual
  // time that Later returns.
  if (line.args.size() == 1) {
    stage.world.faults.CloseClient();
    return Done();
  }
  const std::optional<double> seconds =
      line.args.size() == 2 ? ParseSeconds(line.args[1]) : std::nullopt;
  if (!seconds) return Misshapen();
  std::string error;
  const std::optional<double> when = stage.Later(*seconds, error);
  if (!when) return Failed(error);
  stage.world.faults.CloseClientAt(*when);
  return Done();
}

LineResult FaultOpen(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 2) return Misshapen();
  stage.world.faults.FailFileOpens(line.args[1], true);
  return Done();
}

LineResult FaultWrite(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 2) return Misshapen();
  stage.world.faults.FailFileWrites(line.args[1], true);
  return Done();
}

LineResult FaultNoLink(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  stage.world.faults.IgnoreLinks(true);
  return Done();
}

LineResult FaultLink(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  stage.world.faults.IgnoreLinks(false);
  return Done();
}

// The program reads the client's memory (the people list's items); those reads fail.
LineResult FaultMemory(Stage& stage, const ScriptLine& line) {
  // off counts only as the second word: `fault memory` turns failing reads on, `fault memory off`
  // turns them off, and `fault memory on` is misshapen. The client's process id is read when the
  // line runs.
  const bool off = line.args.size() == 2 && line.args[1] == "off";
  if (line.args.size() != 1 && !off) return Misshapen();
  stage.world.faults.FailMemoryReads(stage.world.client.ProcessId(), !off);
  return Done();
}

LineResult FaultTorn(Stage& stage, const ScriptLine& line) {
  if (line.args.size() != 1) return Misshapen();
  stage.world.faults.TearTranscriptReads(1);
  return Done();
}

LineResult FaultBackwards(Stage& stage, const ScriptLine& line) {
  const bool off = line.args.size() == 2 && line.args[1] == "off";
  if (line.args.size() != 1 && !off) return Misshapen();
  stage.world.faults.GiveStartsBackwards(!off);
  return Done();
}

// A named pipe that nobody writes into: whoever opens it to read waits for ever.
LineResult Pipe(Stage&, const ScriptLine& line) {
  // Parent directories are made first; the lambda reports failure when that errors, or when mkfifo
  // fails, as it does when something already exists at the path.
  return file_verbs::ChangeAt(line, "make a pipe at", [](const std::filesystem::path& path) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    return !error && ::mkfifo(path.c_str(), 0644) == 0;
  });
}

}  // namespace jelt::scenario::verbs
