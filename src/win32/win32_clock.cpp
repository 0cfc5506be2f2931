/*
 * Formats local times with the Windows locale formatters and falls back to the platform's US text
 * when a call fails. The monotonic clock comes from the performance counter and the local clock
 * from GetLocalTime. An empty locale name means the user's default locale.
 */
#include "win32/win32_clock.h"

#include <windows.h>

#include "win32/performance_counter.h"
#include "win32/wide_text.h"

namespace jelt::win32 {

namespace {

// The fields are copied as they are; wDayOfWeek stays 0.
SYSTEMTIME ToSystemTime(const platform::LocalTime& t) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(t.year);
  time.wMonth = static_cast<WORD>(t.month);
  time.wDay = static_cast<WORD>(t.day);
  time.wHour = static_cast<WORD>(t.hour);
  time.wMinute = static_cast<WORD>(t.minute);
  time.wSecond = static_cast<WORD>(t.second);
  time.wMilliseconds = static_cast<WORD>(t.millisecond);
  return time;
}

const wchar_t* LocaleName(const std::wstring& locale) {
  return locale.empty() ? LOCALE_NAME_USER_DEFAULT : locale.c_str();
}

// The text a format function wrote, without its terminating NUL; empty when it failed.
std::string Written(const wchar_t* text, int length) {
  // The format functions count the NUL in their return, so 0 (failure) and 1 (empty text) both
  // give "". For "9:05 AM" they return 8, and 7 characters are kept.
  return length > 1 ? Narrow(std::wstring_view(text, static_cast<std::size_t>(length) - 1)) : "";
}

}  // namespace

std::string LocaleTimeText(const platform::LocalTime& t, const std::wstring& locale) {
  const SYSTEMTIME time = ToSystemTime(t);
  wchar_t text[128];
  // The buffer holds 128 wide characters; a longer text fails the call and falls back to the US
  // form.
  const std::string written =
      Written(text, GetTimeFormatEx(LocaleName(locale), 0, &time, nullptr, text, 128));
  return written.empty() ? platform::UsTimeText(t) : written;
}

// GetDateFormatEx works out the weekday itself, for the locales that name it.
std::string LocaleDateText(const platform::LocalTime& t, const std::wstring& locale) {
  const SYSTEMTIME time = ToSystemTime(t);
  wchar_t text[128];
  const std::string written = Written(text, GetDateFormatEx(LocaleName(locale), DATE_SHORTDATE,
                                                            &time, nullptr, text, 128, nullptr));
  return written.empty() ? platform::UsDateText(t) : written;
}

double Win32Clock::Monotonic() const {
  return PerformanceSeconds();
}

platform::LocalTime Win32Clock::Local() const {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

std::string Win32Clock::TimeText() const {
  return LocaleTimeText(Local());
}

std::string Win32Clock::DateText() const {
  return LocaleDateText(Local());
}

}  // namespace jelt::win32
