// A member's screen name as jelt-sim takes it, from --member or a script's `signon`. The
// client keeps names in Windows-1252 and writes each letter that it cannot hold as "?", so
// such a name would be shown as another one, and anyone whose name differs from it only there
// would pass for the member: it is refused.
#pragma once

#include <string_view>

namespace jelt::scenario {

// What a screen name must be, as the refusals say it.
inline constexpr std::string_view kScreenNameRule =
    "a name that Windows-1252 can hold (the client writes its other letters as \"?\")";

bool FitsScreenName(std::string_view name);

}  // namespace jelt::scenario
