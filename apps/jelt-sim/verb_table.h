// The verbs of a world script, as one table: each row names a verb, what its line looks
// like, what it does, the error for a line of another shape, whether "at" may put it off,
// and the function that carries it out. The table drives the reading of a script's lines,
// their errors, and the verb table of the README, which must read exactly as VerbTable()
// prints it.
//
// A row may name a verb and its first word ("fault slow", "option Rand"): such rows make a
// family, and a line of the verb whose first word no row names is told what the family
// takes, from their forms ("fault takes slow K, refuse, …").
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "line_result.h"
#include "script_line.h"
#include "stage.h"

namespace jelt::scenario {

struct Verb {
  // The verb, or the verb and its first word.
  std::string_view name;
  // The line's form as the README shows it: "wait SECONDS".
  std::string_view form;
  // Whether "at" may put the line off.
  bool may_follow_at;
  LineResult (*handler)(Stage& stage, const ScriptLine& line);
  // The error for a line of another shape; empty in a family's row, for the family's own.
  std::string_view usage;
  // What the line does, as the README says it. Neighbouring rows with the same words share
  // one line of the README's table.
  std::string_view what;
};

std::span<const Verb> Verbs();

// The row that carries out the line, or null for a verb that no row names.
const Verb* FindVerb(const ScriptLine& line);

// Carries out one line of the script; nullopt when it was, and otherwise what went wrong,
// without the line's number: the verb's usage for a line of the wrong shape, "unknown verb
// 'X'" for a verb that no row names.
std::optional<std::string> RunLine(Stage& stage, const ScriptLine& line);

// The README's verb table, a line each: its head and one line per row, or per rows that
// share their words.
void PrintVerbTable(std::ostream& out);

}  // namespace jelt::scenario
