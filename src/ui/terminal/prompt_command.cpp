/*
 * Parses a line typed at the prompt into a PromptCommand and builds the help text. ParsePromptLine
 * takes the word between "/" and the first space as the command and hands the rest of the line to
 * the parsing for that command; a word it does not know comes back as kUnknown with the word in
 * name. HelpLines and ChatCommandHelpLines only format text.
 */
#include "ui/terminal/prompt_command.h"

#include <algorithm>

#include "app/command_list.h"

namespace jelt::ui {

namespace {

// Only spaces and tabs are trimmed; an all-blank text gives an empty view.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Pieces between commas are trimmed and blank ones dropped: "Bob, ,Joe," gives Bob and Joe, and an
// empty text gives no names, which asks who is there.
std::vector<std::string> SplitNames(std::string_view text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // Runs while start <= size so the piece after the last comma is read too; find's npos is lowered
  // to size for it.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view name = Trim(text.substr(start, comma - start));
    if (!name.empty()) names.emplace_back(name);
    start = comma + 1;
  }
  return names;
}

// "Bob:  hi" gives name Bob and text " hi"; with no colon the whole argument would be the name, so
// it returns the usage instead.
PromptCommand SayAs(std::string_view argument) {
  const std::size_t colon = argument.find(':');
  const std::string_view name = Trim(argument.substr(0, colon));
  if (colon == std::string_view::npos || name.empty()) {
    return {.kind = PromptCommand::Kind::kSayAs, .usage = "/as NAME: TEXT"};
  }
  std::string_view text = argument.substr(colon + 1);
  // One space after the colon belongs to the command; the rest of the line is said.
  if (text.starts_with(' ')) text.remove_prefix(1);
  return {
      .kind = PromptCommand::Kind::kSayAs, .name = std::string(name), .text = std::string(text)};
}

}  // namespace

PromptCommand ParsePromptLine(std::string_view line) {
  if (!line.starts_with('/')) return {.kind = PromptCommand::Kind::kSay, .text = std::string(line)};
  // "//TEXT" drops one slash, so "//x" is said as "/x".
  if (line.starts_with("//")) {
    return {.kind = PromptCommand::Kind::kSay, .text = std::string(line.substr(1))};
  }
  const std::size_t space = line.find(' ');
  // "/as Bob: hi" gives command "as" and argument "Bob: hi"; "/help" with no space gives "help"
  // and an empty argument; a lone "/" gives an empty command, which ends as kUnknown.
  const std::string_view command =
      line.substr(1, space == std::string_view::npos ? line.npos : space - 1);
  // Only the one space after the command is removed; each command trims its argument as it needs.
  const std::string_view argument = space == std::string_view::npos ? "" : line.substr(space + 1);
  using Kind = PromptCommand::Kind;
  if (command == "as") return SayAs(argument);
  // /people never yields a usage: a blank argument just gives no names.
  if (command == "people") return {.kind = Kind::kPeople, .people = SplitNames(argument)};
  if (command == "panel") {
    const std::string_view name = Trim(argument);
    if (name.empty()) return {.kind = Kind::kPanel, .usage = "/panel NAME"};
    return {.kind = Kind::kPanel, .name = std::string(name)};
  }
  if (command == "world") {
    const std::string_view script_line = Trim(argument);
    if (script_line.empty()) return {.kind = Kind::kWorld, .usage = "/world VERB ..."};
    return {.kind = Kind::kWorld, .text = std::string(script_line)};
  }
  if (command == "help") return {.kind = Kind::kHelp};
  if (command == "quit" || command == "exit") return {.kind = Kind::kQuit};
  return {.kind = Kind::kUnknown, .name = std::string(command)};
}

std::vector<std::string> HelpLines(std::string_view member,
                                   const std::vector<std::string>& people) {
  std::string here;
  for (const std::string& name : people)
    here += (here.empty() ? "" : ", ") + name;
  return {
      "Type a line and press Enter: " + std::string(member) +
          " says it in the room, and the program obeys it.",
      "/as NAME: TEXT     NAME says TEXT in the room" +
          (here.empty() ? std::string() : " (here: " + here + ")"),
      "/people NAME, ...  who else is in the room; /people alone lists them",
      "/world VERB ...    a line of a world script happens now (/world offline Bob, "
      "/world aim Joe, /world download song.mp3 | File Transfer - 42% | 3 minutes)",
      "//TEXT             say a line that begins with \"/\"",
      "/help or F1        this help",
      "/quit              leave jelt (or Ctrl-D on an empty line, or Ctrl-C)",
      "Editing: Left, Right, Home, End, Backspace, Delete, Ctrl-U, Ctrl-K, Ctrl-W; "
      "Up and Down recall earlier lines.",
      "Page Up and Page Down go back and on through the room's lines; Ctrl-Z suspends jelt.",
      "A message box closes with Enter; an input box takes its answer with Enter, "
      "Escape cancels it.",
  };
}

std::vector<std::string> ChatCommandHelpLines() {
  // The second command of a pair starts at byte 38, or two spaces after the first when that one
  // runs longer.
  constexpr std::size_t kColumn = 38;
  const std::span<const std::string_view> commands = app::CommandListLines();
  std::vector<std::string> lines;
  // Commands go two to a line; with an odd count the last one stands alone.
  for (std::size_t i = 0; i < commands.size(); i += 2) {
    std::string line = "  " + std::string(commands[i]);
    if (i + 1 < commands.size()) {
      line.resize(std::max(line.size() + 2, kColumn), ' ');
      line += commands[i + 1];
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace jelt::ui
