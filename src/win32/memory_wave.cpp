#include "win32/memory_wave.h"

#include <algorithm>
#include <cstdint>

namespace jelt::win32 {

namespace {

// The smallest format chunk: WAVEFORMAT with its bits per sample, as PCM has it.
constexpr std::size_t kSmallestFormat = 16;

std::uint32_t ReadLittle32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

void AppendLittle32(std::string& out, std::size_t value) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

void AppendChunk(std::string& out, std::string_view id, std::string_view body) {
  out.append(id);
  AppendLittle32(out, body.size());
  out.append(body);
  if (body.size() % 2 != 0) out.push_back('\0');
}

}  // namespace

// Chunks follow one another after the 12 bytes of "RIFF", its size and "WAVE", each an id,
// a size and a body padded to an even length; the file's own RIFF size is not trusted.
std::optional<std::string> MemoryWave(std::string_view file) {
  if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
    return std::nullopt;
  }
  std::optional<std::string_view> format;
  std::optional<std::string_view> samples;
  std::size_t at = 12;
  while (at + 8 <= file.size() && !samples) {
    const std::string_view id = file.substr(at, 4);
    const std::size_t body = at + 8;
    const std::size_t size = std::min<std::size_t>(ReadLittle32(file, at + 4), file.size() - body);
    if (id == "fmt " && size >= kSmallestFormat) format = file.substr(body, size);
    if (id == "data" && format) samples = file.substr(body, size);
    at = body + size + size % 2;
  }
  if (!format || !samples || samples->empty()) return std::nullopt;
  std::string body = "WAVE";
  AppendChunk(body, "fmt ", *format);
  AppendChunk(body, "data", *samples);
  std::string wave = "RIFF";
  AppendLittle32(wave, body.size());
  wave.append(body);
  return wave;
}

}  // namespace jelt::win32
