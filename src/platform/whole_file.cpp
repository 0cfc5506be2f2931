/*
 * ReadWholeFile reads in 4096-byte chunks at growing offsets until a read comes short;
 * ReplaceWholeFile stops at the first step that fails among start, write and commit.
 */
#include "platform/whole_file.h"

#include <array>
#include <memory>

namespace jelt::platform {

std::optional<std::string> ReadWholeFile(Files& files, const std::string& path) {
  const std::unique_ptr<OpenFile> file = files.OpenForReading(path);
  if (!file) return std::nullopt;
  std::string contents;
  // The length only sizes the buffer; an unknown length reserves nothing.
  contents.reserve(file->Length().value_or(0));
  std::array<char, 4096> chunk;
  for (;;) {
    // Each read starts where the contents so far end; a file whose size is a multiple of 4096 ends
    // on one more read that gets 0 bytes.
    const std::optional<std::size_t> got = file->ReadAt(contents.size(), chunk);
    if (!got) return std::nullopt;
    contents.append(chunk.data(), *got);
    // A read comes short only where the file ends.
    if (*got < chunk.size()) return contents;
  }
}

bool ReplaceWholeFile(Files& files, const std::string& path, std::string_view contents) {
  const std::unique_ptr<Replacement> replacement = files.StartReplacing(path);
  return replacement && replacement->Write(contents) && replacement->Commit();
}

}  // namespace jelt::platform
