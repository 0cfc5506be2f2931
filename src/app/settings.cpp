/*
 * Keeps a count of program loads in the profile store under one app, section and key: each call
 * moves the stored count on by one and gives back the text it held before.
 */
#include "app/settings.h"

#include <charconv>
#include <cmath>

#include "platform/number.h"

namespace jelt::app {

namespace {

constexpr std::string_view kStoreApp = "jelt1";
constexpr std::string_view kStoreSection = "Times";
constexpr std::string_view kStoreKey = "times";

// True only for text that is wholly a finite number. from_chars must use up every character, so
// "12x" fails, and "inf" or "nan", which it parses, are refused by isfinite.
bool ParseCount(const std::string& text, double& count) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [stop, error] = std::from_chars(begin, end, count);
  return !text.empty() && error == std::errc() && stop == end && std::isfinite(count);
}

}  // namespace

std::string UpdateLoadCount(platform::ProfileStore& store) {
  const std::string stored = store.GetSetting(kStoreApp, kStoreSection, kStoreKey);
  double count = 0;
  // Missing or unreadable text starts the count over: "1" is saved for this load and "0" is
  // returned. A stored "4" instead saves 5 and returns "4".
  if (!ParseCount(stored, count)) {
    store.SaveSetting(kStoreApp, kStoreSection, kStoreKey, "1");
    return "0";
  }
  store.SaveSetting(kStoreApp, kStoreSection, kStoreKey, platform::ShortestDecimal(count + 1));
  return stored;
}

}  // namespace jelt::app
