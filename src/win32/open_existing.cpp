/*
 * Opens existing files by UTF-8 path through CreateFileW, and checks that a handle is a disk file
 * that is not a directory.
 */
#include "win32/open_existing.h"

#include <optional>

#include "win32/wide_text.h"

namespace jelt::win32 {

UniqueHandle OpenExisting(const std::string& path, DWORD access, DWORD share, DWORD flags) {
  const std::optional<std::wstring> wide = Widen(path);
  // A path that cannot be widened, or is empty, yields a handle that is not open.
  if (!wide || wide->empty()) return UniqueHandle();
  return UniqueHandle(CreateFileW(
      wide->c_str(), access, share, nullptr, OPEN_EXISTING,
      FILE_ATTRIBUTE_NORMAL | SECURITY_SQOS_PRESENT | SECURITY_ANONYMOUS | flags, nullptr));
}

bool OnDisk(HANDLE handle, BY_HANDLE_FILE_INFORMATION& info) {
  // On failure `info` may be left partly filled and must not be read.
  return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) != 0;
}

bool IsRegularFile(HANDLE handle, bool links_allowed, BY_HANDLE_FILE_INFORMATION& info) {
  if (!OnDisk(handle, info)) return false;
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  // Reparse points pass only when links_allowed.
  return links_allowed || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

}  // namespace jelt::win32
