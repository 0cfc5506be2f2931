// What goes wrong on the simulated desktop, and when, in one place. The simulated programs
// ask the plan at their points of failure: the client when an Enter press reaches its chat
// room's input box with a line in it, when a link is typed into its link box, when its
// transcript is read, and at each turn of its message loop whether it closes now; the desktop when
// a program reads another program's memory; the program's files (RecordingFiles) when the program
// opens a file or writes into one. A script sets the faults line by line; a world drawn from a seed
// hands the plan its random generator, and every point then also fails with its odds, so that the
// same seed gives the same faults.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/win32_types.h"
#include "sim/basic_event_loop.h"

namespace jelt::sim {

// The chance, from 0 to 1, that each point of failure fails when it is asked.
struct FaultOdds {
  double enter_press_ignored = 0;
  double memory_read_fails = 0;
  // At each turn of the client's message loop.
  double client_closes = 0;
  double file_open_fails = 0;
  double file_write_fails = 0;
};

class FaultPlan {
 public:
  explicit FaultPlan(BasicEventLoop& loop) : loop_(loop) {}
  ~FaultPlan();
  FaultPlan(const FaultPlan&) = delete;
  FaultPlan& operator=(const FaultPlan&) = delete;

  // --- The points of failure.

  // Whether the client ignores this Enter press: the line stays in the input box.
  bool EnterPressIgnored();
  // Whether the client ignores the links typed into its link box: it opens nothing.
  bool LinksIgnored() const { return ignoring_links_; }
  // Whether this read of the program's memory fails.
  bool MemoryReadFails(platform::Dword process_id);
  // Whether this read of the chat room's transcript comes apart, as a read does when the
  // client adds a line while it is being read: asked when the transcript's line count is.
  bool TranscriptReadTorn();
  // Whether the transcript gives the starts of its lines going backwards: every line after the
  // first starts where the line before it does.
  bool TranscriptStartsBackwards() const { return starts_backwards_; }
  // Whether the client closes now, every window of it gone.
  bool ClientClosesNow();
  // Whether this open of the file at the path fails, as if it could not be opened; whether
  // this write into it fails before a byte gets there. A path names a file as the program
  // names it, a relative one from the current directory.
  bool FileOpenFails(const std::string& path);
  bool FileWriteFails(const std::string& path);

  // --- Faults set by a script.

  // The client ignores the next `presses` Enter presses.
  void IgnoreEnterPresses(int presses) { ignored_enters_ = presses; }
  // The client ignores every Enter press until this is called again with false.
  void RefuseLines(bool refuse) { refusing_lines_ = refuse; }
  void FailMemoryReads(platform::Dword process_id, bool fail);
  // The next `reads` reads of the transcript come apart.
  void TearTranscriptReads(int reads) { torn_reads_ = reads; }
  // The transcript gives its lines' starts going backwards until this is called again with
  // false.
  void GiveStartsBackwards(bool backwards) { starts_backwards_ = backwards; }
  // The client ignores the links typed into its link box until this is called again with
  // false.
  void IgnoreLinks(bool ignore) { ignoring_links_ = ignore; }
  // The client closes now, or at a moment of the loop's clock, as an event of the world (a
  // moment that has come meaning the loop's next pass).
  void CloseClient() { CloseDue(); }
  void CloseClientAt(double when);
  // Every open of the file, or every write into it, fails until this is called again with
  // false.
  void FailFileOpens(const std::string& path, bool fail);
  void FailFileWrites(const std::string& path, bool fail);

  // --- Faults drawn at random, besides those a script sets. The generator is the world's
  // own and must outlive the plan.
  void DrawFrom(platform::Random& random, const FaultOdds& odds);

  // How the plan has the client ask ClientClosesNow at a moment a close was planned for;
  // set by whoever runs the client, and cleared (with nullptr) when it stops.
  void SetClientWaker(std::function<void()> wake) { wake_client_ = std::move(wake); }

 private:
  // Whether a point fails by chance, drawing only when it has odds.
  bool Draws(double odds);
  void CloseDue();

  BasicEventLoop& loop_;
  int ignored_enters_ = 0;
  bool refusing_lines_ = false;
  bool ignoring_links_ = false;
  int torn_reads_ = 0;
  bool starts_backwards_ = false;
  std::set<platform::Dword> failing_reads_;
  // Absolute and without "." or "..", so that a file counts however it is named.
  std::set<std::string> failing_opens_;
  std::set<std::string> failing_writes_;
  bool close_due_ = false;
  std::vector<platform::EventLoop::TaskId> planned_closes_;
  std::function<void()> wake_client_;
  platform::Random* random_ = nullptr;
  FaultOdds odds_;
};

}  // namespace jelt::sim
