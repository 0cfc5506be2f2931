// jelt itself on a pseudo-terminal, as a person runs it: it starts, answers the first
// start's boxes, takes a command, follows a resize, suspends and comes back, ends, and
// leaves the terminal as it found it. The copy runs from a directory of its own, so that
// its settings (kept beside the program) and the user's count of starts are the test's.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include "support/screen_model.h"
#include "support/temp_dir.h"

namespace jelt::test {
namespace {

using namespace std::chrono_literals;

// Long enough for a loaded machine; a wait ends as soon as the screen shows what it waits for.
constexpr auto kPatience = 20s;

class JeltOnATerminal : public testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path program = home_.Path() / "jelt";
    std::filesystem::copy_file(JELT_PROGRAM, program);
    winsize size{.ws_row = 24, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0 && (errno == ENOENT || errno == ENODEV))
      GTEST_SKIP() << "this machine has no pseudo-terminals";
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      ::setenv("HOME", home_.Path().c_str(), 1);
      ::setenv("XDG_CONFIG_HOME", (home_.Path() / "config").c_str(), 1);
      ::setenv("TERM", "xterm-256color", 1);
      ::unsetenv("NO_COLOR");
      ::execl(program.c_str(), "jelt", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ASSERT_EQ(::tcgetattr(master_, &before_), 0);
  }
  void TearDown() override {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }

  // Reads what jelt draws until the screen has a row that holds `text`; false when it does
  // not come within kPatience.
  bool WaitForRow(const std::string& text) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
      if (RowWith(text) != 0) return true;
      ReadFor(100ms);
    }
    return false;
  }
  // The first row that holds the text; 0 when none does.
  std::string Screen() const {
    std::string rows;
    for (int row = 1; row <= screen_.Rows(); ++row)
      rows += std::to_string(row) + "|" + screen_.Row(row) + "\n";
    return rows;
  }
  int RowWith(const std::string& text) const {
    for (int row = 1; row <= screen_.Rows(); ++row)
      if (screen_.Row(row).find(text) != std::string::npos) return row;
    return 0;
  }
  void ReadFor(std::chrono::milliseconds time) {
    pollfd fd{master_, POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(time.count())) <= 0) return;
    char buffer[4096];
    const ssize_t count = ::read(master_, buffer, sizeof buffer);
    if (count > 0) {
      const std::string_view bytes(buffer, static_cast<std::size_t>(count));
      screen_.Feed(bytes);
      everything_ += bytes;
    }
  }
  void Type(const std::string& keys) {
    ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  void Resize(int rows, int columns) {
    winsize size{.ws_row = static_cast<unsigned short>(rows),
                 .ws_col = static_cast<unsigned short>(columns),
                 .ws_xpixel = 0,
                 .ws_ypixel = 0};
    screen_.Resize(rows, columns);
    // The terminal tells the program of the new size with SIGWINCH.
    ASSERT_EQ(::ioctl(master_, TIOCSWINSZ, &size), 0);
  }
  // The program's way out: its status, once it ended.
  int WaitForEnd() {
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
      ReadFor(100ms);
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        ReadFor(100ms);
        return status;
      }
    }
    return -1;
  }

  TempDir home_;
  pid_t pid_ = -1;
  int master_ = -1;
  bool ended_ = false;
  termios before_{};
  ScreenModel screen_{24, 80};
  std::string everything_;
};

TEST_F(JeltOnATerminal, RunsFromStartToEndAndLeavesTheTerminalAsItWas) {
  // The first start: the program's greeting, then its question for the member's handle.
  ASSERT_TRUE(WaitForRow("right click on the list box")) << everything_;
  EXPECT_TRUE(screen_.OnAlternateScreen());
  Type("\r");
  ASSERT_TRUE(WaitForRow("Enter your handle"));
  Type("Joe\r");
  ASSERT_TRUE(WaitForRow("stopped")) << everything_;
  EXPECT_NE(screen_.Row(1).find("vol 100%"), std::string::npos) << screen_.Row(1);

  // A command said in the room, obeyed, and the top line tells of it.
  Type("vol 40\r");
  ASSERT_TRUE(WaitForRow("vol set to 40%"));
  ASSERT_TRUE(WaitForRow("vol 40%  ·"));
  EXPECT_EQ(RowWith("vol 40%  ·"), 1);

  // A narrower, shorter terminal: everything is drawn anew to its size, the prompt on the
  // last row.
  Resize(20, 60);
  ASSERT_TRUE(WaitForRow("JoeBloggs›")) << Screen();
  EXPECT_EQ(screen_.Row(20).rfind("JoeBloggs›", 0), 0u) << screen_.Row(20);
  EXPECT_NE(screen_.Row(1).find("vol 40%"), std::string::npos) << screen_.Row(1);

  // Ctrl-Z stops jelt as a job, with the terminal given back; the shell's fg continues it.
  Type("\x1a");
  int status = 0;
  ASSERT_EQ(::waitpid(pid_, &status, WUNTRACED), pid_);
  ASSERT_TRUE(WIFSTOPPED(status));
  ReadFor(200ms);
  EXPECT_FALSE(screen_.OnAlternateScreen());
  ::kill(pid_, SIGCONT);
  ASSERT_TRUE(WaitForRow("JoeBloggs›")) << Screen();
  EXPECT_TRUE(screen_.OnAlternateScreen());

  // "end": the program ends, and jelt with it, back on the normal screen, saying so once.
  Type("end\r");
  status = WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(screen_.OnAlternateScreen());
  const std::size_t alternate_left = everything_.rfind("\x1b[?1049l");
  ASSERT_NE(alternate_left, std::string::npos);
  const std::string goodbye = everything_.substr(alternate_left);
  EXPECT_EQ(goodbye.find("ended"), goodbye.rfind("ended")) << goodbye;
  EXPECT_NE(goodbye.find("The program ended."), std::string::npos) << goodbye;
  termios after{};
  ASSERT_EQ(::tcgetattr(master_, &after), 0);
  EXPECT_EQ(after.c_lflag, before_.c_lflag);
  EXPECT_EQ(after.c_iflag, before_.c_iflag);
}

}  // namespace
}  // namespace jelt::test
