/*
 * Date arithmetic and US-style text for LocalTime. LocalTimeAfter turns a date into a day count,
 * adds the whole days passed, and converts back, then splits the remaining milliseconds into the
 * time of day.
 */
#include "platform/clock.h"

#include <cmath>
#include <cstdio>

namespace jelt::platform {

namespace {

// Days since 1970-01-01 of a civil date, and back (the proleptic Gregorian calendar).
long long DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls last. For 1970-01-01: y = 1969, doy = 306, doe = 135080, and 4 * 146097 + 135080 −
  // 719468 = 0.
  y -= m <= 2 ? 1 : 0;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// This is the inverse of DaysFromCivil: it shifts back to the March-based count, finds the year
// and day within it, then moves January and February into the next year.
void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

}  // namespace

LocalTime LocalTimeAfter(const LocalTime& start, double seconds) {
  const double total = start.SecondsSinceMidnight() + seconds;
  // Works in whole milliseconds: 23:00:00 plus 7200 s gives 93,600,000 ms, that is 1 day and
  // 7,200,000 ms, so 02:00 the next day.
  const long long whole_ms = static_cast<long long>(std::floor(total * 1000.0));
  const long long days = whole_ms / 86'400'000;
  long long ms = whole_ms % 86'400'000;
  LocalTime t;
  CivilFromDays(DaysFromCivil(start.year, start.month, start.day) + days, t.year, t.month, t.day);
  t.hour = static_cast<int>(ms / 3'600'000);
  ms %= 3'600'000;
  t.minute = static_cast<int>(ms / 60'000);
  ms %= 60'000;
  t.second = static_cast<int>(ms / 1000);
  t.millisecond = static_cast<int>(ms % 1000);
  return t;
}

std::string UsTimeText(const LocalTime& t) {
  // Hour 0 shows as 12 AM and hour 12 as 12 PM; 21:05:32 becomes "9:05:32 PM".
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hour12, t.minute, t.second,
                t.hour < 12 ? "AM" : "PM");
  return text;
}

std::string UsDateText(const LocalTime& t) {
  char text[32];
  // Month and day are unpadded and the year has four digits: "10/23/2001".
  std::snprintf(text, sizeof text, "%d/%d/%04d", t.month, t.day, t.year);
  return text;
}

}  // namespace jelt::platform
