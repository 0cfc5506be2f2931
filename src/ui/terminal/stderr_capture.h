// While the terminal shows the room, anything written to standard error (a word from the
// sound output, say) would land in the middle of the picture. This takes standard error
// into a pipe for as long as it lives, so that the view can show those lines as notices;
// what is left unread goes to the real standard error when it ends. Standard error that
// is not the terminal (a file, a pipe) is left alone.
//
// Libraries write a line in pieces (their name, the message, the line's end), and a read
// of the pipe can end between them. Only whole lines are handed on, so that a notice shows
// as one line of the room; a piece that never ends its line is handed on once it is longer
// than any notice, so that it cannot hold the rest back for ever.
#pragma once

#include <string>

namespace jelt::ui {

// Takes out of `pending` the lines it holds whole, up to and with the last line break; all
// of it when it holds no line break and is longer than `longest_piece`.
std::string TakeWholeLines(std::string& pending, std::size_t longest_piece);

class StderrCapture {
 public:
  explicit StderrCapture(int terminal_fd);
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  ~StderrCapture();

  // Readable when something was written; -1 when nothing is captured.
  int ReadFd() const { return read_fd_; }
  // Where standard error went before it was captured; -1 when nothing is captured.
  int SavedFd() const { return saved_fd_; }
  // The whole lines written since the last call.
  std::string Take();

  static constexpr std::size_t kLongestPiece = 4096;

 private:
  int read_fd_ = -1;
  std::string pending_;  // the start of a line still being written
  int saved_fd_ = -1;
};

}  // namespace jelt::ui
