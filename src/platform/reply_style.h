// The look every line the program says in the room shares: the accent font, the member's
// decoration, then the body in the base font with values in the accent colour; and the one
// way the program's parts say such a line.
//
// The player, the tag windows and the commands all answer in the room. They compose their
// bodies from the fragments here and hand them to a Replies, which the client automation
// carries into the room, so that none of them reaches into the automation itself.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace jelt::platform {

// Opens every reply line.
inline constexpr std::string_view kAccentPrefix = "<font color=#98ccff face=\"arial narrow\">";
// Opens most bodies.
inline constexpr std::string_view kBasePrefix = "<font color=#aabbcc face=\"arial narrow\">";
// Before a value, and before a label after a value.
inline constexpr std::string_view kAccent = "<font color=#98ccff>";
inline constexpr std::string_view kBase = "<font color=#aabbcc>";
inline constexpr std::string_view kDefaultDecoration = "<i>‹·<sup>›</i></sup>";
// Ends the answer to a setting that holds for this run but could not be written to the
// settings file.
inline constexpr std::string_view kNotSaved = "<font color=#aabbcc> - not saved";
// The opening of the lines that keep the default decoration whatever the member set:
// accent prefix, default decoration and base prefix.
inline constexpr std::string_view kFixedOpening =
    "<font color=#98ccff face=\"arial narrow\"><i>‹·<sup>›</i></sup>"
    "<font color=#aabbcc face=\"arial narrow\">";

// The pieces of a body joined in order, as the bodies of reply lines are written.
std::string Concat(std::initializer_list<std::string_view> parts);
// A body in the base font, as most bodies are: kBasePrefix, then the pieces joined in order.
std::string BaseBody(std::initializer_list<std::string_view> parts);

// Says reply lines in the room.
class Replies {
 public:
  virtual ~Replies() = default;

  // The accent prefix, the member's decoration as it is now, and the body, joined without
  // anything between, sent into the room.
  virtual void Send(std::string_view body) = 0;
  // A line with the fixed default decoration: kFixedOpening followed by the text.
  virtual void SendFixed(std::string_view text) = 0;
};

}  // namespace jelt::platform
