// What a verb of a world script made of its line.
#pragma once

#include <string>
#include <utility>

namespace jelt::scenario {

// Carried out; of a shape the verb does not take (its usage says what it takes); or
// understood and not carried out, for the reason given.
struct LineResult {
  enum class Kind { kDone, kMisshapen, kFailed };
  Kind kind = Kind::kDone;
  std::string why;

  static LineResult Done() { return {}; }
  static LineResult Misshapen() { return {Kind::kMisshapen, ""}; }
  static LineResult Failed(std::string why) { return {Kind::kFailed, std::move(why)}; }
};

// The same, as the verbs write them.
inline LineResult Done() {
  return LineResult::Done();
}
inline LineResult Misshapen() {
  return LineResult::Misshapen();
}
inline LineResult Failed(std::string why) {
  return LineResult::Failed(std::move(why));
}

}  // namespace jelt::scenario
