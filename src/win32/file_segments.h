// Where in the file each sample written to the output since playback last started comes
// from: from the start position on, and from the file's beginning again after each time it
// wrapped round (looping). With the output's count of the samples played, that tells the
// place in the file that is being heard, even while the output still holds the end of the
// file with its beginning written after it.
#pragma once

#include <cstdint>
#include <deque>

namespace jelt::win32 {

class FileSegments {
 public:
  // Playback starts anew at the file's sample; nothing written yet.
  void Reset(std::int64_t file_sample) { segments_.assign(1, Segment{0, file_sample}); }
  // The samples written from `written` on are the file's beginning again.
  void Wrapped(std::int64_t written) { segments_.push_back(Segment{written, 0}); }
  // The file's sample that the output's sample `played` came from.
  std::int64_t FileSample(std::int64_t played) const;
  // Forgets the segments wholly played.
  void Forget(std::int64_t played);

 private:
  struct Segment {
    std::int64_t written;  // the output's sample where it begins
    std::int64_t file;     // the file's sample there
  };

  std::deque<Segment> segments_{{0, 0}};
};

}  // namespace jelt::win32
