#include "aolwin/window_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/regular_file.h"

namespace jelt::aolwin {

void CentreForm(platform::UiHost& ui, platform::Form& form) {
  const platform::ScreenSize screen = ui.Screen();
  form.left = screen.width_twips / 2 - form.width / 2;
  form.top = static_cast<int>(screen.height_twips * 0.85 / 2 - form.height / 2.0);
  ui.MoveForm(form);
}

void KeepOnTop(platform::UiHost& ui, platform::Form& form) {
  ui.KeepOnTop(form);
}

void PlaySoundFile(platform::Sound& sound, const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) sound.PlayWave(path);
}

int RandomNumber(platform::Random& random, int n) {
  return static_cast<int>(n * random.NextFraction() + 1);
}

namespace {

constexpr off_t kWipeBlockBytes = 4096;

bool WriteAt(int fd, char fill, off_t at) {
  const std::string block(kWipeBlockBytes, fill);
  return ::pwrite(fd, block.data(), block.size(), at) == kWipeBlockBytes;
}

// Every block of "X", then of spaces, over the file's length and one block beyond it.
bool Overwrite(int fd, off_t length) {
  const off_t blocks = length / kWipeBlockBytes + 1;
  for (off_t block = 0; block < blocks; ++block) {
    const off_t at = block * kWipeBlockBytes;
    if (!WriteAt(fd, 'X', at) || !WriteAt(fd, ' ', at)) return false;
  }
  return ::fsync(fd) == 0;
}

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
WipeResult WipeFile(const std::string& path) {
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
  const int fd = platform::OpenRegularFile(hidden, O_WRONLY | O_NOFOLLOW, &opened);
  if (fd < 0) return put_back();
  if (!SameFile(opened, taken)) {
    ::close(fd);
    return put_back();
  }
  const bool wiped = opened.st_nlink == 1 && Overwrite(fd, opened.st_size);
  const bool closed = ::close(fd) == 0;
  if (::unlink(hidden.c_str()) != 0) return WipeResult::kNotDeleted;
  return wiped && closed ? WipeResult::kWiped : WipeResult::kRemoved;
}

}  // namespace jelt::aolwin
