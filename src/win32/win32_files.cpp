/*
 * Carries out the platform's file operations on Windows by turning each UTF-8 path into UTF-16 and
 * calling the wide-character API. Opening goes through OpenExisting and hands back a HandleFile
 * only when the handle is on a regular file. KindOf reads attributes from a handle opened with
 * backup semantics, which lets directories open too. ForEachEntry walks a directory with
 * FindFirstFileExW and FindNextFileW, and the list methods sort its entries into files and
 * directories, asking KindOf about reparse points. Replacing, wiping and stamps are handed to
 * helpers of their own.
 */
#include "win32/win32_files.h"

#include <windows.h>

#include <functional>

#include "win32/file_stamp.h"
#include "win32/file_wipe.h"
#include "win32/handle_file.h"
#include "win32/open_existing.h"
#include "win32/replacement_file.h"
#include "win32/wide_text.h"

namespace jelt::win32 {

namespace {

// Null when the path cannot be opened or the handle is not on a regular file, so callers see a
// directory, a device or a missing path alike as nothing opened.
std::unique_ptr<platform::OpenFile> OpenRegularFile(const std::string& path, DWORD access,
                                                    DWORD flags) {
  UniqueHandle file = OpenExisting(path, access, kShareAll, flags);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.IsOpen() || !IsRegularFile(file.Get(), false, info)) return nullptr;
  return std::make_unique<HandleFile>(std::move(file));
}

bool EndsWithSeparator(std::wstring_view path) {
  return !path.empty() && (path.back() == L'\\' || path.back() == L'/');
}

// A search handle is released with FindClose, not CloseHandle. Owning it here closes it on every
// return from ForEachEntry. Copying is deleted so that it is closed once.
class UniqueFind {
 public:
  explicit UniqueFind(HANDLE find) : find_(find) {}
  UniqueFind(const UniqueFind&) = delete;
  UniqueFind& operator=(const UniqueFind&) = delete;
  ~UniqueFind() {
    if (IsOpen()) FindClose(find_);
  }
  bool IsOpen() const { return find_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return find_; }

 private:
  HANDLE find_;
};

// Declared ahead because ForEachEntry uses it, while its body needs Win32Files, which comes later.
bool IsDirectory(const std::string& path);

// Calls `each` with every entry of the directory but "." and ".."; false when the
// directory cannot be listed. An empty root directory lists nothing and is no failure.
bool ForEachEntry(const std::string& directory,
                  const std::function<void(const WIN32_FIND_DATAW& entry)>& each) {
  std::optional<std::wstring> pattern = Widen(directory);
  if (!pattern || pattern->empty()) return false;
  // "C:\" becomes "C:\*" and "C:\dir" becomes "C:\dir\*", so there is never a doubled or missing
  // separator.
  pattern->append(EndsWithSeparator(*pattern) ? L"*" : L"\\*");
  WIN32_FIND_DATAW entry{};
  const UniqueFind find(FindFirstFileExW(pattern->c_str(), FindExInfoBasic, &entry,
                                         FindExSearchNameMatch, nullptr,
                                         FIND_FIRST_EX_LARGE_FETCH));
  // ERROR_FILE_NOT_FOUND counts as an empty listing only when the path really is a directory.
  // Every other failure to open the search is a failure.
  if (!find.IsOpen()) return GetLastError() == ERROR_FILE_NOT_FOUND && IsDirectory(directory);
  do {
    const std::wstring_view name = entry.cFileName;
    if (name != L"." && name != L"..") each(entry);
  } while (FindNextFileW(find.Get(), &entry));
  // FindNextFileW stops with ERROR_NO_MORE_FILES when the listing is complete. Any other error
  // means it broke off part way, so the caller gets false even though some entries were already
  // passed to `each`.
  return GetLastError() == ERROR_NO_MORE_FILES;
}

bool IsDirectory(const std::string& path) {
  // Win32Files holds no state, so a fresh one made here answers as any other would.
  return Win32Files().KindOf(path) == platform::PathKind::kDirectory;
}

bool Has(const WIN32_FIND_DATAW& entry, DWORD attribute) {
  return (entry.dwFileAttributes & attribute) != 0;
}

}  // namespace

std::unique_ptr<platform::OpenFile> Win32Files::OpenForReading(const std::string& path) {
  return OpenRegularFile(path, GENERIC_READ, 0);
}

std::unique_ptr<platform::OpenFile> Win32Files::OpenForWriting(const std::string& path) {
  // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself rather than what it leads to, so the
  // regular-file check is made on the link.
  return OpenRegularFile(path, GENERIC_WRITE, FILE_FLAG_OPEN_REPARSE_POINT);
}

std::unique_ptr<platform::Replacement> Win32Files::StartReplacing(const std::string& path) {
  return ReplacementFile::Beside(path);
}

platform::WipeResult Win32Files::Wipe(const std::string& path, const Overwrite& overwrite) {
  return WipeFile(path, overwrite);
}

