// jelt itself on a pseudo-terminal, as a person runs it: it starts, answers the first
// start's boxes, takes a command, follows a resize, suspends and comes back, ends, and
// leaves the terminal as it found it, however it ends. The copy runs from a directory of its
// own, so that its settings (kept beside the program) and the user's count of starts are the
// test's. It runs alone on the terminal, or as a job of a small shell, under a parent of its
// own in the same process group, as `make run` runs it.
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
#include <string_view>

#include "support/screen_model.h"
#include "support/temp_dir.h"
#include "ui/terminal/terminal_keys.h"

namespace jelt::test {
namespace {

using namespace std::chrono_literals;
using ui::kMouseOff;
using ui::kMouseOn;

// Long enough for a loaded machine; a wait ends as soon as the screen shows what it waits for.
constexpr auto kPatience = 20s;

// The job control of a shell, after forkpty in the terminal's session leader: it starts
// `program` as a job in a process group of its own, under a parent that waits for it (as
// make does), gives the job the terminal, and when the job stops takes the terminal back,
// says so, and continues the job in the foreground on the next line typed (its fg). It ends
// with the job's status. Only calls that are safe after a fork.
[[noreturn]] void ActAsAShell(const char* program) {
  // The shell moves the terminal between groups from the background.
  ::signal(SIGTTOU, SIG_IGN);
  const pid_t job = ::fork();
  if (job == 0) {
    ::setpgid(0, 0);
    ::tcsetpgrp(STDIN_FILENO, ::getpid());
    ::signal(SIGTTOU, SIG_DFL);
    ::execl("/bin/sh", "sh", "-c", "\"$0\"; exit $?", program, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::setpgid(job, job);
  ::tcsetpgrp(STDIN_FILENO, job);
  for (;;) {
    int status = 0;
    if (::waitpid(job, &status, WUNTRACED) != job) ::_exit(126);
    if (!WIFSTOPPED(status)) {
      ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
    ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
    constexpr std::string_view kStopped = "\r\n[shell] the job stopped\r\n";
    [[maybe_unused]] const ssize_t said = ::write(STDOUT_FILENO, kStopped.data(), kStopped.size());
    char line[64];
    if (::read(STDIN_FILENO, line, sizeof line) <= 0) ::_exit(125);
    ::tcsetpgrp(STDIN_FILENO, job);
    ::kill(-job, SIGCONT);
  }
}

class JeltOnATerminal : public testing::Test {
 protected:
  enum class Parent { kNone, kShell };

  void Start(Parent parent) {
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
      if (parent == Parent::kShell) ActAsAShell(program.c_str());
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

  // Answers the first start's boxes: the author's word, and the handle.
  void AnswerTheFirstBoxes() {
    ASSERT_TRUE(WaitForRow("right click on the list box")) << everything_;
    Type("\r");
    ASSERT_TRUE(WaitForRow("Enter your handle"));
    Type("Joe\r");
    // The main window comes up at the end of the start.
    ASSERT_TRUE(WaitForRow("[PLay List]")) << everything_;
  }

  // Reads what jelt draws until the screen has a row that holds `text`; false when it does
  // not come within kPatience.
  bool WaitForRow(const std::string& text) {
    return WaitFor([&] { return RowWith(text) != 0; });
  }
  // Reads until what came since `from` (a place in everything_) holds `text`.
  bool WaitForOutput(const std::string& text, std::size_t from = 0) {
    return WaitFor([&] { return everything_.find(text, from) != std::string::npos; });
  }
  template <typename Condition>
  bool WaitFor(Condition condition) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
      if (condition()) return true;
      ReadFor(100ms);
    }
    return false;
  }
  std::string Screen() const {
    std::string rows;
    for (int row = 1; row <= screen_.Rows(); ++row)
      rows += std::to_string(row) + "|" + screen_.Row(row) + "\n";
    return rows;
  }
  // The first row that holds the text; 0 when none does.
  int RowWith(const std::string& text) const {
    for (int row = 1; row <= screen_.Rows(); ++row)
      if (screen_.Row(row).find(text) != std::string::npos) return row;
    return 0;
  }
  // Whether the mouse's reports were last asked for, not stopped.
  bool MouseOn() const {
    const std::size_t on = everything_.rfind(kMouseOn);
    const std::size_t off = everything_.rfind(kMouseOff);
    return on != std::string::npos && (off == std::string::npos || off < on);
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
  // The terminal's modes are the ones it had before jelt, and the screen is the normal one
  // with the mouse's reports stopped.
  void ExpectTheTerminalAsItWas() {
    termios after{};
    ASSERT_EQ(::tcgetattr(master_, &after), 0);
    EXPECT_EQ(after.c_lflag, before_.c_lflag);
    EXPECT_EQ(after.c_iflag, before_.c_iflag);
    EXPECT_FALSE(screen_.OnAlternateScreen());
    EXPECT_FALSE(MouseOn());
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
  Start(Parent::kShell);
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
  EXPECT_TRUE(WaitFor([&] { return screen_.Row(1).find("vol 40%") != std::string::npos; }))
      << screen_.Row(1);

  // A narrower, shorter terminal: everything is drawn anew to its size, the prompt on the
  // last row.
  Resize(20, 60);
  ASSERT_TRUE(WaitForRow("JoeBloggs›")) << Screen();
  EXPECT_EQ(screen_.Row(20).rfind("JoeBloggs›", 0), 0u) << screen_.Row(20);
  EXPECT_NE(screen_.Row(1).find("vol 40%"), std::string::npos) << screen_.Row(1);

  // Ctrl-Z stops the whole job, jelt's parent with it, with the terminal given back and the
  // mouse's reports stopped, and the shell has the terminal; its fg continues the job.
  const std::size_t before_stop = everything_.size();
  Type("\x1a");
  ASSERT_TRUE(WaitForOutput("[shell] the job stopped", before_stop)) << everything_;
  EXPECT_FALSE(screen_.OnAlternateScreen());
  EXPECT_FALSE(MouseOn());
  Type("fg\r");
  ASSERT_TRUE(WaitFor([&] { return screen_.OnAlternateScreen() && MouseOn(); }));
  ASSERT_TRUE(WaitForRow("JoeBloggs›")) << Screen();

  // "end": the program ends, and jelt with it, back on the normal screen, saying so once.
  Type("end\r");
  const int status = WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::size_t alternate_left = everything_.rfind("\x1b[?1049l");
  ASSERT_NE(alternate_left, std::string::npos);
  const std::string goodbye = everything_.substr(alternate_left);
  EXPECT_EQ(goodbye.find("ended"), goodbye.rfind("ended")) << goodbye;
  EXPECT_NE(goodbye.find("The program ended."), std::string::npos) << goodbye;
  ExpectTheTerminalAsItWas();
}

// Every size draws something that makes sense, down to one row and one column: the prompt
// on the last row, the top line above it once there are two. A storm of sizes in a row
// leaves it drawn for the last.
TEST_F(JeltOnATerminal, DrawsEverySizeAndOutlastsAStormOfResizes) {
  Start(Parent::kNone);
  AnswerTheFirstBoxes();
  const struct {
    int rows;
    int columns;
    bool header;  // whether the top line shows
  } kSizes[] = {{1, 1, false},    {1, 40, false}, {2, 1, false}, {2, 40, true},
                {3, 20, true},    {4, 300, true}, {5, 30, true}, {100, 1, false},
                {100, 300, true}, {7, 25, true},  {24, 80, true}};
  for (const auto& size : kSizes) {
    Resize(size.rows, size.columns);
    if (size.columns < 20) {
      // Too narrow for the whole prompt: the program lives on, and draws the next size.
      ReadFor(200ms);
      continue;
    }
    ASSERT_TRUE(WaitFor([&] { return screen_.Row(size.rows).starts_with("JoeBloggs›"); }))
        << size.rows << "x" << size.columns << "\n"
        << Screen();
    if (size.header) {
      ASSERT_TRUE(WaitFor([&] { return screen_.Row(1).find("stopped") != std::string::npos; }))
          << size.rows << "x" << size.columns << "\n"
          << Screen();
    }
  }
  for (int i = 0; i < 200; ++i)
    Resize(1 + (i * 37) % 100, 1 + (i * 53) % 300);
  // What was drawn for a size of the storm may come after the model took the last size.
  Resize(30, 100);
  EXPECT_TRUE(WaitFor([&] {
    return screen_.Row(30).starts_with("JoeBloggs›") &&
           screen_.Row(1).find("F1 help") != std::string::npos;
  })) << Screen();
  EXPECT_EQ(::waitpid(pid_, nullptr, WNOHANG), 0);
}

// The panel that a key opens takes the focus; a letter that the focused panel does not take
// moves the focus to the prompt, and it and the letters after it are typed there.
TEST_F(JeltOnATerminal, TheFocusFollowsAPanelThatOpensAndTypingGoesToThePrompt) {
  Start(Parent::kNone);
  AnswerTheFirstBoxes();
  Type("\x1bOQ");  // F2: the player panel
  ASSERT_TRUE(WaitFor([&] { return screen_.Row(24).starts_with("[player]"); })) << Screen();
  Type("l");  // "PLay List": the play list window takes the main window's place
  ASSERT_TRUE(WaitFor([&] { return screen_.Row(24).starts_with("[playlist]"); })) << Screen();
  Type("time?");
  ASSERT_TRUE(WaitFor([&] { return screen_.Row(24) == "JoeBloggs› time?"; })) << Screen();
  EXPECT_NE(RowWith("─ play list "), 0) << Screen();
  Type("\r");
  EXPECT_TRUE(WaitForRow("JoeBloggs: time?")) << Screen();
}

// Signed off, a line typed goes nowhere, and jelt says so; a world line is acknowledged,
// and the prompt and the top line name whoever signed on.
TEST_F(JeltOnATerminal, SaysWhenALineGoesNowhereAndWhoSignedOn) {
  Start(Parent::kNone);
  AnswerTheFirstBoxes();
  Type("signoff\r");
  ASSERT_TRUE(WaitFor([&] {
    return screen_.Row(1).find("JoeBloggs signed off") != std::string::npos;
  })) << Screen();
  Type("next\r");
  EXPECT_TRUE(WaitForRow("JoeBloggs is signed off, so the line goes nowhere")) << Screen();
  Type("/world signon Alice\r");
  EXPECT_TRUE(WaitForRow("/world signon Alice: done; Alice in Lobby 12.")) << Screen();
  EXPECT_TRUE(WaitFor([&] { return screen_.Row(24).starts_with("Alice›"); })) << Screen();
  // The prompt and the top line are drawn one after the other, and may reach the terminal
  // in two writes.
  EXPECT_TRUE(WaitFor([&] {
    return screen_.Row(1).find("Alice in Lobby 12") != std::string::npos;
  })) << screen_.Row(1);
}

// However jelt is made to end, by a fault or by a request to stop, the terminal is given
// back: its modes, the normal screen, the mouse's reports stopped.
class JeltEndedBySignal : public JeltOnATerminal, public testing::WithParamInterface<int> {};

TEST_P(JeltEndedBySignal, GivesTheTerminalBack) {
  const int signal = GetParam();
  Start(Parent::kNone);
  ASSERT_TRUE(WaitForRow("right click on the list box")) << everything_;
  ASSERT_TRUE(MouseOn());
  ASSERT_EQ(::kill(pid_, signal), 0);
  const int status = WaitForEnd();
  ASSERT_NE(status, -1) << everything_;
  const bool fault = signal != SIGTERM && signal != SIGHUP && signal != SIGINT;
  if (fault) {
    // It dies of the fault (or a sanitizer's handler, called after jelt's, reports it).
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  } else {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  ExpectTheTerminalAsItWas();
}

INSTANTIATE_TEST_SUITE_P(Signals, JeltEndedBySignal,
                         testing::Values(SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTERM, SIGHUP,
                                         SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace jelt::test
