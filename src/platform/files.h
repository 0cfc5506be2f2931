// The file system, as the program uses it: files opened for positioned reads and writes,
// whole files replaced, files wiped, what a path names, directories listed and made, the
// current directory, and how paths are spelt. Paths are UTF-8 text; relative ones are read
// from the current directory.
//
// A name in a directory the member fills can stand for anything, so the same rules hold in
// every implementation: only a regular file is ever opened, and opening never waits (a
// named pipe is refused at once rather than waited on for a writer that never comes);
// nothing is ever written through a symbolic link; a file is replaced whole, so that a
// reader sees the old contents or the new and never a stump.
//
// posix::PosixFiles is the Linux implementation. A Windows one gives each member what its
// "Win32:" note says, with the paths turned into UTF-16 for the wide functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_stamp.h"
#include "platform/path_rules.h"

namespace jelt::platform {

// A regular file opened as raw bytes, closed when the object goes. Reads and writes are
// positioned, so a place in the file is reached without seeking.
// Win32: ReadFile and WriteFile with the offset in an OVERLAPPED, GetFileSizeEx,
// SetFileInformationByHandle with FileEndOfFileInfo, and CloseHandle.
class OpenFile {
 public:
  virtual ~OpenFile() = default;

  // The file's length now; nothing when it cannot be told.
  virtual std::optional<std::uint64_t> Length() const = 0;
  // Reads from the offset until the buffer is full or the file ends: how many bytes came,
  // fewer than the buffer holds only at the end of the file; nothing when a read failed.
  virtual std::optional<std::size_t> ReadAt(std::uint64_t offset, std::span<char> buffer) const = 0;
  // Writes all the bytes at the offset, or fails.
  virtual bool WriteAt(std::uint64_t offset, std::span<const char> bytes) = 0;
  virtual bool Truncate(std::uint64_t length) = 0;
  // Closes the file and tells whether that succeeded: some file systems report a failed
  // write only here. Every operation after it fails.
  virtual bool Close() = 0;
};

// The new contents of a file on their way to taking its place. Dropped before Commit, they
// leave no trace, and the old file stays as it was.
class Replacement {
 public:
  virtual ~Replacement() = default;

  // Adds bytes after those written before; false when not all of them got there.
  virtual bool Write(std::string_view bytes) = 0;
  // Puts what was written on the disk and in the old file's place; false, with the old
  // file as it was, when either step fails.
  virtual bool Commit() = 0;
};

// A drive of the machine, as a drive list shows it: its name, the directory at its top, and
// whether a medium is in it (a floppy drive may stand empty), so that it can be read.
struct Drive {
  std::string name;
  std::string root;
  bool has_medium = true;
};

// What a path names, symbolic links followed.
enum class PathKind { kNothing, kRegularFile, kDirectory, kOther };

// What became of the file a wipe was given.
enum class WipeResult {
  kWiped,       // overwritten to its end, then deleted
  kRemoved,     // its name is gone, but its contents were not (all) overwritten
  kNotDeleted,  // still there, untouched; or nothing was there
};

class Files {
 public:
  // Writes over the contents of a file about to be deleted, whose length is given; true
  // when every write got there.
  using Overwrite = std::function<bool(OpenFile& file, std::uint64_t length)>;

  virtual ~Files() = default;

  // How this file system spells paths: every path that the program builds, tidies, takes
  // apart or compares goes through these rules.
  virtual const PathRules& Paths() const = 0;

  // The regular file at the path, opened for reading (a symbolic link is followed) or for
  // writing (a symbolic link is not, so that a song linked from elsewhere is never changed
  // through the link); null when it cannot be opened or is anything but a regular file.
  // Neither creates nor truncates a file.
  // Win32: CreateFileW with OPEN_EXISTING, every share mode, and for writing
  // FILE_FLAG_OPEN_REPARSE_POINT, refusing a handle whose GetFileType is not
  // FILE_TYPE_DISK or whose attributes hold FILE_ATTRIBUTE_DIRECTORY, or for writing
  // FILE_ATTRIBUTE_REPARSE_POINT.
  virtual std::unique_ptr<OpenFile> OpenForReading(const std::string& path) = 0;
  virtual std::unique_ptr<OpenFile> OpenForWriting(const std::string& path) = 0;

