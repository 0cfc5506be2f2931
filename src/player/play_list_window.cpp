#include "player/play_list_window.h"

#include "player/player.h"

namespace jelt::player {

PlayListWindow::PlayListWindow(Player& player) : Form(std::string(kName)), player_(player) {
  using platform::Event;
  ListControls({
      {"List1",
       &List1,
       {{Event::kClick, [this] { List1_Click(); }},
        {Event::kDblClick, [this] { List1_DblClick(); }}}},
      {"List2", &List2},
      {"Label3", &Label3},
      {"Label5", &Label5, {{Event::kClick, [this] { Label5_Click(); }}}},
      {"Label1", &Label1, {{Event::kClick, [this] { Label1_Click(); }}}},
      {"Label4", &Label4, {{Event::kMouseDown, [this] { Label4_MouseDown(); }}}},
  });
}

void PlayListWindow::Form_Load() {
  player_.Ui().KeepOnTop(*this);
}

void PlayListWindow::Fill(const std::vector<std::string>& entries) {
  List1.Clear();
  for (const std::string& entry : entries)
    List1.AddItem(entry);
  Label3.SetCaption(std::to_string(List1.ListCount()));
}

// The same line selected again raises no Click, so the file list is made to follow here too.
void PlayListWindow::Select(int index) {
  if (List1.SetListIndex(index)) {
    List1_Click();
    return;
  }
  List1.SetListIndex(-1);
  if (!player_.File1.SetListIndex(index)) player_.File1.SetListIndex(-1);
}

// The file list may have been re-listed since this list was filled: an index it does not
// hold clears both selections rather than leave them apart.
void PlayListWindow::List1_Click() {
  if (player_.File1.SetListIndex(List1.ListIndex())) return;
  player_.File1.SetListIndex(-1);
  List1.SetListIndex(-1);
}

// A double click where no line is selected has no song to play.
void PlayListWindow::List1_DblClick() {
  if (List1.ListIndex() < 0) return;
  player_.Form5().Label5.SetEnabled(false);
  player_.Form5().Label6.SetEnabled(true);
  player_.PlayMP3(List1.Text());
  player_.File1.SetListIndex(List1.ListIndex());
  player_.HideForm3();
  player_.ShowMainWindow();
}

void PlayListWindow::Label5_Click() {
  player_.ShowMainWindow();
  Unload();
}

void PlayListWindow::Label1_Click() {
  Unload();
}

void PlayListWindow::Label4_MouseDown() {
  player_.Ui().DragForm(*this);
}

}  // namespace jelt::player
