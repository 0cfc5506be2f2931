// How a server compares nicks and channel names: letters without regard to case, and under
// the original protocol's rule also "[]\~" as the lower-case "{}|^" (Scandinavian letters in
// the character set the protocol began with). The server names its rule in the CASEMAPPING
// token of its ISUPPORT reply; one that names none follows the original rule.
#pragma once

#include <string>
#include <string_view>

namespace jelt::irc {

enum class CaseMapping {
  kAscii,          // A-Z only
  kRfc1459,        // A-Z and []\~
  kStrictRfc1459,  // A-Z and []\ without ~
};

// The rule a CASEMAPPING token names. A name not known here (such as a Unicode rule) is
// taken as the original rule, which folds the most of what this side can fold.
CaseMapping CaseMappingNamed(std::string_view name);

// The text with every character that the rule folds in its lower-case form.
std::string FoldCase(std::string_view text, CaseMapping mapping);

bool EqualFolded(std::string_view a, std::string_view b, CaseMapping mapping);

}  // namespace jelt::irc
