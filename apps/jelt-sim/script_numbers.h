// The numbers that a world script and jelt-sim's options take. Each is read whole, with
// nothing before or after it, and only within the range where it means something; any
// other text is no number, so that the line is reported rather than handed to a
// conversion that would overflow.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "platform/ui_host.h"

namespace jelt::scenario {

// The virtual clock of a run never passes this many seconds, nor does the computer's
// uptime: over 3,000 years, while a double still tells the loop's timers apart to far
// below a millisecond.
inline constexpr double kLongestSeconds = 1e11;

// The longest that one `wait` line lets pass: six hours. A wait costs real time in
// proportion to what the program does meanwhile (its scanner alone reads the room 40 times a
// second of virtual time): about a tenth of a second an hour in a plain build, three to four
// seconds under the sanitizers, so six hours run well under a minute in either; a longer
// wait is several lines.
inline constexpr double kLongestWaitSeconds = 21600;

// The longest MP3 a script writes: a day. Files are written whole, so the bound keeps a
// script from filling the disk by a slip of a digit.
inline constexpr double kLongestMp3Seconds = 86400;

// A number of seconds, from 0 up to `most`: "2", "0.5", "1e3". Not "nan" or "inf".
std::optional<double> ParseSeconds(std::string_view text, double most = kLongestSeconds);

// A whole number in decimal digits, with a minus sign where `least` allows one, from
// `least` up to the largest that Int holds.
template <typename Int>
std::optional<Int> ParseWhole(std::string_view text, Int least) {
  Int value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < least) return std::nullopt;
  return value;
}

// A screen of "WIDTHxHEIGHT" pixels, each from 1 to 10000, in twips.
std::optional<platform::ScreenSize> ParseScreen(std::string_view text);

// A local date and time "YYYY-MM-DD HH:MM:SS" that a calendar holds: years 1 to 9999.
std::optional<platform::LocalTime> ParseClock(std::string_view text);

}  // namespace jelt::scenario
