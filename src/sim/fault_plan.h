// What goes wrong in the simulated world, and when, in one place. The desktop asks the plan
// when a program reads another program's memory or walks windows, and the program's files
// (RecordingFiles) when the program opens a file or writes into one. The client keeps its own
// faults (Enter presses it ignores, links it ignores, transcript reads that come apart, its
// closing): the plan passes on what a script sets for them, as the fault's name and values, to
// whoever runs the client, which tells the client through the protocol. A script sets the faults
// line by line; a world drawn from a seed hands the plan its random generator, and every point then
// also fails with its odds, so that the same seed gives the same faults: the client's with a
// seed drawn from the generator for a generator of the client's own.
#pragma once

#include <functional>
#include <map>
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

  // Whether this read of the program's memory fails.
  bool MemoryReadFails(platform::Dword process_id);
  // Whether this open of the file at the path fails, as if it could not be opened; whether
  // this write into it fails before a byte gets there. A path names a file as the program
  // names it, a relative one from the current directory.
  bool FileOpenFails(const std::string& path);
  bool FileWriteFails(const std::string& path);
  // Whether this step of a walk over windows (FindWindowExA) passes over the window it would
  // give.
  bool PassedOverByWalk(platform::Hwnd window);

  // --- Faults set by a script.

  // The client ignores the next `presses` Enter presses (the line stays in the input box).
  void IgnoreEnterPresses(int presses);
  // The client ignores every Enter press until this is called again with false.
  void RefuseLines(bool refuse);
  void FailMemoryReads(platform::Dword process_id, bool fail);
  // The next `reads` reads of the transcript come apart, as a read does when the client adds a
  // line while it is being read (its line count is one more than the lines there are).
  void TearTranscriptReads(int reads);
  // The transcript gives its lines' starts going backwards (every line after the first starts
  // where the line before it does) until this is called again with false.
  void GiveStartsBackwards(bool backwards);
  // The next `walks` walks over the window and its siblings pass over it, as a walk that asks
  // for one window after another does on Windows when the window's program raises it past
  // where the walk stands (the programs run side by side there; here one waits for another).
  void PassOverInWalks(platform::Hwnd window, int walks);
  // The client ignores the links typed into its link box (it opens nothing) until this is
  // called again with false.
  void IgnoreLinks(bool ignore);
  // The client closes now, or at a moment of the loop's clock, as an event of the world (a
  // moment that has come meaning the loop's next pass).
  void CloseClient() { TellClient({"close"}); }
  void CloseClientAt(double when);
  // Every open of the file, or every write into it, fails until this is called again with
  // false.
  void FailFileOpens(const std::string& path, bool fail);
  void FailFileWrites(const std::string& path, bool fail);

  // --- Faults drawn at random, besides those a script sets. The generator is the world's
  // own and must outlive the plan.
  void DrawFrom(platform::Random& random, const FaultOdds& odds);

  // Where the client's faults go, as the fault's name and values (programs/client/
  // client_faults.h): set by whoever runs the client, and cleared (with nullptr) when it stops.
  using ClientFaultSink = std::function<void(const std::vector<std::string>& fault)>;
  void SetClientFaultSink(ClientFaultSink sink) { client_sink_ = std::move(sink); }
  // The client's faults that last until the script changes them, for a client that starts
  // again: they are its from its start.
  std::vector<std::vector<std::string>> LastingClientFaults() const;

 private:
  // Whether a point fails by chance, drawing only when it has odds.
  bool Draws(double odds);
  void TellClient(const std::vector<std::string>& fault);

  BasicEventLoop& loop_;
  bool refusing_lines_ = false;
  bool ignoring_links_ = false;
  bool starts_backwards_ = false;
  // The client's chances and its generator's seed, as the client was told them.
  std::vector<std::string> client_odds_;
  std::set<platform::Dword> failing_reads_;
  std::map<platform::Hwnd, int> passed_over_;
  // Absolute and without "." or "..", so that a file counts however it is named.
  std::set<std::string> failing_opens_;
  std::set<std::string> failing_writes_;
  std::vector<platform::EventLoop::TaskId> planned_closes_;
  ClientFaultSink client_sink_;
  platform::Random* random_ = nullptr;
  FaultOdds odds_;
};

}  // namespace jelt::sim
