#include "posix/pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace jelt::posix {

namespace {

// Makes the rename itself durable. Failing here loses nothing that a reader could see, so the
// outcome is not reported.
void SyncDirectoryOf(const std::string& path) {
  const std::string directory = std::filesystem::path(path).parent_path().string();
  const int fd =
      ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A file of this name can only be left over from a process of the same id that died
// mid-write, so it is nobody's and goes.
int CreateFresh(const std::string& path) {
  ::unlink(path.c_str());
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
}

}  // namespace

PendingFile::PendingFile(std::string target, std::string path)
    : target_(std::move(target)), path_(std::move(path)), file_(CreateFresh(path_)) {}

std::unique_ptr<PendingFile> PendingFile::Beside(const std::string& target) {
  struct stat entry {};
  if (::lstat(target.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode) && !S_ISLNK(entry.st_mode)) {
    return nullptr;
  }
  std::unique_ptr<PendingFile> pending(
      new PendingFile(target, target + ".new-" + std::to_string(::getpid())));
  if (!pending->file_.IsOpen()) return nullptr;
  // A link's target lends the new file its permissions, so that settings kept private
  // through a link stay private in the file that takes the link's place.
  struct stat old_info {};
  if (::stat(target.c_str(), &old_info) == 0 &&
      ::fchmod(pending->file_.Descriptor(), old_info.st_mode & 07777) != 0) {
    return nullptr;
  }
  return pending;
}

PendingFile::~PendingFile() {
  file_.Close();
  if (!committed_) ::unlink(path_.c_str());
}

bool PendingFile::Write(std::string_view bytes) {
  if (!file_.WriteAt(written_, bytes)) return false;
  written_ += bytes.size();
  return true;
}

bool PendingFile::Commit() {
  const bool synced = file_.Sync();
  const bool closed = file_.Close();
  if (!synced || !closed) return false;
  committed_ = ::rename(path_.c_str(), target_.c_str()) == 0;
  if (committed_) SyncDirectoryOf(target_);
  return committed_;
}

}  // namespace jelt::posix
