#include "run_apart.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>

namespace jelt::scenario {

namespace {

// Both ends of a pipe, closed when it goes.
class Pipe {
 public:
  Pipe() {
    if (::pipe(ends_) != 0) ends_[0] = ends_[1] = -1;
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    Close(0);
    Close(1);
  }

  bool Made() const { return ends_[0] >= 0; }
  int ReadEnd() const { return ends_[0]; }
  int WriteEnd() const { return ends_[1]; }
  void Close(int end) {
    if (ends_[end] >= 0) ::close(ends_[end]);
    ends_[end] = -1;
  }

 private:
  int ends_[2];
};

void WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) return;
    done += static_cast<std::size_t>(wrote);
  }
}

// The child: runs the work and hands what it wrote to the parent. It leaves by _exit, so
// that nothing of the parent's (buffers, objects) is flushed or destroyed a second time.
[[noreturn]] void RunChild(const std::function<int(std::ostream& out)>& work, Pipe& pipe) {
  pipe.Close(0);
  std::ostringstream out;
  const int status = work(out);
  WriteAll(pipe.WriteEnd(), out.str());
  ::_exit(status);
}

// Reads what the child writes until it closes the pipe or the deadline passes; false when
// the deadline passed first.
bool ReadUntil(int fd, std::chrono::steady_clock::time_point deadline, std::string& output) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd watched{fd, POLLIN, 0};
    const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return true;
    output.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

ApartResult RunApart(const std::function<int(std::ostream& out)>& work, double limit_s) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(limit_s));
  Pipe pipe;
  // What the parent has buffered would otherwise be written twice, once by each.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  const pid_t child = pipe.Made() ? ::fork() : -1;
  if (child < 0) return {ApartResult::Kind::kCrashed, 0, "cannot start a child process"};
  if (child == 0) RunChild(work, pipe);
  pipe.Close(1);
  ApartResult result;
  const bool ended = ReadUntil(pipe.ReadEnd(), deadline, result.output);
  if (!ended) ::kill(child, SIGKILL);
  int wait_status = 0;
  while (::waitpid(child, &wait_status, 0) < 0 && errno == EINTR) {
  }
  if (!ended) {
    result.kind = ApartResult::Kind::kTimedOut;
  } else if (WIFSIGNALED(wait_status)) {
    result.kind = ApartResult::Kind::kCrashed;
    result.status = WTERMSIG(wait_status);
  } else {
    result.status = WEXITSTATUS(wait_status);
  }
  return result;
}

}  // namespace jelt::scenario
