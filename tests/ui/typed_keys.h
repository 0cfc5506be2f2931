// The keys that bytes from the terminal stand for, as jelt's input decodes them; what is left
// unfinished at the end (an Escape alone, say) is taken as it would be after its wait.
#pragma once

#include <string_view>
#include <vector>

#include "ui/terminal/terminal_keys.h"

namespace jelt::ui {

inline std::vector<Key> TypedKeys(std::string_view bytes) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  decoder.Feed(bytes, keys);
  decoder.Flush(keys);
  return keys;
}

}  // namespace jelt::ui
