/*
 * Records file events in order, folding a write that repeats the last event into it, and hands
 * them all over at once.
 */
#include "sim/file_record.h"

#include <utility>

namespace jelt::sim {

void FileRecord::Add(FileEvent event) {
  const bool same_write =
      event.kind == FileEvent::Kind::kWritten && !events_.empty() && events_.back() == event;
  if (!same_write) events_.push_back(std::move(event));
}

std::vector<FileEvent> FileRecord::Take() {
  return std::exchange(events_, {});
}

}  // namespace jelt::sim
