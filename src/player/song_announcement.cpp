/*
 * Builds one announcement line by joining its pieces in order through BaseBody, with the play-list
 * number written as decimal digits.
 */
#include "player/song_announcement.h"

#include "platform/reply_style.h"

namespace jelt::player {

std::string SongAnnouncement(const AnnouncedSong& song) {
  return platform::BaseBody({" ", song.word, ": <b>", std::to_string(song.number), "</b> ›",
                             song.before_name, "<u>", song.name, song.before_dots, "...</u>"});
}

}  // namespace jelt::player
