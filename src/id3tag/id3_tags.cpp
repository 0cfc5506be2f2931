#include "id3tag/id3_tags.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "id3tag/tag_image.h"

namespace jelt::id3tag {

namespace {

using platform::OpenFile;

// A file opened for writing whose last kTagSize bytes are where a tag lies or would lie.
struct TagPosition {
  std::unique_ptr<OpenFile> file;
  std::uint64_t length = 0;
  std::uint64_t Offset() const { return length - kTagSize; }
};

std::optional<TagPosition> OpenTagPosition(platform::Files& files, const std::string& path) {
  TagPosition position{files.OpenForWriting(path)};
  if (!position.file) return std::nullopt;
  const std::optional<std::uint64_t> length = position.file->Length();
  if (!length || *length < kTagSize) return std::nullopt;
  position.length = *length;
  return position;
}

bool OverwriteTag(TagPosition& position, const TagImage& image) {
  return position.file->WriteAt(position.Offset(), image) && position.file->Close();
}

// An append that fails part way is cut back, so that the audio keeps its old end.
bool AppendTag(TagPosition& position, const TagImage& image) {
  TagBytes record;
  std::copy(image.begin(), image.end(), record.begin());
  record.back() = static_cast<char>(kUnknownGenre);
  if (!position.file->WriteAt(position.length, record)) {
    position.file->Truncate(position.length);
    return false;
  }
  return position.file->Close();
}

enum class EndRead { kRead, kNotRegularFile, kFailed };

// Fills the bytes with the file's last kTagSize bytes; kFailed when the file is shorter than
// a tag or cannot be read. A length the caller expects is tried first, in one read that
// asks for a byte more than a tag: getting exactly a tag's worth proves that the file ends
// there, which saves asking for its length.
EndRead ReadLastBytes(const OpenFile& file, TagBytes& bytes,
                      std::optional<std::uint64_t> expected_length) {
  if (expected_length && *expected_length >= bytes.size()) {
    std::array<char, kTagSize + 1> window;
    const std::optional<std::size_t> got = file.ReadAt(*expected_length - bytes.size(), window);
    if (got == bytes.size()) {
      std::copy_n(window.begin(), bytes.size(), bytes.begin());
      return EndRead::kRead;
    }
  }
  const std::optional<std::uint64_t> length = file.Length();
  if (!length) return EndRead::kNotRegularFile;
  if (*length < bytes.size() || file.ReadAt(*length - bytes.size(), bytes) != bytes.size()) {
    return EndRead::kFailed;
  }
  return EndRead::kRead;
}

}  // namespace

bool Id3Tags::ReadTag(const std::string& path) {
  return Refill(path) != Tail::kNoFile;
}

// The stamp is taken before the file is read, so a change made while it is read gives a
// later stamp than the one kept with what was read, and the next read goes to the file.
Id3Tags::Tail Id3Tags::Refill(const std::string& path) {
  const std::optional<platform::FileStamp> stamp = files_->Stamp(path);
  // Only a settled stamp is kept, and an equal one is settled too.
  if (stamp && kept_ && kept_->stamp == *stamp && kept_->path == path) return kept_->tail;
  kept_.reset();
  TagBytes bytes;
  const Tail tail = stamp ? ReadEnd(path, *stamp, bytes) : Tail::kNoFile;
  if (tail == Tail::kTagged) {
    DecodeTag(bytes, current_tag_);
  } else {
    current_tag_.Clear();
  }
  if ((tail == Tail::kTagged || tail == Tail::kUntagged) && stamp->settled) {
    kept_ = Kept{path, *stamp, tail};
  }
  return tail;
}

Id3Tags::Tail Id3Tags::ReadEnd(const std::string& path, const platform::FileStamp& stamp,
                               TagBytes& bytes) {
  const std::unique_ptr<OpenFile> file = files_->OpenForReading(path);
  if (!file) {
    return files_->KindOf(path) == platform::PathKind::kRegularFile ? Tail::kUnusable
                                                                    : Tail::kNoFile;
  }
  switch (ReadLastBytes(*file, bytes, stamp.size)) {
    case EndRead::kRead:
      return HasTagMarker(bytes) ? Tail::kTagged : Tail::kUntagged;
    case EndRead::kNotRegularFile:
      return Tail::kNoFile;
    case EndRead::kFailed:
      break;
  }
  return Tail::kUnusable;
}

std::string Id3Tags::Field(const std::string& path, TagField field) {
  if (!ReadTag(path)) return "";
  return std::string(WithoutTrailingSpaces(current_tag_.Field(field)));
}

bool Id3Tags::SetField(const std::string& path, TagField field, std::string_view value) {
  const Tail tail = Refill(path);
  if (tail != Tail::kTagged && tail != Tail::kUntagged) return false;
  kept_.reset();
  TagRecord record = current_tag_;
  record.SetField(field, WithoutTrailingSpaces(value));
  std::optional<TagPosition> position = OpenTagPosition(*files_, path);
  if (!position) return false;
  const TagImage image = EncodeTag(record);
  return tail == Tail::kTagged ? OverwriteTag(*position, image) : AppendTag(*position, image);
}

bool Id3Tags::RemoveTag(const std::string& path) {
  if (Refill(path) != Tail::kTagged) return false;
  kept_.reset();
  std::optional<TagPosition> position = OpenTagPosition(*files_, path);
  if (!position) return false;
  const TagImage zeros{};
  return OverwriteTag(*position, zeros);
}

}  // namespace jelt::id3tag
