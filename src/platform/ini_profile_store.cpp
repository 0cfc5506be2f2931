/*
 * Maps the store's settings onto the profile functions. The application and section names join
 * into one section name, and every setting goes in the one file given at construction, read with
 * no length limit.
 */
#include "platform/ini_profile_store.h"

#include <limits>

#include "platform/ini_file.h"
#include "platform/text.h"

namespace jelt::platform {

namespace {

// Settings in the store are not held to the settings file's 749 characters.
constexpr std::size_t kWholeValue = std::numeric_limits<std::size_t>::max();

std::string SectionName(std::string_view app, std::string_view section) {
  std::string name(app);
  name.push_back('\\');
  name.append(section);
  // The joining backslash is ASCII, so converting after the join gives the same bytes as
  // converting each part on its own.
  return Utf8ToCp1252(name);
}

}  // namespace

std::string IniProfileStore::GetSetting(std::string_view app, std::string_view section,
                                        std::string_view key) {
  return Cp1252ToUtf8(GetProfileString(files_, path_, SectionName(app, section), Utf8ToCp1252(key),
                                       "", kWholeValue));
}

void IniProfileStore::SaveSetting(std::string_view app, std::string_view section,
                                  std::string_view key, std::string_view value) {
  const std::string directory = files_.Paths().ParentDirectory(path_);
  // An empty parent directory leaves nothing to create. The directory must exist before the write,
  // or WriteProfileString fails.
  if (!directory.empty()) files_.MakeDirectories(directory);
  static_cast<void>(WriteProfileString(files_, path_, SectionName(app, section), Utf8ToCp1252(key),
                                       Utf8ToCp1252(value)));
}

}  // namespace jelt::platform
