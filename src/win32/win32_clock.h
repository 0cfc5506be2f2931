// The computer's own clock on Windows: monotonic seconds from the performance counter, and
// the local date and time of day, written in the user's locale as Windows writes them.
#pragma once

#include <string>

#include "platform/clock.h"

namespace jelt::win32 {

class Win32Clock final : public platform::Clock {
 public:
  double Monotonic() const override;
  // GetLocalTime.
  platform::LocalTime Local() const override;
  std::string TimeText() const override;
  std::string DateText() const override;
};

// The time of day in the locale's time format and the date in its short date format
// (GetTimeFormatEx, GetDateFormatEx), as UTF-8. The locale is a name such as "de-DE"; the
// empty name stands for the user's own. The forms "9:05:32 PM" and "10/23/2001" stand in
// where Windows writes nothing.
std::string LocaleTimeText(const platform::LocalTime& t, const std::wstring& locale = {});
std::string LocaleDateText(const platform::LocalTime& t, const std::wstring& locale = {});

}  // namespace jelt::win32
