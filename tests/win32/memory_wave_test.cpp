/*
 * Checks that MemoryWave rebuilds a WAVE file's header so that its sizes match the bytes actually
 * present. Each accepted case must start with RIFF and a RIFF size equal to its length less eight.
 * It must carry the whole file's format chunk and a data chunk counting only the sample bytes
 * there. Text, files cut inside the header, headers with no samples, and a bare RIFF/WAVE are
 * refused.
 */
#include "win32/memory_wave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/wave_bytes.h"

namespace jelt::test {
namespace {

// Windows reads a sound in memory as far as its headers say: what is handed over must say
// no more than there is, whatever the file claimed.
TEST(MemoryWave, SizesAreTrueToTheBytesThereAre) {
  const std::string whole = WaveBytes(2, 16, 400);
  std::string lying_data = whole;
  // Bytes 40 to 43 hold the data chunk's size; a claim of 1,000,000 over 400 real bytes must come
  // out as 400.
  lying_data.replace(40, 4, LittleEndian(1'000'000, 4));
  std::string lying_riff = whole;
  lying_riff.replace(4, 4, LittleEndian(1'000'000, 4));
  // The three-byte LIST chunk is padded to even length with one zero byte, and the RIFF size says
  // 0; the output must still match the whole file from offset 12, so this chunk is not carried
  // over.
  const std::string extra_chunk = "RIFF" + LittleEndian(0, 4) + "WAVE" + "LIST" +
                                  LittleEndian(3, 4) + "abc" + std::string(1, '\0') +
                                  whole.substr(12);
  struct Case {
    const char* what;
    std::string file;
    std::size_t samples;  // bytes of the data chunk handed over
  };
  const std::vector<Case> cases = {
      {"a whole file", whole, 400},
      {"cut short in its samples", whole.substr(0, 44 + 100), 100},
      {"a data size past the end", lying_data, 400},
      {"a RIFF size past the end", lying_riff, 400},
      {"a chunk before the format, of odd length", extra_chunk, 400},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> wave = win32::MemoryWave(c.file);
    ASSERT_TRUE(wave.has_value()) << c.what;
    EXPECT_EQ(wave->substr(0, 4), "RIFF") << c.what;
    EXPECT_EQ(wave->substr(4, 4), LittleEndian(static_cast<std::uint32_t>(wave->size() - 8), 4))
        << c.what;
    // Offsets 12 to 35 are the format chunk: its name, its size and sixteen bytes of format.
    EXPECT_EQ(wave->substr(12, 24), whole.substr(12, 24)) << c.what;
    EXPECT_EQ(wave->substr(36, 4), "data") << c.what;
    EXPECT_EQ(wave->substr(40, 4), LittleEndian(static_cast<std::uint32_t>(c.samples), 4))
        << c.what;
    // For example, the file cut to 100 sample bytes gives 44 + 100 = 144 bytes.
    EXPECT_EQ(wave->size(), 44 + c.samples) << c.what;
  }
  for (const std::string& refused :
       {std::string("not a sound at all"), whole.substr(0, 30), whole.substr(0, 44),
        std::string("RIFF") + LittleEndian(4, 4) + "WAVE"}) {
    EXPECT_FALSE(win32::MemoryWave(refused).has_value()) << refused.size();
  }
}

}  // namespace
}  // namespace jelt::test
