#include "player/player_state.h"

#include "platform/number.h"
#include "platform/replace_text.h"

namespace jelt::player {

std::string PlayerState::EntryPath(std::string_view file_name) const {
  return paths_.JoinPath(txtdir.Text(), file_name);
}

void PlayerState::FillPlayList() {
  List4.Clear();
  for (const std::string& name : File1.Items())
    List4.AddItem(name);
}

// A fresh install stores no count, so an empty counter starts from 0; a text that is not a
// number was not put there by this program and is left alone.
void PlayerState::StepPlayedCounter() {
  const std::optional<double> count =
      Label17.Caption().empty() ? std::optional(0.0) : platform::ToDouble(Label17.Caption());
  if (count) Label17.SetCaption(platform::ShortestDecimal(*count + 1));
}

std::string StripMp3(std::string_view file_name) {
  return platform::ReplaceText(file_name, ".mp3", "");
}

std::string DisplayName(std::string_view file_name) {
  return platform::ReplaceText(StripMp3(file_name), "_", " ");
}

}  // namespace jelt::player
