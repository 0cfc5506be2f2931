/*
 * Wraps the POSIX file operations so that a test can make opens fail, count reads, and make
 * whole-file replacements stop half-way. Each override checks its flag and otherwise defers to
 * PosixFiles.
 */
#include "support/faulty_files.h"

#include <string_view>
#include <utility>

namespace jelt::test {

namespace {

class HalfWayReplacement final : public platform::Replacement {
 public:
  explicit HalfWayReplacement(std::unique_ptr<platform::Replacement> replacement)
      : replacement_(std::move(replacement)) {}

  // Writes only the first half of the bytes, rounded down (11 bytes give 5 written), ignores what
  // the inner write returned, and always reports failure.
  bool Write(std::string_view bytes) override {
    static_cast<void>(replacement_->Write(bytes.substr(0, bytes.size() / 2)));
    return false;
  }
  bool Commit() override { return replacement_->Commit(); }

 private:
  const std::unique_ptr<platform::Replacement> replacement_;
};

}  // namespace

std::unique_ptr<platform::OpenFile> FaultyFiles::OpenForReading(const std::string& path) {
  // Counted even when the open is refused.
  ++reads;
  return refuse_reads ? nullptr : PosixFiles::OpenForReading(path);
}

std::unique_ptr<platform::OpenFile> FaultyFiles::OpenForWriting(const std::string& path) {
  return refuse_writes ? nullptr : PosixFiles::OpenForWriting(path);
}

std::unique_ptr<platform::Replacement> FaultyFiles::StartReplacing(const std::string& path) {
  if (refuse_writes) return nullptr;
  std::unique_ptr<platform::Replacement> replacement = PosixFiles::StartReplacing(path);
  // A replacement that failed to start is passed back as it is, without the wrapper.
  if (!replacement || !writes_stop_half_way) return replacement;
  return std::make_unique<HalfWayReplacement>(std::move(replacement));
}

}  // namespace jelt::test
