#include "posix/audio_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "posix/quiet_stderr.h"
#include "support/temp_dir.h"

namespace jelt::test {
namespace {

// Sends standard error to a file of its own for as long as it lives.
class StderrToFile {
 public:
  explicit StderrToFile(const std::string& path)
      : saved_fd_(::dup(STDERR_FILENO)), file_fd_(::open(path.c_str(), O_WRONLY | O_CREAT, 0600)) {
    ::dup2(file_fd_, STDERR_FILENO);
  }
  StderrToFile(const StderrToFile&) = delete;
  StderrToFile& operator=(const StderrToFile&) = delete;
  ~StderrToFile() {
    ::dup2(saved_fd_, STDERR_FILENO);
    ::close(saved_fd_);
    ::close(file_fd_);
  }

 private:
  int saved_fd_;
  int file_fd_;
};

void Say(const std::string& text) {
  ASSERT_EQ(::write(STDERR_FILENO, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

// What is written while any silence lasts is gone, whichever ends first; standard error
// that was sent elsewhere meanwhile stays there.
TEST(QuietStderr, SilencesUntilTheLastEndsAndLeavesARedirectionAlone) {
  const TempDir dir;
  {
    const StderrToFile to_file(dir / "first");
    Say("before ");
    {
      auto outer = std::make_unique<posix::QuietStderr>();
      Say("x");
      const posix::QuietStderr inner;
      Say("y");
      outer.reset();
      Say("z");
    }
    Say("after");
  }
  EXPECT_EQ(TempDir::Read(dir / "first"), "before after");

  {
    const StderrToFile to_file(dir / "second");
    {
      const posix::QuietStderr quiet;
      const StderrToFile elsewhere(dir / "elsewhere");
      Say("kept ");
    }
  }
  EXPECT_EQ(TempDir::Read(dir / "elsewhere"), "kept ");
  EXPECT_EQ(TempDir::Read(dir / "second"), "");
}

// Whatever this machine offers, an output opens (the dummy at least, as on a machine
// without a sound card), libout123 says nothing on standard error, and the notice is one
// sentence of the program's own.
TEST(AudioOutput, OpensAnOutputQuietlyAndSaysWhichInOneSentence) {
  for (const posix::OutputDriver driver :
       {posix::OutputDriver::kDummy, posix::OutputDriver::kDefault}) {
    const TempDir dir;
    std::string driver_name, notice;
    {
      const StderrToFile to_file(dir / "stderr");
      posix::AudioOutput output(driver);
      EXPECT_TRUE(output.Start(44100, 2));
      EXPECT_TRUE(output.Start(22050, 1));
      driver_name = output.DriverName();
      notice = output.Notice();
    }
    EXPECT_EQ(TempDir::Read(dir / "stderr"), "");
    if (driver == posix::OutputDriver::kDummy) {
      EXPECT_EQ(driver_name, "dummy");
    }
    EXPECT_FALSE(driver_name.empty());
    EXPECT_EQ(notice.find('\n'), std::string::npos) << notice;
    EXPECT_TRUE(notice.ends_with(".")) << notice;
    EXPECT_EQ(notice.find("without sound") != std::string::npos, driver_name == "dummy") << notice;
  }
}

}  // namespace
}  // namespace jelt::test
