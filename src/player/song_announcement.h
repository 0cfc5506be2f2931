// The line that names a song as it starts, after a word that says how it was chosen:
// " next: <b>3</b> › <font color=#98ccff><u>Some Song...</u>" in the base font. The lines
// of the different ways to start a song differ in two spacings, kept as each was written.
#pragma once

#include <string>
#include <string_view>

namespace jelt::player {

// Between "›" and the underlined name: most lines put the space before the accent colour,
// the end-of-song lines after it.
inline constexpr std::string_view kSpaceThenAccent = " <font color=#98ccff>";
inline constexpr std::string_view kAccentThenSpace = "<font color=#98ccff> ";

struct AnnouncedSong {
  std::string_view word;  // "next", "back", "random", "playing"
  int number;             // 1-based, in the play list
  std::string_view name;
  std::string_view before_name = kSpaceThenAccent;
  // Before the closing "...": a space in the Play procedures' "playing" line only.
  std::string_view before_dots = "";
};

// The body of the announcement, base prefix included.
std::string SongAnnouncement(const AnnouncedSong& song);

}  // namespace jelt::player
