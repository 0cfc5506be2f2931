// The verbs of a world script that act on files: the program's settings file, songs and
// other files, directories and links, and the tags of songs (see verb_table.h for their
// forms). They reach the disk as the world's own steps do, never through the program.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "line_result.h"
#include "platform/files.h"
#include "script_line.h"

namespace jelt::scenario {

// Where the file verbs act: the disk, and the program's directory, which holds its settings
// file. Relative paths are the process's own, which the world runs in the program's
// directory.
struct FileSide {
  platform::Files& disk;
  std::string program_directory;
};

namespace file_verbs {

LineResult Ini(FileSide& side, const ScriptLine& line);
LineResult Mp3(FileSide& side, const ScriptLine& line);
LineResult File(FileSide& side, const ScriptLine& line);
LineResult MakeDirectory(FileSide& side, const ScriptLine& line);
LineResult Remove(FileSide& side, const ScriptLine& line);
LineResult Link(FileSide& side, const ScriptLine& line);
LineResult Tag(FileSide& side, const ScriptLine& line);

// A change of the file system at the path that the line's words name: `change` makes it and
// says whether it could; "cannot DOING PATH" when it could not.
LineResult ChangeAt(const ScriptLine& line, std::string_view doing,
                    const std::function<bool(const std::filesystem::path&)>& change);

}  // namespace file_verbs

}  // namespace jelt::scenario
