/*
 * Maps output samples to file samples through the list of segments.
 */
#include "win32/file_segments.h"

#include <algorithm>

namespace jelt::win32 {

std::int64_t FileSegments::FileSample(std::int64_t played) const {
  // Segments {0,500} and {300,0} give 50 for played 350; the search starts past the first segment,
  // so after−1 stays valid.
  const auto after = std::upper_bound(
      segments_.begin() + 1, segments_.end(), played,
      [](std::int64_t at, const Segment& segment) { return at < segment.written; });
  const Segment& segment = *(after - 1);
  return segment.file + (played - segment.written);
}

void FileSegments::Forget(std::int64_t played) {
  // One segment always stays.
  while (segments_.size() > 1 && segments_[1].written <= played)
    segments_.pop_front();
}

}  // namespace jelt::win32
