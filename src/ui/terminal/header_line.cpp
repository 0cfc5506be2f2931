/*
 * Builds the header's parts in order: the player's status, or the program title when there is
 * none, then the member's name and place, jelt's own state, and the F1 hint. Every part after the
 * first carries a separator. The member part takes the host-state rank while signed off.
 */
#include "ui/terminal/header_line.h"

#include "app/settings.h"
#include "platform/text.h"
#include "ui/terminal/status_line.h"

namespace jelt::ui {

std::vector<LinePart> HeaderParts(app::ProgramHost& session, const TerminalWorld& world,
                                  std::string_view state, int copy) {
  namespace rank = status_rank;
  constexpr std::string_view kSeparator = "  ·  ";
  std::vector<LinePart> parts;
  if (const std::optional<PlayerStatus> status = CurrentPlayerStatus(session)) {
    parts = StatusParts(*status);
  } else {
    parts.push_back(Part(app::kProgramTitle, {}, rank::kState));
  }
  // Signed off, nothing typed goes anywhere: that matters as much as jelt's own state.
  parts.push_back(Part(world.WhoAndWhere(), {},
                       world.SignedOn() ? rank::kWhoAndWhere : rank::kHostState, kSeparator));
  std::string own(state);
  // Only a second or later copy is named: state "starting" with copy 2 gives "starting (copy 2)",
  // and an empty state gives just "(copy 2)".
  if (copy > 1) own += (own.empty() ? "" : " ") + ("(copy " + std::to_string(copy) + ")");
  if (!own.empty()) parts.push_back(Part(own, {}, rank::kHostState, kSeparator));
  parts.push_back(Part("F1 help", {}, rank::kHelp, kSeparator));
  return parts;
}

}  // namespace jelt::ui
