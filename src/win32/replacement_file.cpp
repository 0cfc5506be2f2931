#include "win32/replacement_file.h"

#include <optional>
#include <utility>

#include "win32/open_existing.h"
#include "win32/wide_text.h"

namespace jelt::win32 {

namespace {

// The attributes that the new file takes over from the old one, so that a settings file
// kept hidden stays hidden. A read-only file is not taken over: Windows refuses to replace
// it, and it stays as it was.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// What is at the target may take new contents: nothing, a regular file, or a link to
// anything but a directory, which is itself replaced. The attributes to keep come back.
std::optional<DWORD> ReplaceableAttributes(const std::string& target) {
  const UniqueHandle old = OpenExisting(target, FILE_READ_ATTRIBUTES, kShareAll,
                                        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS);
  if (!old.IsOpen()) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return 0;
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!IsRegularFile(old.Get(), true, info)) return std::nullopt;
  return info.dwFileAttributes & kKeptAttributes;
}

}  // namespace

ReplacementFile::ReplacementFile(std::wstring target, std::wstring path, UniqueHandle file)
    : target_(std::move(target)), path_(std::move(path)), file_(std::move(file)) {}

// A file of the new file's name can only be left over from a process of the same id that
// died mid-write, so it is nobody's and goes.
std::unique_ptr<ReplacementFile> ReplacementFile::Beside(const std::string& target) {
  const std::optional<std::wstring> wide_target = Widen(target);
  if (!wide_target || wide_target->empty()) return nullptr;
  const std::optional<DWORD> attributes = ReplaceableAttributes(target);
  if (!attributes) return nullptr;
  std::wstring path = *wide_target + L".new-" + std::to_wstring(GetCurrentProcessId());
  DeleteFileW(path.c_str());
  UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | *attributes, nullptr));
  if (!file.IsOpen()) return nullptr;
  return std::unique_ptr<ReplacementFile>(
      new ReplacementFile(*wide_target, std::move(path), std::move(file)));
}

ReplacementFile::~ReplacementFile() {
  file_.Close();
  if (!committed_) DeleteFileW(path_.c_str());
}

bool ReplacementFile::Write(std::string_view bytes) {
  if (!file_.WriteAt(written_, bytes)) return false;
  written_ += bytes.size();
  return true;
}

bool ReplacementFile::Commit() {
  const bool synced = file_.Sync();
  const bool closed = file_.Close();
  if (!synced || !closed) return false;
  committed_ = MoveFileExW(path_.c_str(), target_.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  return committed_;
}

}  // namespace jelt::win32
