#include "win32/handle_file.h"

#include <algorithm>

namespace jelt::win32 {

namespace {

// ReadFile and WriteFile take a 32-bit count; a larger span goes in pieces of this size.
constexpr std::size_t kLargestPiece = 1u << 30;

OVERLAPPED At(std::uint64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return at;
}

}  // namespace

std::optional<std::uint64_t> HandleFile::Length() const {
  LARGE_INTEGER size{};
  if (!IsOpen() || !GetFileSizeEx(handle_.Get(), &size) || size.QuadPart < 0) return std::nullopt;
  return static_cast<std::uint64_t>(size.QuadPart);
}

// A read from an offset at or past the end fails with ERROR_HANDLE_EOF on a handle opened
// for synchronous use; that is the end of the file, not a failure.
std::optional<std::size_t> HandleFile::ReadAt(std::uint64_t offset, std::span<char> buffer) const {
  if (!IsOpen()) return std::nullopt;
  std::size_t done = 0;
  while (done < buffer.size()) {
    OVERLAPPED at = At(offset + done);
    DWORD got = 0;
    const auto piece = static_cast<DWORD>(std::min(buffer.size() - done, kLargestPiece));
    if (!ReadFile(handle_.Get(), buffer.data() + done, piece, &got, &at)) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return std::nullopt;
    }
    if (got == 0) break;
    done += got;
  }
  return done;
}

bool HandleFile::WriteAt(std::uint64_t offset, std::span<const char> bytes) {
  if (!IsOpen()) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    OVERLAPPED at = At(offset + done);
    DWORD put = 0;
    const auto piece = static_cast<DWORD>(std::min(bytes.size() - done, kLargestPiece));
    if (!WriteFile(handle_.Get(), bytes.data() + done, piece, &put, &at) || put == 0) {
      return false;
    }
    done += put;
  }
  return true;
}

bool HandleFile::Truncate(std::uint64_t length) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
  return IsOpen() &&
         SetFileInformationByHandle(handle_.Get(), FileEndOfFileInfo, &end, sizeof end) != 0;
}

// The handle is gone after CloseHandle whatever it reports, so it is never retried.
bool HandleFile::Close() {
  return IsOpen() && handle_.Close();
}

bool HandleFile::Sync() {
  return IsOpen() && FlushFileBuffers(handle_.Get()) != 0;
}

}  // namespace jelt::win32
