// An open file as a Windows file handle, closed when the object goes: the Windows open file
// of the Files port.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/files.h"
#include "win32/unique_handle.h"

namespace jelt::win32 {

class HandleFile final : public platform::OpenFile {
 public:
  // Takes the handle over; one that is not open makes a file on which every operation fails.
  explicit HandleFile(UniqueHandle handle) : handle_(std::move(handle)) {}

  bool IsOpen() const { return handle_.IsOpen(); }
  HANDLE Get() const { return handle_.Get(); }

  // GetFileSizeEx.
  std::optional<std::uint64_t> Length() const override;
  // ReadFile and WriteFile at the offset given in an OVERLAPPED.
  std::optional<std::size_t> ReadAt(std::uint64_t offset, std::span<char> buffer) const override;
  bool WriteAt(std::uint64_t offset, std::span<const char> bytes) override;
  // SetFileInformationByHandle with FileEndOfFileInfo.
  bool Truncate(std::uint64_t length) override;
  bool Close() override;
  // FlushFileBuffers: what was written is on the disk.
  bool Sync();

 private:
  UniqueHandle handle_;
};

}  // namespace jelt::win32