  // New contents for the file at the path, which is created when it does not exist; its
  // directory must exist. The new file is made beside the old one and takes its name only
  // once it is on the disk, so that whatever stops the write on the way (a full disk, an
  // error, the process dying) leaves the old file as it was. An existing file keeps its
  // permissions. A symbolic link at the path is itself replaced by a regular file (with its
  // target's permissions), and its target stays as it was. Null when anything else is at
  // the path (a directory, a named pipe, a device) or no new file can be made.
  // Win32: a new file beside the old one (CREATE_NEW), FlushFileBuffers, then
  // MoveFileExW with MOVEFILE_REPLACE_EXISTING and MOVEFILE_WRITE_THROUGH, which replaces a
  // link rather than its target.
  virtual std::unique_ptr<Replacement> StartReplacing(const std::string& path) = 0;

  // Deletes the file at the path so that its contents do not outlive it: `overwrite` is
  // given the file open for writing, only when it is a regular file with no other name and
  // only once its name is sure to go, and what it wrote reaches the disk before the file is
  // deleted. A symbolic link, or a file that has another name elsewhere, loses this name
  // and nothing else. Anything else at the path (a directory, a named pipe, a device) is
  // left alone. Once writing has begun the file is deleted whatever happens, so a half
  // overwritten file never stands under its own name.
  // Win32: CreateFileW with DELETE and GENERIC_WRITE, no sharing, and
  // FILE_FLAG_OPEN_REPARSE_POINT; a reparse point is deleted as it is; a regular file with
  // nNumberOfLinks 1 (GetFileInformationByHandle) is first marked for deletion
  // (SetFileInformationByHandle with FileDispositionInfo, which proves it can go), then
  // overwritten, flushed and closed, which deletes it.
  virtual WipeResult Wipe(const std::string& path, const Overwrite& overwrite) = 0;

  // Win32: GetFileAttributesExW on the path with its links followed (CreateFileW with
  // FILE_FLAG_BACKUP_SEMANTICS and GetFileInformationByHandle); kOther for a device.
  virtual PathKind KindOf(const std::string& path) = 0;
  // The stamp of the regular file at the path, links followed as opening it for reading
  // follows them, settled by the wall clock; nothing when no regular file is there.
  // Win32: GetFileInformationByHandleEx: the volume serial number and file id, the size,
  // LastWriteTime and ChangeTime, against GetSystemTimePreciseAsFileTime.
  virtual std::optional<FileStamp> Stamp(const std::string& path) = 0;

  // Whether the path names a directory whose entries can be listed and reached.
  // Win32: FindFirstFileW on the directory's "*" succeeds.
  virtual bool IsReadableDirectory(const std::string& path) = 0;
  // The names of the regular files in the directory, links followed, in no particular
  // order; hidden ones are listed too. Nothing when the directory cannot be read.
  // Win32: FindFirstFileW and FindNextFileW, the entries without
  // FILE_ATTRIBUTE_DIRECTORY that are files once their links are followed.
  virtual std::optional<std::vector<std::string>> ListFiles(const std::string& directory) = 0;
  // The names of the directories in the directory, links followed, in no particular order;
  // nothing when the directory cannot be read.
  // Win32: FindFirstFileW and FindNextFileW, the entries with FILE_ATTRIBUTE_DIRECTORY
  // but "." and "..".
  virtual std::optional<std::vector<std::string>> ListDirectories(const std::string& directory) = 0;
  // The machine's drives, in the order a drive list shows them.
  // Win32: GetLogicalDriveStringsW, and GetVolumeInformationW for whether a medium is in.
  virtual std::vector<Drive> Drives() = 0;
  // Makes the directory and any missing directories above it; true when it is there then.
  // Win32: CreateDirectoryW for each missing level.
  virtual bool MakeDirectories(const std::string& path) = 0;
  // The process's current directory as an absolute path; "" when it cannot be told.
  // Win32: GetCurrentDirectoryW.
  virtual std::string CurrentDirectory() = 0;
};

}  // namespace jelt::platform
