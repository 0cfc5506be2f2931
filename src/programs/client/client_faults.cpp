/*
 * Holds the client's fault state, which Set changes and the points of failure use up. A counted
 * fault loses one each time it fires, a flag lasts until it is set again, and a random fault draws
 * from a generator that only "odds" seeds. An Enter press checks refusal first, then the count,
 * then the odds. A close checks for a close that is due before it draws.
 */
#include "programs/client/client_faults.h"

#include <cstdio>
#include <cstdlib>

#include "programs/protocol/message_kinds.h"

namespace jelt::programs::client {

namespace {

namespace protocol = programs::protocol;

// A count of presses or reads as it travels; more than a day's worth of them is not one.
std::optional<int> ParseCount(const std::string& field) {
  const std::optional<std::uint64_t> count = protocol::ParseNumber(field);
  // The cap keeps the cast to int in range; "2000000" is rejected.
  if (!count || *count > 1000000) return std::nullopt;
  return static_cast<int>(*count);
}

}  // namespace

std::string OddsField(double odds) {
  char text[32];
  // Seventeen significant digits let any double come back unchanged through ParseOdds.
  std::snprintf(text, sizeof text, "%.17g", odds);
  return text;
}

std::optional<double> ParseOdds(const std::string& field) {
  if (field.empty() || field.size() > 30) return std::nullopt;
  for (const char c : field) {
    // The filter keeps out spaces, '+' and words such as "inf" or "nan" before strtod ever sees
    // the field.
    if ((c < '0' || c > '9') && c != '.' && c != 'e' && c != 'E' && c != '-') {
      return std::nullopt;
    }
  }
  char* end = nullptr;
  const double odds = std::strtod(field.c_str(), &end);
  // The whole field must be read, so "0.5e" is rejected; the negated range test also rejects NaN,
  // and "1.5" fails as above 1.
  if (end != field.c_str() + field.size() || !(odds >= 0 && odds <= 1)) return std::nullopt;
  return odds;
}

bool ClientFaults::EnterPressIgnored() {
  // Refusal comes first and uses none of the counted presses.
  if (refusing_lines_) return true;
  if (ignored_enters_ > 0) {
    --ignored_enters_;
    return true;
  }
  return Draws(enter_odds_);
}

bool ClientFaults::TranscriptReadTorn() {
  if (torn_reads_ == 0) return false;
  --torn_reads_;
  return true;
}

bool ClientFaults::ClientClosesNow() {
  if (close_due_) {
    close_due_ = false;
    return true;
  }
  return Draws(close_odds_);
}

bool ClientFaults::Draws(double odds) {
  // With no generator, or with odds of zero, no number is drawn, so a seed's sequence moves only
  // on draws with positive odds; with odds of 0.1, a fraction of 0.05 fires.
  return random_ && odds > 0 && random_->NextFraction() < odds;
}

bool ClientFaults::Set(const std::vector<std::string>& fields) {
  if (fields.empty()) return false;
  const std::string& name = fields[0];
  // "close" takes no values.
  if (name == "close" && fields.size() == 1) {
    close_due_ = true;
    return true;
  }
  if (name == "odds" && fields.size() == 4) {
    const std::optional<std::uint64_t> seed = protocol::ParseNumber(fields[1]);
    const std::optional<double> enter = ParseOdds(fields[2]);
    const std::optional<double> close = ParseOdds(fields[3]);
    // All three values must parse before any state changes, so bad odds leave the old generator
    // and chances in place.
    if (!seed || !enter || !close) return false;
    // Seeding again restarts the sequence from the new seed.
    random_.emplace(*seed);
    enter_odds_ = *enter;
    close_odds_ = *close;
    return true;
  }
  // Every fault left takes exactly one value.
  if (fields.size() != 2) return false;
  if (name == "slow" || name == "torn") {
    const std::optional<int> count = ParseCount(fields[1]);
    if (!count) return false;
    (name == "slow" ? ignored_enters_ : torn_reads_) = *count;
    return true;
  }
  // A flag that does not parse, or a name not known below, gives false with nothing changed.
  const std::optional<bool> flag = protocol::ParseFlag(fields[1]);
  if (!flag) return false;
  if (name == "refuse") {
    refusing_lines_ = *flag;
  } else if (name == "nolink") {
    ignoring_links_ = *flag;
  } else if (name == "backwards") {
    starts_backwards_ = *flag;
  } else {
    return false;
  }
  return true;
}

}  // namespace jelt::programs::client
