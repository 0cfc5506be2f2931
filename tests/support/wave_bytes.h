// The bytes of a RIFF wave file of silence-like samples, for the start sound's tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace jelt::test {

inline std::string LittleEndian(std::uint32_t value, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i)
    bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  return bytes;
}

// At 22,050 Hz; `format` 1 is PCM, 3 floating point.
inline std::string WaveBytes(int channels, int bits, std::size_t data_bytes, int format = 1) {
  const int rate = 22050;
  const int block = channels * bits / 8;
  const std::string fmt = LittleEndian(format, 2) + LittleEndian(channels, 2) +
                          LittleEndian(rate, 4) + LittleEndian(rate * block, 4) +
                          LittleEndian(block, 2) + LittleEndian(bits, 2);
  const std::string body = "WAVE" + std::string("fmt ") + LittleEndian(16, 4) + fmt + "data" +
                           LittleEndian(static_cast<std::uint32_t>(data_bytes), 4) +
                           std::string(data_bytes, '\x40');
  return "RIFF" + LittleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

}  // namespace jelt::test
