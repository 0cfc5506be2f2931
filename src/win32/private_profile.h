// The settings file through Windows' own profile functions, GetPrivateProfileStringA and
// WritePrivateProfileStringA, on the narrow (Windows-1252) bytes as stored. The program's
// own INI code (platform/ini_file.h) reads and writes the file the same way on every
// platform; these are Windows' word on what that way is. Paths are in the process's code
// page, as the "A" functions take them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace jelt::win32 {

// What GetPrivateProfileStringA leaves in a buffer of `buffer_size` characters: the key's
// value, or the default when the file, the section or the key is missing.
std::string PrivateProfileValue(const std::string& path, std::string_view section,
                                std::string_view key, std::string_view default_value,
                                std::size_t buffer_size);

// What WritePrivateProfileStringA does: sets the key to the value, creating the file, the
// section and the key as needed; false when Windows says it failed.
bool SetPrivateProfileValue(const std::string& path, std::string_view section, std::string_view key,
                            std::string_view value);

}  // namespace jelt::win32
