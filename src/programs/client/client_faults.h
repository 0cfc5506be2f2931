// What goes wrong in the client, as the world sets it through the protocol (a kSetFault
// message: the fault's name, then its values): Enter presses it ignores, a number of them or
// every one while it refuses lines; links typed into its link box that it ignores; reads of
// its transcript that come apart, or give their lines' starts going backwards; and its
// closing, which it does at the next turn of its message loop. Faults drawn at random come as
// their odds and a seed for the client's own generator, so that a seed still gives the same
// faults.
//
//   "slow" N         the next N Enter presses are ignored
//   "refuse" FLAG    every Enter press is ignored, or no longer
//   "nolink" FLAG    links are ignored, or no longer
//   "torn" N         the next N reads of the transcript come apart
//   "backwards" FLAG the transcript gives its lines' starts going backwards, or no longer
//   "close"          the client closes
//   "odds" SEED ENTER CLOSE   each Enter press is ignored, and each turn of the message
//                    loop closes the client, with those chances (decimal fractions)
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"

namespace jelt::programs::client {

class ClientFaults {
 public:
  // --- The points of failure.
  bool EnterPressIgnored();
  bool LinksIgnored() const { return ignoring_links_; }
  bool TranscriptReadTorn();
  bool TranscriptStartsBackwards() const { return starts_backwards_; }
  bool ClientClosesNow();

  // Sets a fault from the fields of its message; false, with nothing changed, for a fault
  // or values it does not know.
  bool Set(const std::vector<std::string>& fields);

 private:
  bool Draws(double odds);

  int ignored_enters_ = 0;
  bool refusing_lines_ = false;
  bool ignoring_links_ = false;
  int torn_reads_ = 0;
  bool starts_backwards_ = false;
  bool close_due_ = false;
  std::optional<platform::Random> random_;
  double enter_odds_ = 0;
  double close_odds_ = 0;
};

// The odds of a fault as they travel, and back: a decimal fraction from 0 to 1.
std::string OddsField(double odds);
std::optional<double> ParseOdds(const std::string& field);

}  // namespace jelt::programs::client
