/*
 * Implements the Linux file system with plain system calls. Opening goes through OpenRegularFile,
 * so only a regular file yields a DescriptorFile. Replacing and wiping are handed to PendingFile
 * and WipeFile. Listing reads directory entries and checks each one's type. Drives puts the root
 * first and adds the mount points parsed from /proc/self/mounts, which it reads through this
 * object's own OpenForReading.
 */
#include "posix/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/whole_file.h"
#include "posix/descriptor_file.h"
#include "posix/file_stamp.h"
#include "posix/file_wipe.h"
#include "posix/pending_file.h"
#include "posix/regular_file.h"

namespace jelt::posix {

namespace {

// A negative descriptor from OpenRegularFile means the open failed and gives null; any other
// descriptor is wrapped in a DescriptorFile.
std::unique_ptr<platform::OpenFile> Opened(int descriptor) {
  if (descriptor < 0) return nullptr;
  return std::make_unique<DescriptorFile>(descriptor);
}

// The entry's type saves a stat, except for a link, which counts as what it leads to, and
// on file systems that do not give the type.
bool IsRegularFile(const std::string& directory, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
  // This is stat, not lstat, so a link that leads to a regular file counts, while a dangling link
  // fails the call and does not count.
  struct stat info {};
  const std::string path = LinuxPaths().JoinPath(directory, entry.d_name);
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::unique_ptr<platform::OpenFile> PosixFiles::OpenForReading(const std::string& path) {
  return Opened(OpenRegularFile(path, O_RDONLY));
}

std::unique_ptr<platform::OpenFile> PosixFiles::OpenForWriting(const std::string& path) {
  // With O_NOFOLLOW, a symbolic link as the last part of the path makes the open fail, so writing
  // never goes through a link, while reading follows one.
  return Opened(OpenRegularFile(path, O_WRONLY | O_NOFOLLOW));
}

std::unique_ptr<platform::Replacement> PosixFiles::StartReplacing(const std::string& path) {
  return PendingFile::Beside(path);
}

platform::WipeResult PosixFiles::Wipe(const std::string& path, const Overwrite& overwrite) {
  return WipeFile(path, overwrite);
}

platform::PathKind PosixFiles::KindOf(const std::string& path) {
  struct stat info {};
  // Any stat failure, whether the path is missing or cannot be searched, reads as nothing there;
  // stat follows links, so a link takes the kind of its target.
  if (::stat(path.c_str(), &info) != 0) return platform::PathKind::kNothing;
  if (S_ISREG(info.st_mode)) return platform::PathKind::kRegularFile;
  if (S_ISDIR(info.st_mode)) return platform::PathKind::kDirectory;
  return platform::PathKind::kOther;
}

std::optional<platform::FileStamp> PosixFiles::Stamp(const std::string& path) {
  return StampOf(path, WallClock_ns());
}

bool PosixFiles::IsReadableDirectory(const std::string& path) {
  struct stat info {};
  // Listing a directory needs read permission for its names and execute permission to reach its
  // entries, so both are required.
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         ::access(path.c_str(), R_OK | X_OK) == 0;
}

std::optional<std::vector<std::string>> PosixFiles::ListFiles(const std::string& directory) {
  // closedir runs on every return once opendir has succeeded; a null handle returns at once and is
  // never closed.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), ::closedir);
  if (!dir) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (IsRegularFile(directory, *entry)) names.emplace_back(entry->d_name);
  }
  return names;
}

std::optional<std::vector<std::string>> PosixFiles::ListDirectories(const std::string& directory) {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), ::closedir);
  if (!dir) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    // These two always stat as directories, so they are skipped rather than listed as children.
    if (name == "." || name == "..") continue;
    struct stat info {};
    const std::string path = LinuxPaths().JoinPath(directory, entry->d_name);
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) names.emplace_back(name);
  }
  return names;
}

std::vector<platform::Drive> PosixFiles::Drives() {
  // The root always comes first; the duplicate check keeps a mount on "/" from showing twice, and
  // an unreadable mounts file leaves just the root.
  std::vector<std::string> points{"/"};
  const std::optional<std::string> mounts = platform::ReadWholeFile(*this, "/proc/self/mounts");
  for (const std::string& point : ParseMountPoints(mounts.value_or(""))) {
    if (std::find(points.begin(), points.end(), point) == points.end()) points.push_back(point);
  }
  std::vector<platform::Drive> drives;
  for (const std::string& point : points)
    drives.push_back({.name = point, .root = point, .has_medium = IsReadableDirectory(point)});
  return drives;
}

// Each line holds space-separated fields: the device, then the mount point. Only lines whose first
// field starts with '/' are kept.
std::vector<std::string> ParseMountPoints(std::string_view text) {
  std::vector<std::string> points;
  std::size_t line_start = 0;
  while (line_start < text.size()) {
    // The last line may have no newline; find then gives npos, which min clamps to the end of the
    // text.
    const std::size_t line_end = std::min(text.find('\n', line_start), text.size());
    const std::string_view line = text.substr(line_start, line_end - line_start);
    line_start = line_end + 1;
    const std::size_t device_end = line.find(' ');
    // A line with no space, or whose device is not a path (such as proc or tmpfs), is skipped.
    if (device_end == std::string_view::npos || !line.starts_with('/')) continue;
    const std::size_t point_end = std::min(line.find(' ', device_end + 1), line.size());
    const std::string_view escaped = line.substr(device_end + 1, point_end - device_end - 1);
    std::string point;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
      // An escape is a backslash followed by three octal digits, and the bound check makes sure
      // all three exist; for example "/mnt/a\040b" gives 0*64+4*8+0 = 32, a space, so the result
      // is "/mnt/a b".
      const bool octal = escaped[i] == '\\' && i + 3 < escaped.size() &&
                         std::all_of(escaped.begin() + static_cast<long>(i) + 1,
                                     escaped.begin() + static_cast<long>(i) + 4,
                                     [](char c) { return c >= '0' && c <= '7'; });
      if (octal) {
        point += static_cast<char>((escaped[i + 1] - '0') * 64 + (escaped[i + 2] - '0') * 8 +
                                   (escaped[i + 3] - '0'));
        // This skips the three digits; the loop's ++i then moves past the last of them.
        i += 3;
      } else {
        point += escaped[i];
      }
    }
    // Two spaces in a row give an empty field, which is dropped.
    if (!point.empty()) points.push_back(std::move(point));
  }
  return points;
}

bool PosixFiles::MakeDirectories(const std::string& path) {
  std::error_code error;
  // A path that already exists as a directory leaves error clear, so the call returns true.
  std::filesystem::create_directories(path, error);
  return !error;
}

std::string PosixFiles::CurrentDirectory() {
  std::error_code error;
  // On failure current_path gives an empty path, so the result is an empty string.
  return std::filesystem::current_path(error).string();
}

}  // namespace jelt::posix
