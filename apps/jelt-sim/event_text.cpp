/*
 * Builds event texts for printing. VisibleLines cuts an event at each newline-tab, passes each
 * piece through ui::VisibleText, and joins the pieces again. TagEvent reads a file's tag back from
 * disk and adds its fields as lines of that same kind.
 */
#include "event_text.h"

#include "id3tag/id3_tags.h"
#include "ui/visible_text.h"

namespace jelt::scenario {

std::string VisibleLines(const std::string& event) {
  std::string shown;
  std::size_t start = 0;
  // For "a\n\tb", the pieces "a" and "b" are made visible on their own and rejoined with "\n\t",
  // so VisibleText never sees the separators. The loop runs at least once, so an event with no
  // separator becomes one piece.
  for (std::size_t end = event.find("\n\t");; end = event.find("\n\t", start)) {
    if (start > 0) shown += "\n\t";
    shown += ui::VisibleText(event.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return shown;
}

std::string TagEvent(platform::Files& disk, const std::string& path,
                     const std::string& shown_path) {
  id3tag::Id3Tags tags(disk);
  std::string event = "[tag] " + shown_path;
  // A failed read adds a "no file" line, but the five field lines still follow it.
  if (!tags.ReadTag(path)) event += "\n\tno file";
  event += "\n\ttitle: " + ui::VisibleText(tags.TagTitle(path));
  event += "\n\tartist: " + ui::VisibleText(tags.TagArtist(path));
  event += "\n\talbum: " + ui::VisibleText(tags.TagAlbum(path));
  event += "\n\tyear: " + ui::VisibleText(tags.TagYear(path));
  event += "\n\tcomment: " + ui::VisibleText(tags.TagComment(path));
  return event;
}

}  // namespace jelt::scenario