platform::PathKind Win32Files::KindOf(const std::string& path) {
  const UniqueHandle opened =
      OpenExisting(path, FILE_READ_ATTRIBUTES, kShareAll, FILE_FLAG_BACKUP_SEMANTICS);
  if (!opened.IsOpen()) return platform::PathKind::kNothing;
  BY_HANDLE_FILE_INFORMATION info{};
  // A handle that opens but that OnDisk does not accept is reported as kOther rather than as a
  // file or directory.
  if (!OnDisk(opened.Get(), info)) return platform::PathKind::kOther;
  return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? platform::PathKind::kDirectory
                                                                 : platform::PathKind::kRegularFile;
}

std::optional<platform::FileStamp> Win32Files::Stamp(const std::string& path) {
  return StampOf(path, WallClock_ns());
}

bool Win32Files::IsReadableDirectory(const std::string& path) {
  // The empty callback means the listing is made only to learn whether it succeeds.
  return IsDirectory(path) && ForEachEntry(path, [](const WIN32_FIND_DATAW&) {});
}

// A link is listed as what it leads to, so an entry that is a reparse point is looked at
// through its link; one that leads nowhere is not listed.
std::optional<std::vector<std::string>> Win32Files::ListFiles(const std::string& directory) {
  std::vector<std::string> names;
  const bool listed = ForEachEntry(directory, [&](const WIN32_FIND_DATAW& entry) {
    const std::string name = Narrow(entry.cFileName);
    const bool file =
        Has(entry, FILE_ATTRIBUTE_REPARSE_POINT)
            ? KindOf(WindowsPaths().JoinPath(directory, name)) == platform::PathKind::kRegularFile
            : !Has(entry, FILE_ATTRIBUTE_DIRECTORY);
    if (file) names.push_back(name);
  });
  if (!listed) return std::nullopt;
  return names;
}

std::optional<std::vector<std::string>> Win32Files::ListDirectories(const std::string& directory) {
  std::vector<std::string> names;
  const bool listed = ForEachEntry(directory, [&](const WIN32_FIND_DATAW& entry) {
    const std::string name = Narrow(entry.cFileName);
    const bool folder =
        Has(entry, FILE_ATTRIBUTE_REPARSE_POINT)
            ? KindOf(WindowsPaths().JoinPath(directory, name)) == platform::PathKind::kDirectory
            : Has(entry, FILE_ATTRIBUTE_DIRECTORY);
    if (folder) names.push_back(name);
  });
  if (!listed) return std::nullopt;
  return names;
}

// Looking into a drive without a disc would otherwise bring up Windows' own box asking
// for one.
std::vector<platform::Drive> Win32Files::Drives() {
  wchar_t roots[512];
  const DWORD length = GetLogicalDriveStringsW(512, roots);
  // Zero means the call failed. A value above 512 is the size the list would need, so the buffer
  // held none of it.
  if (length == 0 || length > 512) return {};
  DWORD old_mode = 0;
  // Restored at the end, so the thread's own error mode is left as it was found.
  SetThreadErrorMode(SEM_FAILCRITICALERRORS, &old_mode);
  std::vector<platform::Drive> drives;
  for (const wchar_t* root = roots; *root != L'\0'; root += wcslen(root) + 1) {
    const std::string text = Narrow(root);
    // "C:\" gives "C:", then "c:"; only ASCII A to Z are lowered.
    std::string name = text.substr(0, 2);
    name[0] = static_cast<char>(name[0] >= 'A' && name[0] <= 'Z' ? name[0] - 'A' + 'a' : name[0]);
    drives.push_back({.name = name, .root = text, .has_medium = IsReadableDirectory(text)});
  }
  SetThreadErrorMode(old_mode, nullptr);
  return drives;
}

// Each level is made in turn; one that cannot be made (a drive, a server's share, a level
// that is there already) is passed over, and whether the whole path is a directory at the
// end decides.
bool Win32Files::MakeDirectories(const std::string& path) {
  const std::optional<std::wstring> wide = Widen(path);
  if (!wide || wide->empty()) return false;
  // Searching from 1 keeps a leading separator, as in "\\server", from yielding an empty prefix.
  // "C:\a\b" tries "C:" and "C:\a", then the whole path below.
  for (std::size_t at = wide->find_first_of(L"\\/", 1); at != std::wstring::npos;
       at = wide->find_first_of(L"\\/", at + 1)) {
    CreateDirectoryW(wide->substr(0, at).c_str(), nullptr);
  }
  CreateDirectoryW(wide->c_str(), nullptr);
  return KindOf(path) == platform::PathKind::kDirectory;
}

std::string Win32Files::CurrentDirectory() {
  for (;;) {
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) return "";
    std::wstring directory(needed, L'\0');
    const DWORD length = GetCurrentDirectoryW(needed, directory.data());
    if (length == 0) return "";
    // The directory may have changed to a longer one in between.
    if (length >= needed) continue;
    directory.resize(length);
    return Narrow(directory);
  }
}

}  // namespace jelt::win32
