/*
 * Converts between UTF-8 and UTF-16 with two calls to the Windows converter each way: one for the
 * length, and one to fill a string of that length.
 */
#include "win32/wide_text.h"

#include <windows.h>

namespace jelt::win32 {

std::optional<std::wstring> Widen(std::string_view utf8) {
  // An embedded NUL would end the name early in a W call, so it is refused; empty text becomes the
  // empty string.
  if (utf8.find('\0') != std::string_view::npos) return std::nullopt;
  if (utf8.empty()) return std::wstring();
  const int bytes = static_cast<int>(utf8.size());
  const int length =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), bytes, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), bytes, wide.data(), length) !=
      length) {
    return std::nullopt;
  }
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return std::string();
  const int units = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), units, nullptr, 0, nullptr, nullptr);
  // A conversion that fails yields an empty string.
  if (length <= 0) return std::string();
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), units, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

}  // namespace jelt::win32
