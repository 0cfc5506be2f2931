#include "ui/terminal/player_keys.h"

#include <algorithm>
#include <cmath>

namespace jelt::ui {

namespace {

constexpr int kVolumeStep = 10;
constexpr int kSeekSeconds = 10;
// A song that plays goes on while the command travels through the room: a seek to its end
// keeps this much of it, so that it still lands inside the song.
constexpr double kTravel_s = 1;

std::string Volume(int percent) {
  return "vol " + std::to_string(std::clamp(percent, 0, 100));
}

}  // namespace

std::optional<std::string> PlayerCommandForKey(const Key& key, const PlayerStatus& status) {
  if (key == CharKey(' ')) {
    switch (status.state) {
      case PlayerStatus::State::kPlaying:
        return "pause";
      case PlayerStatus::State::kPaused:
        return "unpause";
      case PlayerStatus::State::kStopped:
        return std::nullopt;
    }
  }
  if (key == CharKey('n')) return "next";
  if (key == CharKey('b')) return "back";
  if (key == CharKey('+') || key == CharKey('='))
    return Volume(status.volume_percent + kVolumeStep);
  if (key == CharKey('-')) return Volume(status.volume_percent - kVolumeStep);
  if (key.code == KeyCode::kRight || key.code == KeyCode::kLeft) {
    if (status.length_s <= 0) return std::nullopt;
    const bool forward = key.code == KeyCode::kRight;
    const double travel = status.state == PlayerStatus::State::kPlaying && forward ? kTravel_s : 0;
    const double room = forward ? status.length_s - status.position_s - travel : status.position_s;
    const int seconds = std::clamp(static_cast<int>(std::floor(room)), 0, kSeekSeconds);
    return (forward ? "fwd " : "rew ") + std::to_string(seconds);
  }
  return std::nullopt;
}

}  // namespace jelt::ui
