#include "screen_name.h"

#include "platform/text.h"

namespace jelt::scenario {

// A name that Windows-1252 holds comes back from it as it went; malformed UTF-8 does not.
bool FitsScreenName(std::string_view name) {
  return platform::Cp1252ToUtf8(platform::Utf8ToCp1252(name)) == name;
}

}  // namespace jelt::scenario
