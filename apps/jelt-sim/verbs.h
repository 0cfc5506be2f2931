// What each verb of a world script does, one function a verb (see verb_table.h for their
// forms). Each acts on the stage and answers with what it made of its line. The verbs that
// act on the program's windows and boxes are window_verbs.h's, those on files
// file_verbs.h's.
#pragma once

#include "script_line.h"
#include "stage.h"
#include "verb_table.h"

namespace jelt::scenario::verbs {

// The program and the time.
LineResult Start(Stage& stage, const ScriptLine& line);
LineResult Wait(Stage& stage, const ScriptLine& line);
LineResult At(Stage& stage, const ScriptLine& line);

// The room and the client.
LineResult Say(Stage& stage, const ScriptLine& line);
LineResult Type(Stage& stage, const ScriptLine& line);
LineResult Key(Stage& stage, const ScriptLine& line);
LineResult People(Stage& stage, const ScriptLine& line);
LineResult Welcome(Stage& stage, const ScriptLine& line);
LineResult Limit(Stage& stage, const ScriptLine& line);
LineResult Offline(Stage& stage, const ScriptLine& line);
LineResult Online(Stage& stage, const ScriptLine& line);
LineResult Upload(Stage& stage, const ScriptLine& line);
LineResult Download(Stage& stage, const ScriptLine& line);
LineResult Room(Stage& stage, const ScriptLine& line);
LineResult BuddyList(Stage& stage, const ScriptLine& line);
LineResult Dialog(Stage& stage, const ScriptLine& line);
LineResult Window(Stage& stage, const ScriptLine& line);
LineResult Enter(Stage& stage, const ScriptLine& line);
LineResult SignOn(Stage& stage, const ScriptLine& line);
LineResult Aim(Stage& stage, const ScriptLine& line);
LineResult AimOffline(Stage& stage, const ScriptLine& line);

// Faults.
LineResult FaultSlow(Stage& stage, const ScriptLine& line);
LineResult FaultRefuse(Stage& stage, const ScriptLine& line);
LineResult FaultAccept(Stage& stage, const ScriptLine& line);
LineResult FaultClose(Stage& stage, const ScriptLine& line);
LineResult FaultOpen(Stage& stage, const ScriptLine& line);
LineResult FaultWrite(Stage& stage, const ScriptLine& line);
LineResult FaultMemory(Stage& stage, const ScriptLine& line);
LineResult FaultTorn(Stage& stage, const ScriptLine& line);
LineResult FaultBackwards(Stage& stage, const ScriptLine& line);
LineResult FaultNoLink(Stage& stage, const ScriptLine& line);
LineResult FaultLink(Stage& stage, const ScriptLine& line);

// Files, besides file_verbs.h's.
LineResult Pipe(Stage& stage, const ScriptLine& line);

}  // namespace jelt::scenario::verbs
