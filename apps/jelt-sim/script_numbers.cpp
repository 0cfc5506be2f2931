/*
 * Reads the script's numbers strictly: from_chars must consume the whole text, and each value is
 * checked against its range before use. Dates go through TakeField, which walks a fixed-width
 * layout field by field; the calendar helpers then refuse days the month lacks.
 */
#include "script_numbers.h"

#include <cmath>

namespace jelt::scenario {

namespace {

// Gregorian rule: 1900 is no leap year, 2000 is.
bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The field of `digits` digits at the start of `text`, followed by `separator` unless it
// is the last; the text is moved past both.
std::optional<int> TakeField(std::string_view& text, std::size_t digits, char separator) {
  // A short text fails without being moved; past that the field is consumed whatever follows.
  if (text.size() < digits) return std::nullopt;
  const std::string_view field = text.substr(0, digits);
  text.remove_prefix(digits);
  if (separator != '\0') {
    if (text.empty() || text.front() != separator) return std::nullopt;
    text.remove_prefix(1);
  }
  if (field.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return ParseWhole<int>(field, 0);
}

}  // namespace

// from_chars also reads "inf" and "nan", hence the isfinite check; an empty text is refused before
// any conversion counts.
std::optional<double> ParseSeconds(std::string_view text, double most) {
  double value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) || value < 0 ||
      value > most) {
    return std::nullopt;
  }
  return value;
}

std::optional<platform::ScreenSize> ParseScreen(std::string_view text) {
  constexpr int kMostPixels = 10000;
  constexpr int kTwipsPerPixel = 15;
  const std::size_t by = text.find('x');
  if (by == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = ParseWhole<int>(text.substr(0, by), 1);
  const std::optional<int> height = ParseWhole<int>(text.substr(by + 1), 1);
  // At 15 twips a pixel, "800x600" gives 12000 by 9000; the 10000-pixel bound keeps the product
  // well inside an int.
  if (!width || !height || *width > kMostPixels || *height > kMostPixels) return std::nullopt;
  return platform::ScreenSize{*width * kTwipsPerPixel, *height * kTwipsPerPixel};
}

std::optional<platform::LocalTime> ParseClock(std::string_view text) {
  const auto year = TakeField(text, 4, '-');
  const auto month = TakeField(text, 2, '-');
  const auto day = TakeField(text, 2, ' ');
  const auto hour = TakeField(text, 2, ':');
  const auto minute = TakeField(text, 2, ':');
  const auto second = TakeField(text, 2, '\0');
  if (!year || !month || !day || !hour || !minute || !second || !text.empty()) return std::nullopt;
  // The month is checked before DaysInMonth indexes its table; "2023-02-29 00:00:00" fails there,
  // since 2023 is no leap year.
  if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) ||
      *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  return platform::LocalTime{*year, *month, *day, *hour, *minute, *second, 0};
}

}  // namespace jelt::scenario
