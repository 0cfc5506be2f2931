/*
 * Works the player from the mini control strip's seven glyphs. Seeking shifts the media engine's
 * position. Previous and next move List4's selection, keep the play list window and File1 in step,
 * open the entry, announce it and grey the play glyph. Stop, pause and play change the engine's
 * state and which glyphs are enabled. A drag on the background is followed by a slide back onto
 * the screen.
 */
#include "player/mini_controls.h"

#include "platform/keep_on_screen.h"
#include "player/player.h"

namespace jelt::player {

namespace {

// A seek from 95 s goes back to 85 s or forward to 105 s.
constexpr double kSeekStep_s = 10;

std::string Announcement(std::string_view word, std::string_view name) {
  // For example, ("next", "song") gives " next · playing <font color=#98ccff> song...".
  return " " + std::string(word) + " · playing <font color=#98ccff> " + std::string(name) + "...";
}

}  // namespace

MiniControls::MiniControls(Player& player) : Form(std::string(kName)), player_(player) {
  using platform::Event;
  ListControls({
      {"Label2", &Label2, {{Event::kClick, [this] { Label2_Click(); }}}},
      {"Label3", &Label3, {{Event::kClick, [this] { Label3_Click(); }}}},
      {"Label6", &Label6, {{Event::kClick, [this] { Label6_Click(); }}}},
      {"Label7", &Label7, {{Event::kClick, [this] { Label7_Click(); }}}},
      {"Label5", &Label5, {{Event::kClick, [this] { Label5_Click(); }}}},
      {"Label4", &Label4, {{Event::kClick, [this] { Label4_Click(); }}}},
      {"Label1", &Label1, {{Event::kClick, [this] { Label1_Click(); }}}},
  });
  ListWindowEvents({{Event::kMouseDown, [this] { Form_MouseDown(); }}});
  Resize(kWidth, kHeight);
}

void MiniControls::Form_Load() {
  player_.Ui().KeepOnTop(*this);
}

std::vector<std::string> MiniControls::Lines() const {
  std::vector<std::string> lines;
  // Same order as the strip shows them, left to right.
  for (const platform::Label* glyph :
       {&Label2, &Label3, &Label6, &Label7, &Label5, &Label4, &Label1})
    lines.push_back(glyph->Enabled() ? glyph->Caption() : glyph->Caption() + " grey");
  return lines;
}

void MiniControls::Seek(double by_seconds) {
  platform::MediaEngine& engine = player_.MediaPlayer1();
  engine.SetCurrentPosition(engine.CurrentPosition() + by_seconds);
}

void MiniControls::Label2_Click() {
  Seek(-kSeekStep_s);
}

void MiniControls::Label1_Click() {
  Seek(kSeekStep_s);
}

// Nothing to go back to above the play list's first entry, or with no entry selected.
void MiniControls::Label3_Click() {
  Player& p = player_;
  // File1 already on its first entry: nothing before it.
  if (p.File1.ListIndex() == 0) return;
  const int previous = p.List4.ListIndex() - 1;
  // A List4 index of 0 gives -1 and one of -1 gives -2; both stop here.
  if (previous < 0) return;
  p.List4.SetListIndex(previous);
  // Select moves File1's cursor too, so the next line reads the song through File1.
  p.Form3().Select(previous);
  p.Text1.SetText(p.File1.List(p.File1.ListIndex()));
  p.OpenEntry(p.List4.Text());
  p.Replies().SendFixed(Announcement("back", p.Text1.Text()));
  Label5.SetEnabled(false);
  p.List4.SelectName(p.File1.List(p.File1.ListIndex()));
}

// After the last entry comes the first; an empty play list has no next song.
void MiniControls::Label4_Click() {
  Player& p = player_;
  const int count = p.List4.ListCount();
  if (count == 0) return;
  // Wraps round: with 5 entries, index 4 goes to 0. With no selection (-1), it goes to 1-1+1 = 0.
  const int next = p.List4.ListIndex() == count - 1 ? 0 : p.List4.ListIndex() + 1;
  p.List4.SetListIndex(next);
  p.Text1.SetText(p.List4.Text());
  p.Form3().Select(next);
  p.OpenEntry(p.List4.Text());
  p.Replies().SendFixed(Announcement("next", p.Text1.Text()));
  Label5.SetEnabled(false);
  // The announcement used List4's text. After it, Text1 takes File1's entry, which Select moved.
  p.Text1.SetText(p.File1.List(p.File1.ListIndex()));
  p.List4.SelectName(p.Text1.Text());
}

void MiniControls::Label6_Click() {
  platform::MediaEngine& engine = player_.MediaPlayer1();
  // Stop only acts while playing; otherwise the glyphs keep their state.
  if (engine.PlayState() != platform::MediaEngine::kPlaying) return;
  engine.Stop();
  Label5.SetEnabled(true);
  Label6.SetEnabled(false);
}

void MiniControls::Label7_Click() {
  platform::MediaEngine& engine = player_.MediaPlayer1();
  // Any state other than playing resumes or starts playback.
  if (engine.PlayState() == platform::MediaEngine::kPlaying) {
    engine.Pause();
  } else {
    engine.Play();
  }
}

// Nothing is said in the room: the song only opens.
void MiniControls::Label5_Click() {
  // The play list window is refilled before the check, so it is refilled even when nothing is
  // selected.
  player_.Form3().Fill(player_.File1.Items());
  if (player_.List4.ListIndex() < 0) return;
  player_.OpenEntry(player_.List4.Text());
  Label5.SetEnabled(false);
}

// The strip may have been dropped partly off the screen: it slides back once the person
// lets go.
void MiniControls::Form_MouseDown() {
  player_.Ui().DragForm(*this);
  // Runs after the drag returns, so the position checked is where the strip was dropped.
  platform::KeepOnScreen(player_.Ui(), player_.Loop(), *this);
}

}  // namespace jelt::player
