/*
 * Sends, shows, edits and removes the ID3 tag of the song selected in List4, whose path comes from
 * EntryPath. All tag reading and writing goes through the Id3Tags object held by tag_windows_.
 * TellTags sends the song name and then five tag fields to the room, with a pause after each line.
 * EditTags and ViewTags show a tag window and name the song, and RemoveTags blanks the tag and
 * reports whether that worked.
 */
#include "chat/tags.h"

namespace jelt::chat {

namespace {

// Seconds waited after each tag line sent to the room.
constexpr double kTagLinePause_s = 0.5;

}  // namespace

// Every line reads the tag anew from the file.
Flow Tags::TellTags(const CommandLine&) {
  id3tag::Id3Tags& tags = tag_windows_.Tags();
  const std::string path = player_.EntryPath(player_.List4.Text());
  // An empty artist is taken to mean no tag, so a tag whose artist is blank also gives "no tags
  // found".
  if (tags.TagArtist(path).empty()) {
    replies_.Send(platform::BaseBody({" no tags found"}));
    return Flow::kEnd;
  }
  replies_.Send(platform::BaseBody({" song: <font color=#98ccff>", player_.Text1.Text()}));
  platform::WaitSeconds(loop_, kTagLinePause_s);
  using Getter = std::string (id3tag::Id3Tags::*)(const std::string&);
  const std::pair<std::string_view, Getter> rows[] = {
      {" artist: <font color=#98ccff>", &id3tag::Id3Tags::TagArtist},
      {" album: <font color=#98ccff>", &id3tag::Id3Tags::TagAlbum},
      {" year: <font color=#98ccff>", &id3tag::Id3Tags::TagYear},
      {" title: <font color=#98ccff>", &id3tag::Id3Tags::TagTitle},
      {" comment: <font color=#98ccff>", &id3tag::Id3Tags::TagComment},
  };
  for (const auto& [label, getter] : rows) {
    replies_.Send(platform::BaseBody({label, (tags.*getter)(path)}));
    platform::WaitSeconds(loop_, kTagLinePause_s);
  }
  return Flow::kGoOn;
}

Flow Tags::EditTags(const CommandLine&) {
  tag_windows_.ShowForm10();
  // The edit window is shown before the check, so it comes up even when List4 has a negative index
  // and nothing is named.
  if (player_.List4.ListIndex() < 0) {
    replies_.Send(platform::BaseBody({" no mp3 to get tags from"}));
    return Flow::kEnd;
  }
  replies_.Send(platform::BaseBody(
      {" editing id3 tags for <font color=#98ccff>", player::StripMp3(player_.List4.Text())}));
  return Flow::kGoOn;
}

Flow Tags::ViewTags(const CommandLine&) {
  // Unlike EditTags, this does not check that a song is selected.
  tag_windows_.ShowForm9();
  replies_.Send(platform::BaseBody(
      {" viewing id3 tags for <font color=#98ccff>", player::StripMp3(player_.List4.Text())}));
  return Flow::kGoOn;
}

// Says the tag was deleted only when it was.
Flow Tags::RemoveTags(const CommandLine&) {
  tag_windows_.ShowForm10();
  const std::string path = player_.EntryPath(player_.List4.Text());
  // RemoveTag also returns false for a file that has no tag, so an untagged song gets the "could
  // not delete" line.
  const bool removed = tag_windows_.Tags().RemoveTag(path);
  replies_.Send(platform::BaseBody({removed ? " deleted id3 tags for <font color=#98ccff>"
                                            : " could not delete id3 tags for <font color=#98ccff>",
                                    player::StripMp3(player_.List4.Text())}));
  return Flow::kGoOn;
}

}  // namespace jelt::chat
