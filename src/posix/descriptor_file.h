// An open file as a descriptor, closed when the object goes: the Linux open file of the
// Files port.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/files.h"

namespace jelt::posix {

class DescriptorFile final : public platform::OpenFile {
 public:
  // Takes the descriptor over; a negative one makes a file on which every operation fails.
  explicit DescriptorFile(int descriptor) : descriptor_(descriptor) {}
  DescriptorFile(const DescriptorFile&) = delete;
  DescriptorFile& operator=(const DescriptorFile&) = delete;
  ~DescriptorFile() override;

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

  std::optional<std::uint64_t> Length() const override;
  std::optional<std::size_t> ReadAt(std::uint64_t offset, std::span<char> buffer) const override;
  bool WriteAt(std::uint64_t offset, std::span<const char> bytes) override;
  bool Truncate(std::uint64_t length) override;
  bool Close() override;
  // Makes what was written durable.
  bool Sync();

 private:
  int descriptor_;
};

}  // namespace jelt::posix
