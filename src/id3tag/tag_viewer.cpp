/*
 * Builds the read-only tag window. The constructor lists its controls and binds clicks on the
 * three strip labels. Form_Load fills the value labels once, reading each tag field separately
 * through the shared Id3Tags and showing an empty value as "n/a". Lines pairs each caption label
 * with its value label in screen order.
 */
#include "id3tag/tag_viewer.h"

namespace jelt::id3tag {

namespace {

void OrNotAvailable(platform::Label& label) {
  if (label.Caption().empty()) label.SetCaption("n/a");
}

}  // namespace

TagViewer::TagViewer(TagWindowsContext& context) : Form(std::string(kName)), context_(context) {
  using platform::Event;
  ListControls({
      {"Label1", &Label1},
      {"Label2", &Label2},
      {"Label3", &Label3},
      {"Label4", &Label4},
      {"Label5", &Label5},
      {"Label6", &Label6},
      {"Label7", &Label7},
      {"Label8", &Label8},
      {"Label9", &Label9},
      {"Label10", &Label10},
      {"Label11", &Label11},
      {"Label12", &Label12},
      {"Label13", &Label13, {{Event::kClick, [this] { Label13_Click(); }}}},
      {"Label14", &Label14, {{Event::kClick, [this] { Label14_Click(); }}}},
      {"Label15", &Label15, {{Event::kClick, [this] { Label15_Click(); }}}},
  });
}

void TagViewer::Form_Load() {
  context_.ui.KeepOnTop(*this);
  Label7.SetCaption(context_.song.name());
  // The path is built once and kept, so all five fields come from the same file even if the
  // selection moves while they are read.
  const std::string path = context_.song.path();
  Label8.SetCaption(context_.tags.TagArtist(path));
  Label9.SetCaption(context_.tags.TagTitle(path));
  Label10.SetCaption(context_.tags.TagAlbum(path));
  Label11.SetCaption(context_.tags.TagYear(path));
  Label12.SetCaption(context_.tags.TagComment(path));
  // Only the five tag values get the "n/a" fallback; an empty song name in Label7 stays empty.
  for (platform::Label* value : {&Label8, &Label9, &Label10, &Label11, &Label12}) {
    OrNotAvailable(*value);
  }
}

void TagViewer::Label15_Click() {
  context_.ui.DragForm(*this);
}
void TagViewer::Label13_Click() {
  context_.ui.MinimiseForm(*this);
}
void TagViewer::Label14_Click() {
  Unload();
}

std::vector<std::string> TagViewer::Lines() const {
  const auto row = [](const platform::Label& caption, const platform::Label& value) {
    return caption.Caption() + " " + value.Caption();
  };
  // The label numbers do not follow the rows: title is Label6, album Label5 and comment Label3,
  // matching their places in the layout.
  return {row(Label1, Label7),  row(Label2, Label8),  row(Label6, Label9),
          row(Label5, Label10), row(Label4, Label11), row(Label3, Label12)};
}

}  // namespace jelt::id3tag
