// Opening what is already at a path, and asking the handle what it is.
//
// A name in a directory the member fills can stand for anything: a directory, a device
// ("nul.mp3" and "com1.mp3" are devices to Windows whatever directory they are in), the
// client end of a named pipe, a link. Each is opened without waiting (a pipe with no free
// instance fails at once) and then asked what it is, so that nothing but a regular file is
// ever read or written. Asking first by name would leave a moment in which the name could
// change hands. A pipe's server never learns who opened it: the open allows no
// impersonation.
#pragma once

#include <windows.h>

#include <string>

#include "win32/unique_handle.h"

namespace jelt::win32 {

// Every sharing mode: the program never keeps another from the file.
inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// CreateFileW with OPEN_EXISTING on the UTF-8 path; not open when the path is not well-formed
// UTF-8 or nothing can be opened there. `flags` adds FILE_FLAG_OPEN_REPARSE_POINT (the link
// itself, not what it leads to) or FILE_FLAG_BACKUP_SEMANTICS (a directory too).
UniqueHandle OpenExisting(const std::string& path, DWORD access, DWORD share, DWORD flags);

// What the handle leads to: a file or directory on a disk, with its record; false for a
// device, a pipe, or when it cannot be told.
bool OnDisk(HANDLE handle, BY_HANDLE_FILE_INFORMATION& info);

// A regular file on a disk: neither a directory nor, unless links are allowed, a reparse
// point (a link opened as itself).
bool IsRegularFile(HANDLE handle, bool links_allowed, BY_HANDLE_FILE_INFORMATION& info);

}  // namespace jelt::win32
