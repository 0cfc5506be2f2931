/*
 * Creates a uniquely named directory under the system temporary directory when constructed and
 * deletes it recursively when destroyed. Files and named pipes are made inside it, at paths
 * relative to that root.
 */
#include "support/temp_dir.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace jelt::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "jelt-test-XXXXXX").string();
  // mkdtemp rewrites the trailing XXXXXX in the buffer in place, so the buffer then holds the path
  // it created.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps remove_all from throwing out of a destructor.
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
  const std::filesystem::path path = path_ / name;
  std::filesystem::create_directories(path.parent_path());
  if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
  return path.string();
}

// A file that cannot be opened reads as an empty string.
std::string TempDir::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace jelt::test
