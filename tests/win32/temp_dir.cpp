// The tests' temporary directory on Windows (support/temp_dir.h). Windows has no named
// pipes inside directories: Fifo makes one in the pipe namespace instead, a server end
// that nobody serves, and gives its path, which is refused as a Unix named pipe is.
#include "support/temp_dir.h"

#include <windows.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace jelt::test {

namespace {

constexpr int kPipeInstances = 16;

std::atomic<int> made{0};

// The pipes' server ends, closed with the directory that made them.
std::mutex pipes_mutex;
std::map<const TempDir*, std::vector<HANDLE>> pipes;

std::string UniqueSuffix() {
  return std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made) + "-" +
         std::to_string(GetTickCount64());
}

}  // namespace

TempDir::TempDir() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = std::filesystem::temp_directory_path() / ("jelt-test-" + UniqueSuffix());
    if (CreateDirectoryW(path_.c_str(), nullptr)) return;
  }
  throw std::runtime_error("no temporary directory could be made");
}

TempDir::~TempDir() {
  {
    const std::lock_guard lock(pipes_mutex);
    for (HANDLE pipe : pipes[this])
      CloseHandle(pipe);
    pipes.erase(this);
  }
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path path = path_ / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return path.string();
}

std::string TempDir::Fifo(const std::string& name) const {
  const std::wstring pipe_name =
      L"\\\\.\\pipe\\jelt-test-" + std::filesystem::path(UniqueSuffix() + "-" + name).wstring();
  // Each open takes an instance of its own, and a test opens the pipe a few times.
  const std::lock_guard lock(pipes_mutex);
  for (int i = 0; i < kPipeInstances; ++i) {
    const HANDLE pipe = CreateNamedPipeW(pipe_name.c_str(), PIPE_ACCESS_DUPLEX, 0,
                                         PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) throw std::runtime_error("no named pipe could be made");
    pipes[this].push_back(pipe);
  }
  return std::filesystem::path(pipe_name).string();
}

std::string TempDir::Read(const std::string& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace jelt::test
