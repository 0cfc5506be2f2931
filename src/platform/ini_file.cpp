/*
 * Reads and writes settings by loading the whole file, working on its text with the ini_text
 * functions, and replacing the file whole. The profile pair works on Windows-1252 bytes as stored.
 * ReadIniValue and WriteIniValue convert UTF-8 to and from those bytes, and set the key's case:
 * lower for reading, upper for writing.
 */
#include "platform/ini_file.h"

#include <optional>

#include "platform/ini_text.h"
#include "platform/text.h"
#include "platform/whole_file.h"

namespace jelt::platform {

namespace {

// The platform drops a default's trailing blanks, warning callers not to rely on them.
std::string_view WithoutTrailingBlanks(std::string_view s) {
  // For an all-blank default, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
  // is empty.
  return s.substr(0, s.find_last_not_of(" \t") + 1);
}

}  // namespace

std::string GetProfileString(Files& files, const std::string& path, std::string_view section,
                             std::string_view key, std::string_view default_value,
                             std::size_t buffer_size) {
  // With no room even for the terminating NUL nothing comes back, and this also keeps buffer_size
  // - 1 below from wrapping.
  if (buffer_size == 0) return {};
  const std::optional<std::string> text = ReadWholeFile(files, path);
  std::optional<std::string_view> value;
  if (text) value = FindIniValue(*text, section, key);
  const std::string_view result = value ? *value : WithoutTrailingBlanks(default_value);
  // For example, with a buffer of 750, a stored value of 800 characters comes back as its first
  // 749.
  return std::string(result.substr(0, buffer_size - 1));
}

bool WriteProfileString(Files& files, const std::string& path, std::string_view section,
                        std::string_view key, std::string_view value) {
  const std::optional<std::string> old_text = ReadWholeFile(files, path);
  // Something that exists but cannot be read (a directory, a file without read access) must
  // not be taken for a missing file and replaced by one holding this key alone.
  if (!old_text && files.KindOf(path) != PathKind::kNothing) return false;
  const std::string_view old_view = old_text ? std::string_view(*old_text) : std::string_view();
  const std::optional<std::string> new_text = SetIniValue(old_view, section, key, value);
  if (!new_text) return false;
  // If the text is unchanged the file is not rewritten, so writing the value already stored costs
  // no disk write.
  if (old_text && *new_text == *old_text) return true;
  return ReplaceWholeFile(files, path, *new_text);
}

std::string ReadIniValue(Files& files, std::string_view section, std::string_view key,
                         const std::string& path) {
  return Cp1252ToUtf8(GetProfileString(files, path, Utf8ToCp1252(section),
                                       Utf8ToCp1252(LowerCase(key)), "", kIniValueBufferSize));
}

bool WriteIniValue(Files& files, std::string_view section, std::string_view key,
                   std::string_view value, const std::string& path) {
  return WriteProfileString(files, path, Utf8ToCp1252(section), Utf8ToCp1252(UpperCase(key)),
                            Utf8ToCp1252(value));
}

std::string SettingsFilePath(const PathRules& paths, const Process& process) {
  return SettingsFileIn(paths, process.ProgramDirectory());
}

std::string SettingsFileIn(const PathRules& paths, const std::string& program_directory) {
  return paths.JoinPath(program_directory, "jelt.ini");
}

}  // namespace jelt::platform
