#include "win32/file_wipe.h"

#include <optional>

#include "win32/handle_file.h"
#include "win32/open_existing.h"
#include "win32/wide_text.h"

namespace jelt::win32 {

namespace {

using platform::WipeResult;

// Marks the open file for deletion when its last handle closes. Windows refuses when the
// name cannot go (the directory's permissions, a read-only file), so success proves that
// it will.
bool MarkForDeletion(HANDLE file) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = TRUE;
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) !=
         0;
}

bool NameIsGone(const std::string& path) {
  const std::optional<std::wstring> wide = Widen(path);
  if (!wide) return false;
  if (GetFileAttributesW(wide->c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

// The file is opened as itself (a link is not followed), for writing and deleting, shared
// with nobody: from then on no one else can open it, so what is overwritten is the file that
// was looked at. It must be a regular file with no other name, whose contents would
// outlive the deletion and be destroyed for nothing; a link, or a second name of a file,
// loses this name and nothing else. It is marked for deletion before a byte is written,
// which proves that it can go, and goes when the handle closes, whatever the overwriting
// came to, so a half-wiped song never stands under its own name. Should the name still be
// there after the close, the file is reported as not deleted.
WipeResult WipeFile(const std::string& path, const platform::Files::Overwrite& overwrite) {
  UniqueHandle opened = OpenExisting(path, DELETE | GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0,
                                     FILE_FLAG_OPEN_REPARSE_POINT);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!opened.IsOpen() || !IsRegularFile(opened.Get(), true, info)) return WipeResult::kNotDeleted;
  const bool link = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  if (!MarkForDeletion(opened.Get())) return WipeResult::kNotDeleted;
  HandleFile file(std::move(opened));
  bool wiped = false;
  if (!link && info.nNumberOfLinks == 1) {
    const std::uint64_t length =
        static_cast<std::uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    wiped = overwrite(file, length) && file.Sync();
  }
  const bool closed = file.Close();
  if (!NameIsGone(path)) return WipeResult::kNotDeleted;
  return wiped && closed ? WipeResult::kWiped : WipeResult::kRemoved;
}

}  // namespace jelt::win32
