/*
 * Wraps the program's files so that what it did to a file in place is told. Files opened for
 * writing are wrapped in WrittenFile, which tells on a clean close after any successful write. A
 * wipe is told only when it wiped.
 */
#include "recorded_files.h"

#include <utility>

namespace jelt::windows_app {

// A file opened for writing: once written into, it is told when it closes without error.
class RecordedFiles::WrittenFile final : public platform::OpenFile {
 public:
  WrittenFile(RecordedFiles& files, std::string path, std::unique_ptr<platform::OpenFile> file)
      : files_(files), path_(std::move(path)), file_(std::move(file)) {}

  std::optional<std::uint64_t> Length() const override { return file_->Length(); }
  std::optional<std::size_t> ReadAt(std::uint64_t offset, std::span<char> buffer) const override {
    return file_->ReadAt(offset, buffer);
  }
  bool WriteAt(std::uint64_t offset, std::span<const char> bytes) override {
    if (!file_->WriteAt(offset, bytes)) return false;
    // Only a successful write marks the file; a failed one leaves it unmarked.
    written_ = true;
    return true;
  }
  bool Truncate(std::uint64_t length) override { return file_->Truncate(length); }
  bool Close() override {
    const bool closed = file_->Close();
    if (closed && written_) files_.tell_("[written] " + path_);
    // Cleared on each close, so a second close tells again only after a new write.
    written_ = false;
    return closed;
  }

 private:
  RecordedFiles& files_;
  const std::string path_;
  const std::unique_ptr<platform::OpenFile> file_;
  bool written_ = false;
};

std::unique_ptr<platform::OpenFile> RecordedFiles::OpenForWriting(const std::string& path) {
  std::unique_ptr<platform::OpenFile> file = files_.OpenForWriting(path);
  // A file that could not be opened is passed through as null, with nothing told.
  if (file == nullptr) return nullptr;
  return std::make_unique<WrittenFile>(*this, path, std::move(file));
}

platform::WipeResult RecordedFiles::Wipe(const std::string& path, const Overwrite& overwrite) {
  const platform::WipeResult result = files_.Wipe(path, overwrite);
  if (result == platform::WipeResult::kWiped) tell_("[wipe] " + path);
  return result;
}

}  // namespace jelt::windows_app
