#include "posix/file_wipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "posix/descriptor_file.h"
#include "posix/regular_file.h"

namespace jelt::posix {

namespace {

using platform::WipeResult;

// Renames without ever replacing what is at `to`. A file system that cannot promise that
// (some network ones refuse the flag) is asked by name first, which leaves only a moment in
// which `to` could appear.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  struct stat taken {};
  return ::lstat(to.c_str(), &taken) != 0 && errno == ENOENT &&
         ::rename(from.c_str(), to.c_str()) == 0;
}

// A name beside the file, in the same directory, that nothing else uses: hidden, short
// enough for any directory that holds the file, and not one the music list shows.
std::string PrivateNameBeside(const std::string& path, const struct stat& info) {
  const std::filesystem::path name =
      ".jelt-wipe-" + std::to_string(::getpid()) + "-" + std::to_string(info.st_ino);
  return (std::filesystem::path(path).parent_path() / name).string();
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

// The file first goes to a private name in its own directory. That rename proves that the
// directory entry can be removed (the same permissions govern both), and from then on
// nothing can reach the file by its old name, so what is overwritten is the file that was
// looked at, and nothing is overwritten that then stays. What the private name holds is
// checked again after opening it without following a link: a regular file, the same one,
// with no other name, whose contents would outlive the deletion and be destroyed for
// nothing. When a step fails before a byte is written, the file gets its name back; once
// writing has begun, the file is deleted whatever happens, so a half-wiped song never
// stands under its own name. Should even putting the name back fail, the untouched file
// stays under its private name rather than be lost; should the last removal fail, the
// overwritten file stays there and is reported as not deleted.
WipeResult WipeFile(const std::string& path, const platform::Files::Overwrite& overwrite) {
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0) return WipeResult::kNotDeleted;
  if (!S_ISREG(named.st_mode) && !S_ISLNK(named.st_mode)) return WipeResult::kNotDeleted;
  const std::string hidden = PrivateNameBeside(path, named);
  if (!RenameWithoutReplacing(path, hidden)) return WipeResult::kNotDeleted;
  const auto put_back = [&] {
    RenameWithoutReplacing(hidden, path);
    return WipeResult::kNotDeleted;
  };

  struct stat taken {};
  if (::lstat(hidden.c_str(), &taken) != 0 || !SameFile(taken, named)) return put_back();
  if (S_ISLNK(taken.st_mode)) {
    return ::unlink(hidden.c_str()) == 0 ? WipeResult::kRemoved : put_back();
  }
  struct stat opened {};
  DescriptorFile file(OpenRegularFile(hidden, O_WRONLY | O_NOFOLLOW, &opened));
  if (!file.IsOpen() || !SameFile(opened, taken)) return put_back();
  const bool wiped = opened.st_nlink == 1 &&
                     overwrite(file, static_cast<std::uint64_t>(opened.st_size)) && file.Sync();
  const bool closed = file.Close();
  if (::unlink(hidden.c_str()) != 0) return WipeResult::kNotDeleted;
  return wiped && closed ? WipeResult::kWiped : WipeResult::kRemoved;
}

}  // namespace jelt::posix
