/*
 * Checks how ParsePromptLine sorts a typed prompt line into a PromptCommand, and that the chat
 * help covers the command list. A table of PromptCase rows feeds one parameterised test that
 * compares the whole parsed command, so a stray name, text or usage fails its row.
 */
#include "ui/terminal/prompt_command.h"

#include "app/command_list.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace jelt::ui {
namespace {

using Kind = PromptCommand::Kind;

// One row holds the raw line and the full command it must parse into. Fields the row leaves out
// keep their defaults, and the parse must leave them that way too.
struct PromptCase {
  const char* line;
  PromptCommand expected;
};

class ParsePromptLineTest : public testing::TestWithParam<PromptCase> {};

TEST_P(ParsePromptLineTest, TellsWhatTheLineAsksFor) {
  // Streaming the line names the failing row, which would otherwise show only by its index.
  EXPECT_EQ(ParsePromptLine(GetParam().line), GetParam().expected) << GetParam().line;
}

// A line without a leading slash is said as typed. A doubled slash says the rest with one slash
// dropped. "/as" splits at the first colon and drops one space after it. Malformed arguments give
// a usage string. Commands match case by case, so "/QUIT" is unknown.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParsePromptLineTest,
    testing::Values(
        PromptCase{"ascii ~", {.kind = Kind::kSay, .text = "ascii ~"}},
        PromptCase{"  spaced  ", {.kind = Kind::kSay, .text = "  spaced  "}},
        PromptCase{"//as is said", {.kind = Kind::kSay, .text = "/as is said"}},
        PromptCase{"/as Bob: hi there", {.kind = Kind::kSayAs, .name = "Bob", .text = "hi there"}},
        PromptCase{"/as Ann Marie:  two: colons ",
                   {.kind = Kind::kSayAs, .name = "Ann Marie", .text = " two: colons "}},
        PromptCase{"/as Bob:", {.kind = Kind::kSayAs, .name = "Bob", .text = ""}},
        PromptCase{"/as Bob hi", {.kind = Kind::kSayAs, .usage = "/as NAME: TEXT"}},
        PromptCase{"/as : hi", {.kind = Kind::kSayAs, .usage = "/as NAME: TEXT"}},
        PromptCase{"/people Bob, Ann Marie ,,",
                   {.kind = Kind::kPeople, .people = {"Bob", "Ann Marie"}}},
        PromptCase{"/people", {.kind = Kind::kPeople}},
        PromptCase{"/panel player", {.kind = Kind::kPanel, .name = "player"}},
        PromptCase{"/panel ", {.kind = Kind::kPanel, .usage = "/panel NAME"}},
        PromptCase{"/world  download a.mp3 | T - 4% | 1 min ",
                   {.kind = Kind::kWorld, .text = "download a.mp3 | T - 4% | 1 min"}},
        PromptCase{"/world ", {.kind = Kind::kWorld, .usage = "/world VERB ..."}},
        PromptCase{"/help", {.kind = Kind::kHelp}}, PromptCase{"/quit", {.kind = Kind::kQuit}},
        PromptCase{"/exit", {.kind = Kind::kQuit}},
        PromptCase{"/QUIT", {.kind = Kind::kUnknown, .name = "QUIT"}},
        PromptCase{"/", {.kind = Kind::kUnknown, .name = ""}}));

// The help lists every line of the command list window, each whole.
TEST(ChatCommandHelpLines, HoldEveryCommandOfTheCommandList) {
  const std::vector<std::string> help = ChatCommandHelpLines();
  // Each command list line must appear whole inside some help line; streaming the command names
  // the one that is missing.
  for (const std::string_view command : app::CommandListLines()) {
    EXPECT_TRUE(std::any_of(help.begin(), help.end(), [command](const std::string& line) {
      return line.find(command) != std::string::npos;
    })) << command;
  }
}

}  // namespace
}  // namespace jelt::ui
