// A wave file made fit to be played from memory. Windows plays a sound in memory by the
// sizes its RIFF headers give, and reads as far as they say: a file cut short, or one whose
// sizes lie, would have it read past the end of the bytes. So the sound is built anew from
// the file's format and sample chunks, with every size true to the bytes there are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jelt::win32 {

// The RIFF wave with the file's "fmt " chunk and as much of its "data" chunk as the file
// holds, and nothing else; nothing when the file is no RIFF wave, or lacks either chunk.
std::optional<std::string> MemoryWave(std::string_view file);

}  // namespace jelt::win32
