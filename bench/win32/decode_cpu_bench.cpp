// The Windows engine's side of bench/win32_engine.sh, built by the Windows build and run
// under Wine:
//
//   win32_decode_cpu_bench play PATH [--paced]   plays the file to its end on the silent
//                                                output, as fast as the decoder goes or, with
//                                                --paced, in real time as in use, and prints
//                                                the CPU time it took
//   win32_decode_cpu_bench measure PATH [PCM]    prints the file's length in samples and the
//                                                samples decoded from each of a few places to
//                                                the end, and writes the whole decoded sound
//                                                to PCM
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "measure_decoder.h"
#include "win32/mpeg_file.h"
#include "win32/win32_event_loop.h"
#include "win32/win32_files.h"
#include "win32/win32_media_engine.h"

namespace jelt::test {
namespace {

double CpuSeconds() {
  FILETIME created{};
  FILETIME ended{};
  FILETIME kernel{};
  FILETIME user{};
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  const auto seconds = [](const FILETIME& t) {
    return static_cast<double>(static_cast<std::uint64_t>(t.dwHighDateTime) << 32 |
                               t.dwLowDateTime) /
           1e7;
  };
  return seconds(kernel) + seconds(user);
}

int Play(const std::string& path, bool paced) {
  win32::Win32EventLoop loop;
  const double start = loop.Now();
  win32::Win32MediaEngine engine(
      loop, {.output = win32::Win32MediaEngine::Output::kSilent, .real_time = paced});
  bool ended = false;
  engine.on_end_of_stream = [&] { ended = true; };
  engine.Open(path);
  if (engine.Duration() <= 0) {
    std::fprintf(stderr, "cannot play %s\n", path.c_str());
    return 1;
  }
  loop.RunUntil([&] { return ended; });
  std::printf("%.3f s of sound in %.3f s, %.3f s of CPU\n", engine.Duration(), loop.Now() - start,
              CpuSeconds());
  return 0;
}

int Measure(const std::string& path, const char* pcm_path) {
  const auto open = [&] { return win32::MpegFile::Open(win32::Win32Files().OpenForReading(path)); };
  std::unique_ptr<std::ofstream> pcm;
  if (pcm_path != nullptr) pcm = std::make_unique<std::ofstream>(pcm_path, std::ios::binary);
  return PrintMeasures<win32::MpegFile>(open, pcm.get());
}

int Main(int argc, char** argv) {
  const std::string verb = argc > 2 ? argv[1] : "";
  if (verb == "play") return Play(argv[2], argc > 3 && std::strcmp(argv[3], "--paced") == 0);
  if (verb == "measure") return Measure(argv[2], argc > 3 ? argv[3] : nullptr);
  std::fprintf(stderr, "usage: %s play PATH [--paced] | measure PATH [PCM]\n", argv[0]);
  return 2;
}

}  // namespace
}  // namespace jelt::test

int main(int argc, char** argv) {
  return jelt::test::Main(argc, argv);
}
