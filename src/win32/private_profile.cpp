/*
 * Thin wrappers over the ANSI profile functions: each string_view argument is copied into a
 * std::string so that it ends in a NUL, and reading returns the buffer trimmed to the length
 * Windows reports.
 */
#include "win32/private_profile.h"

#include <windows.h>

#include <algorithm>

namespace jelt::win32 {

std::string PrivateProfileValue(const std::string& path, std::string_view section,
                                std::string_view key, std::string_view default_value,
                                std::size_t buffer_size) {
  const std::string wanted_section(section);
  const std::string wanted_key(key);
  const std::string fallback(default_value);
  // One character more than asked for, so that a buffer of none still has a place to point.
  std::string buffer(buffer_size + 1, '\0');
  const DWORD length =
      GetPrivateProfileStringA(wanted_section.c_str(), wanted_key.c_str(), fallback.c_str(),
                               buffer.data(), static_cast<DWORD>(buffer_size), path.c_str());
  // GetPrivateProfileStringA returns the characters it copied, not counting the NUL; the min
  // bounds the result by buffer_size whatever length comes back, so a buffer_size of zero always
  // gives "".
  buffer.resize(std::min<std::size_t>(length, buffer_size));
  return buffer;
}

bool SetPrivateProfileValue(const std::string& path, std::string_view section, std::string_view key,
                            std::string_view value) {
  const std::string wanted_section(section);
  const std::string wanted_key(key);
  const std::string text(value);
  return WritePrivateProfileStringA(wanted_section.c_str(), wanted_key.c_str(), text.c_str(),
                                    path.c_str()) != 0;
}

}  // namespace jelt::win32
