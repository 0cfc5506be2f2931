/*
 * Maps a key to a text command for the player, taking its current state and volume into account,
 * or to nothing when the key has no player command.
 */
#include "ui/player_keys.h"

#include <algorithm>

namespace jelt::ui {

namespace {

constexpr int kVolumeStep = 10;
constexpr int kSeekSeconds = 10;

std::string Volume(int percent) {
  // The volume is clamped, so + at 95 sends "vol 100" and - at 5 sends "vol 0".
  return "vol " + std::to_string(std::clamp(percent, 0, 100));
}

}  // namespace

std::optional<std::string> PlayerCommandForKey(const Key& key, const PlayerStatus& status) {
  // On a stopped player, space gives nothing, so the caller can use it for something else.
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
  if (key.code == KeyCode::kRight) return "fwd " + std::to_string(kSeekSeconds);
  if (key.code == KeyCode::kLeft) return "rew " + std::to_string(kSeekSeconds);
  return std::nullopt;
}

}  // namespace jelt::ui
