/*
 * Finds the program's directory from /proc/self/exe, and the user's configuration directory: an
 * absolute XDG_CONFIG_HOME, or else home/.config.
 */
#include "posix/user_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "posix/posix_path_rules.h"

namespace jelt::posix {

std::string ExecutableDirectory() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // When the link cannot be read, "." is returned and so resolves against the working directory.
  if (error || !exe.has_parent_path()) return ".";
  return LinuxPaths().TidyDirectory(exe.parent_path().string());
}

std::string ConfigDirectoryFrom(const char* xdg_config_home, const char* home) {
  // The rules ignore a relative XDG_CONFIG_HOME.
  if (xdg_config_home != nullptr && xdg_config_home[0] == '/') {
    return LinuxPaths().TidyDirectory(xdg_config_home);
  }
  // An empty HOME counts as unset.
  std::string base = home != nullptr && home[0] != '\0' ? home : "";
  if (base.empty()) {
    const passwd* entry = ::getpwuid(::getuid());
    // The password database stands in for an unset HOME, and /tmp stands in for that when the user
    // has no entry or no home field.
    base = entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/tmp";
  }
  return LinuxPaths().JoinPath(LinuxPaths().TidyDirectory(base), ".config");
}

std::string UserConfigDirectory() {
  return ConfigDirectoryFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace jelt::posix
