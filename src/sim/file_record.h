// What the program did to files, in the order it did it, for the world's host to tell.
//
// Writing into a file in place is how the program puts a tag into a song, and one change of
// a tag takes several writes: the tag editor rewrites the whole tag once for each of its
// five fields. So writes into one file, one after the other with nothing else recorded and
// the record not taken in between, make one event. A host that takes the record whenever it
// is about to tell something else finds one event for each change, told before what came
// after it.
#pragma once

#include <string>
#include <vector>

namespace jelt::sim {

struct FileEvent {
  enum class Kind {
    kWiped,    // overwritten, then deleted
    kRemoved,  // deleted without being overwritten: a link, or a second name of a file
    kWritten,  // written into in place, and closed without error
  };
  Kind kind;
  std::string path;

  bool operator==(const FileEvent&) const = default;
};

class FileRecord {
 public:
  void Add(FileEvent event);
  // The events since the last call, oldest first.
  std::vector<FileEvent> Take();

 private:
  std::vector<FileEvent> events_;
};

}  // namespace jelt::sim
