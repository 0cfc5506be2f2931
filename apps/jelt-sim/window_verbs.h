// The verbs of a world script that act where a person acts on the program: its windows and
// their controls, its popup menus, and its boxes (see verb_table.h for their forms). Each acts
// on the program's side and answers with what it made of its line.
#pragma once

#include <optional>
#include <string_view>

#include "line_result.h"
#include "program_side.h"
#include "script_line.h"

namespace jelt::scenario::window_verbs {

// The boxes and the popup menus the program puts up.
LineResult Answer(ProgramSide& program, const ScriptLine& line);
LineResult Cancel(ProgramSide& program, const ScriptLine& line);
LineResult MenuChoice(ProgramSide& program, const ScriptLine& line);

// The program's windows.
LineResult Select(ProgramSide& program, const ScriptLine& line);
LineResult Option(ProgramSide& program, const ScriptLine& line);
LineResult Click(ProgramSide& program, const ScriptLine& line);
LineResult DblClick(ProgramSide& program, const ScriptLine& line);
LineResult Press(ProgramSide& program, const ScriptLine& line);
LineResult Set(ProgramSide& program, const ScriptLine& line);
LineResult Form10(ProgramSide& program, const ScriptLine& line);
LineResult Drag(ProgramSide& program, const ScriptLine& line);
LineResult PickDrive(ProgramSide& program, const ScriptLine& line);
LineResult OpenDirectory(ProgramSide& program, const ScriptLine& line);

// Whether the verb is one of those above, and the line carried out by it; nullopt for a
// line of another verb.
bool IsWindowVerb(std::string_view verb);
std::optional<LineResult> Run(ProgramSide& program, const ScriptLine& line);

}  // namespace jelt::scenario::window_verbs
