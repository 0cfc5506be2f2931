// Reading, rewriting and removing the ID3v1 tag of a file, by its full path. Every
// operation first reads the file's tag into CurrentTag, so nothing depends on what an
// earlier call left there; CurrentTag then holds the fields as read (blank when the file
// has no tag), not what the operation went on to write.
//
// Writes fail quietly: a setter or RemoveTag that cannot write leaves the file as it was
// and returns false. The length of a tagged file never changes, and its genre byte is
// neither read nor written.
//
// The callers read the five fields of one file one after the other, each getter reading
// the tag again. So the tag read last is kept with the file's stamp (platform/file_stamp.h),
// and a read of the same path whose stamp is still the same, and settled, takes it without
// opening the file: one stat in place of an open, a read and a close. Anything that gives
// the file another stamp (another size, other times, another file under the name, no file)
// makes the next read go to the file; so does every write of this object's own, whatever
// the stamp says. The kept tag is as right as the stamp: platform/file_stamp.h says what a
// stamp relies on and when it could miss a change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "id3tag/tag_image.h"
#include "id3tag/tag_record.h"
#include "platform/file_stamp.h"
#include "platform/files.h"

namespace jelt::id3tag {

class Id3Tags {
 public:
  // The files must outlive this object.
  explicit Id3Tags(platform::Files& files) : files_(&files) {}

  const TagRecord& CurrentTag() const { return current_tag_; }

  // Refills CurrentTag and tells whether a file exists at the path, with a tag or without.
  // A file that exists but cannot be read counts as one without a tag.
  bool ReadTag(const std::string& path);

  // The field without its trailing spaces; "" when the file has no tag or does not exist.
  std::string TagTitle(const std::string& path) { return Field(path, TagField::kTitle); }
  std::string TagArtist(const std::string& path) { return Field(path, TagField::kArtist); }
  std::string TagAlbum(const std::string& path) { return Field(path, TagField::kAlbum); }
  std::string TagYear(const std::string& path) { return Field(path, TagField::kYear); }
  std::string TagComment(const std::string& path) { return Field(path, TagField::kComment); }

  // Rewrites the tag with one field replaced by the value (its trailing spaces removed,
  // then cut or padded to the field's width). A file without a tag gets a new record
  // appended, with the other fields blank and the genre "unknown". Returns whether the
  // file was written; a missing file, one shorter than a tag, or one that cannot be read
  // or written is left alone.
  bool SetTagTitle(const std::string& path, std::string_view value) {
    return SetField(path, TagField::kTitle, value);
  }
  bool SetTagArtist(const std::string& path, std::string_view value) {
    return SetField(path, TagField::kArtist, value);
  }
  bool SetTagAlbum(const std::string& path, std::string_view value) {
    return SetField(path, TagField::kAlbum, value);
  }
  bool SetTagYear(const std::string& path, std::string_view value) {
    return SetField(path, TagField::kYear, value);
  }
  bool SetTagComment(const std::string& path, std::string_view value) {
    return SetField(path, TagField::kComment, value);
  }

  // Blanks the tag: everything but the genre byte becomes zero bytes, so the marker is
  // gone and the length stays. Returns whether a tag was blanked; a file without one is
  // left alone.
  bool RemoveTag(const std::string& path);

 private:
  // What the end of a file holds, as far as writing a tag there is concerned.
  enum class Tail {
    kNoFile,
    kUnusable,  // shorter than a tag, or unreadable: nothing may be written there
    kUntagged,
    kTagged,
  };

  // The tag read last, while CurrentTag holds it.
  struct Kept {
    std::string path;
    platform::FileStamp stamp;
    Tail tail;
  };

  // Reads the file's tag into CurrentTag, or takes the kept one.
  Tail Refill(const std::string& path);
  // Reads the last kTagSize bytes of the file, when it has them. The stamp's size is tried
  // first as the file's length.
  Tail ReadEnd(const std::string& path, const platform::FileStamp& stamp, TagBytes& bytes);
  std::string Field(const std::string& path, TagField field);
  bool SetField(const std::string& path, TagField field, std::string_view value);

  platform::Files* files_;
  TagRecord current_tag_;
  // Set only by a read that found a settled stamp, and dropped whenever CurrentTag is
  // refilled from another read and before every write.
  std::optional<Kept> kept_;
};

}  // namespace jelt::id3tag
