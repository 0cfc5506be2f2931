#include "win32/win32_clock.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <ctime>
#include <string>
#include <vector>

namespace jelt::win32 {
namespace {

const platform::LocalTime kEvening{2001, 10, 23, 21, 5, 32, 0};
const platform::LocalTime kMorning{2001, 1, 2, 0, 7, 9, 0};

// The replies carry Windows' own formats of the locale: the US forms for a US locale, the
// place's own for another.
TEST(Win32Clock, WritesTimesAndDatesInTheLocalesFormats) {
  struct Case {
    std::wstring locale;
    platform::LocalTime time;
    std::string time_text;
    std::string date_text;
  };
  const std::vector<Case> cases = {
      {L"en-US", kEvening, "9:05:32 PM", "10/23/2001"},
      {L"en-US", kMorning, "12:07:09 AM", "1/2/2001"},
      {L"de-DE", kEvening, "21:05:32", "23.10.2001"},
      {L"en-GB", kMorning, "00:07:09", "02/01/2001"},
  };
  for (const Case& c : cases) {
    const std::string name(c.locale.begin(), c.locale.end());
    EXPECT_EQ(LocaleTimeText(c.time, c.locale), c.time_text) << name;
    EXPECT_EQ(LocaleDateText(c.time, c.locale), c.date_text) << name;
  }
  // A locale that Windows does not know leaves the forms that stand in.
  EXPECT_EQ(LocaleTimeText(kEvening, L"xx-nowhere"), "9:05:32 PM");
  EXPECT_EQ(LocaleDateText(kEvening, L"xx-nowhere"), "10/23/2001");
}

TEST(Win32Clock, LocalTimeIsTheSystemsAndMonotonicRunsInSeconds) {
  const Win32Clock clock;
  const std::time_t now = std::time(nullptr);
  const std::tm expected = *std::localtime(&now);
  const platform::LocalTime local = clock.Local();
  EXPECT_EQ(local.year, expected.tm_year + 1900);
  EXPECT_EQ(local.month, expected.tm_mon + 1);
  EXPECT_EQ(local.day, expected.tm_mday);
  EXPECT_NEAR(local.SecondsSinceMidnight(),
              expected.tm_hour * 3600.0 + expected.tm_min * 60.0 + expected.tm_sec, 2.0);

  // The performance counter and the tick count measure one stretch of time alike.
  const double first_s = clock.Monotonic();
  const ULONGLONG first_ms = GetTickCount64();
  Sleep(200);
  const double counted_s = clock.Monotonic() - first_s;
  const double ticked_s = static_cast<double>(GetTickCount64() - first_ms) / 1000;
  EXPECT_NEAR(counted_s, ticked_s, 0.05);
  EXPECT_GT(counted_s, 0.1);
}

}  // namespace
}  // namespace jelt::win32
