/*
 * Wraps the disk's files so that each open asks the fault plan first and each write into a file
 * asks it again before the write reaches the disk. A file opened for writing comes back as a
 * WrittenFile. It marks itself written after a write that succeeds, and adds a kWritten event to
 * the record when it then closes without error. New contents come back as a FaultyReplacement,
 * which only gates the writes. Wipe gives the disk an overwrite that consults the plan before
 * calling the program's own, and records a deletion by its result. Both wrappers hold a reference
 * to this object, so it must outlive them.
 */
#include "sim/recording_files.h"

#include <utility>

namespace jelt::sim {

// A file opened for writing: its writes may fail by the plan, and once written into, it is
// recorded when it closes without error.
class RecordingFiles::WrittenFile final : public platform::OpenFile {
 public:
  WrittenFile(RecordingFiles& files, std::string path, std::unique_ptr<platform::OpenFile> file)
      : files_(files), path_(std::move(path)), file_(std::move(file)) {}

  std::optional<std::uint64_t> Length() const override { return file_->Length(); }
  std::optional<std::size_t> ReadAt(std::uint64_t offset, std::span<char> buffer) const override {
    return file_->ReadAt(offset, buffer);
  }
  bool WriteAt(std::uint64_t offset, std::span<const char> bytes) override {
    // The plan is asked before the disk, so a planned failure leaves the file untouched and
    // written_ as it was.
    if (files_.faults_.FileWriteFails(path_) || !file_->WriteAt(offset, bytes)) return false;
    written_ = true;
    return true;
  }
  bool Truncate(std::uint64_t length) override { return file_->Truncate(length); }
  // The close itself is never failed by the plan; only its success decides whether a written file
  // is recorded.
  bool Close() override {
    const bool closed = file_->Close();
    if (closed && written_) files_.record_.Add({FileEvent::Kind::kWritten, path_});
    // Cleared whatever the result, so a second Close records nothing unless another successful
    // write came in between.
    written_ = false;
    return closed;
  }

 private:
  RecordingFiles& files_;
  const std::string path_;
  const std::unique_ptr<platform::OpenFile> file_;
  bool written_ = false;
};

// New contents whose writes may fail by the plan.
class RecordingFiles::FaultyReplacement final : public platform::Replacement {
 public:
  FaultyReplacement(RecordingFiles& files, std::string path,
                    std::unique_ptr<platform::Replacement> replacement)
      : files_(files), path_(std::move(path)), replacement_(std::move(replacement)) {}

  bool Write(std::string_view bytes) override {
    // Short-circuits: a planned failure returns false without passing the bytes to the
    // replacement.
    return !files_.faults_.FileWriteFails(path_) && replacement_->Write(bytes);
  }
  // Commit is not asked of the plan, so replacements fail only through their writes or the disk.
  bool Commit() override { return replacement_->Commit(); }

 private:
  RecordingFiles& files_;
  const std::string path_;
  const std::unique_ptr<platform::Replacement> replacement_;
};

std::unique_ptr<platform::OpenFile> RecordingFiles::OpenForReading(const std::string& path) {
  // A planned failure returns null before the disk is asked, which is what a caller sees for a
  // file that cannot be opened.
  if (faults_.FileOpenFails(path)) return nullptr;
  return disk_.OpenForReading(path);
}

std::unique_ptr<platform::OpenFile> RecordingFiles::OpenForWriting(const std::string& path) {
  if (faults_.FileOpenFails(path)) return nullptr;
  std::unique_ptr<platform::OpenFile> file = disk_.OpenForWriting(path);
  if (!file) return nullptr;
  // Only a file the disk actually opened is wrapped; a null from the disk passes through
  // unrecorded.
  return std::make_unique<WrittenFile>(*this, path, std::move(file));
}

std::unique_ptr<platform::Replacement> RecordingFiles::StartReplacing(const std::string& path) {
  if (faults_.FileOpenFails(path)) return nullptr;
  std::unique_ptr<platform::Replacement> replacement = disk_.StartReplacing(path);
  if (!replacement) return nullptr;
  return std::make_unique<FaultyReplacement>(*this, path, std::move(replacement));
}

// The plan is asked about the writes when they begin, and a failing one stops the overwrite
// before its first write, as a disk that refuses it would.
platform::WipeResult RecordingFiles::Wipe(const std::string& path, const Overwrite& overwrite) {
  // A planned open failure deletes nothing and records nothing.
  if (faults_.FileOpenFails(path)) return platform::WipeResult::kNotDeleted;
  const platform::WipeResult result =
      disk_.Wipe(path, [&](platform::OpenFile& file, std::uint64_t length) {
        // The plan is asked each time the disk calls the overwrite; on a planned failure the
        // program's overwrite is never run.
        return !faults_.FileWriteFails(path) && overwrite(file, length);
      });
  // Only kWiped and kRemoved are recorded; any other result, such as kNotDeleted, leaves the
  // record unchanged.
  if (result == platform::WipeResult::kWiped) record_.Add({FileEvent::Kind::kWiped, path});
  if (result == platform::WipeResult::kRemoved) record_.Add({FileEvent::Kind::kRemoved, path});
  return result;
}

std::vector<platform::Drive> RecordingFiles::Drives() {
  // A fixed pair that does not consult the disk.
  return {{.name = "c:", .root = "/", .has_medium = true},
          {.name = "a:", .root = "a:\\", .has_medium = false}};
}

}  // namespace jelt::sim
