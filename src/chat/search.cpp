/*
 * Plays the song the "p" and "r" commands name, by its number or by a piece of its name. A number
 * plays that song at once; other text is matched against the file list into List2. A single hit
 * plays directly. For several hits, "p" switches Chat1 off and Chat2 on, so the next line goes to
 * PickResult, CancelPick, ViewResults or ScrollResults. ViewResults moves the choice to Chat3,
 * where PickViewed or CancelViewedPick ends it, while "r" plays one hit at random. List2 and the
 * scanners' on and off state carry the choice from one command to the next.
 */
#include "chat/search.h"

#include "chat/no_songs.h"
#include "platform/text.h"
#include "player/song_announcement.h"

namespace jelt::chat {

namespace {

using platform::MediaEngine;

// More hits than this are not listed at once: 7 hits bring the scroll, view or cancel question,
// while 6 are listed.
constexpr int kMostListed = 6;
constexpr double kListPause_s = 0.6;

// A song number is exactly the decimal form of a whole number from 1 to the count: no
// sign, no leading zeros, no spaces ("3" is one, "03" and "3.0" are not).
int SongNumber(std::string_view text, int count) {
  // Nine digits at most keeps number * 10 + digit below the int limit (999,999,999 is the
  // largest), and 0 means "not a song number", so "0", "", "+3" and "03" all give 0.
  if (text.empty() || text.size() > 9 || text.front() == '0') return 0;
  int number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  // With a count of 5, "3" gives 3 and "12" gives 0.
  return number <= count ? number : 0;
}

}  // namespace

// List2 is cleared first so no hit of an earlier search stays; an empty text is found in every
// name, so it lists every song.
void Search::FindHits(std::string_view text) {
  List2.Clear();
  const std::string wanted = platform::LowerCase(text);
  for (const std::string& name : player_.File1.Items()) {
    if (platform::LowerCase(name).find(wanted) != std::string::npos) List2.AddItem(name);
  }
}

// The prompt names the range 1 to hits that SongNumber accepts in PickResult and PickViewed.
void Search::SendPickPrompt(int hits) {
  replies_.Send(platform::BaseBody({" type<font color=#98ccff> 'p 1 - ", std::to_string(hits),
                                    "'<font color=#aabbcc> or <font color=#98ccff> 'cancel' "}));
}

// The hits are numbered in the room, a pause after each. The member may choose while the
// list goes out; the choice empties the results, and the listing then stops.
void Search::SendResultLines() {
  // ListCount is read anew on each turn because a pick made during a pause clears List2.
  for (int k = 0; k < List2.ListCount(); ++k) {
    replies_.Send(platform::BaseBody({" ", std::to_string(k + 1), "]<font color=#98ccff> ",
                                      player::StripMp3(List2.List(k)), " "}));
    platform::WaitSeconds(loop_, kListPause_s);
  }
}

// A search stops a song that plays; a paused one stays.
void Search::StopPlaying() {
  MediaEngine& engine = player_.MediaPlayer1();
  if (engine.PlayState() == MediaEngine::kPlaying) engine.Stop();
}

bool Search::PlaySongNumber(std::string_view text) {
  player::Player& p = player_;
  // SongNumber counts from 1, so n - 1 is the row in File1.
  const int n = SongNumber(text, p.File1.ListCount());
  if (n != 0) p.PlayMP3(p.File1.List(n - 1));
  return n != 0;
}

Flow Search::PlayOrSearch(const CommandLine& line) {
  player::Player& p = player_;
  // Both choice scanners are switched off first, so a choice left open by an earlier search hears
  // no more lines.
  scanners_.Chat2.ScanOff();
  scanners_.Chat3.ScanOff();
  if (NoSongs(p, replies_)) return Flow::kEnd;
  StopPlaying();
  // The caption is set even when the text turns out to be a song number.
  Label20.SetCaption(std::string(line.arg));
  // The number is tried before the search, so "3" plays song 3 rather than looking for names
  // holding "3".
  if (PlaySongNumber(line.arg)) return Flow::kEnd;
  FindHits(line.arg);
  const int hits = List2.ListCount();
  if (hits == 1) {
    const std::string hit = List2.List(0);
    p.List4.SelectName(hit);
    p.PlayMP32(hit);
    // A single hit needs no choice, so the results are dropped at once.
    List2.Clear();
    return Flow::kEnd;
  }
  if (hits == 0) {
    replies_.Send(
        platform::BaseBody({" no mp3 for with the string <font color=#98ccff>", line.arg}));
    return Flow::kEnd;
  }
  // From here the member's next lines go to the pick table, and Chat1 stays off until a pick or a
  // cancel turns it back on.
  scanners_.Chat2.ScanOn();
  scanners_.Chat1.ScanOff();
  if (hits > kMostListed) {
    platform::WaitSeconds(loop_, 0.7);
    replies_.Send(platform::BaseBody({" ", std::to_string(hits),
                                      " mp3s found what to do?<font color=#98ccff> 'scroll'<font "
                                      "color=#aabbcc> <font color=#98ccff> 'view' <font "
                                      "color=#aabbcc>or<font color=#98ccff> 'cancel'"}));
    return Flow::kGoOn;
  }
  replies_.Send(platform::BaseBody({" <font color=#98ccff>", std::to_string(hits),
                                    "<font color=#aabbcc> mp3s found with the string <font "
                                    "color=#98ccff> ",
                                    line.arg}));
  platform::WaitSeconds(loop_, kListPause_s);
  SendResultLines();
  // The prompt is skipped when a pick made while the list went out has already emptied List2.
  if (List2.ListCount() != 0) SendPickPrompt(hits);
  return Flow::kEnd;
}

// Unlike "p", this leaves the scanners as they are and never asks for a choice: several hits give
// one played at random.
Flow Search::RandomOrSearch(const CommandLine& line) {
  player::Player& p = player_;
  if (NoSongs(p, replies_)) return Flow::kEnd;
  StopPlaying();
  if (PlaySongNumber(line.arg)) return Flow::kEnd;
  FindHits(line.arg);
  const int hits = List2.ListCount();
  if (hits == 1) {
    p.Play12MP3(List2.List(0));
    List2.Clear();
    return Flow::kEnd;
  }
  if (hits == 0) {
    replies_.Send(platform::BaseBody({" no mp3 found for: <font color=#98ccff>", line.arg}));
    List2.Clear();
    return Flow::kEnd;
  }
  // One of the hits is chosen by random_, and the same hit is then used to select the song in
  // List4.
  const std::string hit = List2.List(random_.Below(hits));
  p.List4.SelectName(hit);
  p.Text1.SetText(player::StripMp3(hit));
  p.Label4.SetCaption(p.Text1.Text());
  // The song is opened, announced with its play-list number counted from 1, and counted only when
  // its shown name is not empty; otherwise List2 keeps its hits.
  if (!p.Text1.Text().empty()) {
    p.OpenEntry(hit);
    replies_.Send(player::SongAnnouncement(
        {.word = "random", .number = p.List4.ListIndex() + 1, .name = p.Label4.Caption()}));
    p.CountPlay();
    List2.Clear();
  }
  return Flow::kGoOn;
}

// Both cancels share this path: the command scanner comes back, the choosing scanner goes off, and
// the results are dropped.
void Search::EndPick(ChatScanner& picker) {
  scanners_.Chat1.ScanOn();
  picker.ScanOff();
  List2.Clear();
  replies_.Send(platform::BaseBody({" mp3: <font color=#98ccff>canceled"}));
  player_.HideForm3();
}

// A line that is not a number from 1 to the hit count leaves everything as it was, so the member
// can try again; with 4 hits, "5" is ignored.
Flow Search::PickResult(const CommandLine& line) {
  const int n = SongNumber(line.arg, List2.ListCount());
  if (n == 0) return Flow::kGoOn;
  player_.PlayMP3(List2.List(n - 1));
  List2.Clear();
  scanners_.Chat2.ScanOff();
  scanners_.Chat1.ScanOn();
  player_.HideForm3();
  return Flow::kEnd;
}

Flow Search::CancelPick(const CommandLine&) {
  EndPick(scanners_.Chat2);
  return Flow::kGoOn;
}

// The window's List1 shows numbered names for the member, while its List2 gets the full file names
// that PickViewed resolves the number against.
Flow Search::ViewResults(const CommandLine&) {
  player::PlayListWindow& window = player_.Form3();
  player_.ShowForm3();
  scanners_.Chat3.ScanOn();
  scanners_.Chat2.ScanOff();
  window.List1.Clear();
  for (int k = 0; k < List2.ListCount(); ++k) {
    window.List1.AddItem(std::to_string(k + 1) + ") " + player::StripMp3(List2.List(k)));
  }
  for (const std::string& hit : List2.Items())
    window.List2.AddItem(hit);
  SendPickPrompt(List2.ListCount());
  return Flow::kGoOn;
}

Flow Search::ScrollResults(const CommandLine&) {
  // The count is taken before the listing, since a pick during it empties List2.
  const int hits = List2.ListCount();
  SendResultLines();
  if (List2.ListCount() != 0) SendPickPrompt(hits);
  return Flow::kEnd;
}

// A pick from the play list window opens the song without counting it or changing the
// now-playing name, and names it with its file name.
Flow Search::PickViewed(const CommandLine& line) {
  player::Player& p = player_;
  // The number is checked against the window's copy of the hits, not against List2.
  const int n = SongNumber(line.arg, p.Form3().List2.ListCount());
  if (n == 0) return Flow::kGoOn;
  const std::string file = p.Form3().List2.List(n - 1);
  p.OpenEntry(file);
  p.List4.SelectName(file);
  replies_.Send(player::SongAnnouncement(
      {.word = "playing", .number = p.List4.ListIndex() + 1, .name = file}));
  p.Form3().List2.Clear();
  scanners_.Chat3.ScanOff();
  scanners_.Chat1.ScanOn();
  p.HideForm3();
  return Flow::kEnd;
}

Flow Search::CancelViewedPick(const CommandLine&) {
  EndPick(scanners_.Chat3);
  // EndPick leaves the window's file list alone, so it is cleared here.
  player_.Form3().List2.Clear();
  return Flow::kGoOn;
}

}  // namespace jelt::chat
