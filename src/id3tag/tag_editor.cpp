#include "id3tag/tag_editor.h"

namespace jelt::id3tag {

TagEditor::TagEditor(TagWindowsContext& context) : Form(std::string(kName)), context_(context) {
  using platform::Event;
  ListControls({
      {"Label1", &Label1},
      {"Label2", &Label2},
      {"Label3", &Label3},
      {"Label4", &Label4},
      {"Label5", &Label5},
      {"Text1", &Text1},
      {"Text2", &Text2},
      {"Text3", &Text3},
      {"Text4", &Text4},
      {"Text5", &Text5},
      {"Command1", &Command1, {{Event::kClick, [this] { Command1_Click(); }}}},
      {"Command2", &Command2, {{Event::kClick, [this] { Command2_Click(); }}}},
      {"Label6", &Label6, {{Event::kClick, [this] { Label6_Click(); }}}},
      {"Label7", &Label7, {{Event::kClick, [this] { Label7_Click(); }}}},
      {"Label8", &Label8, {{Event::kClick, [this] { Label8_Click(); }}}},
  });
}

void TagEditor::Form_Load() {
  context_.ui.KeepOnTop(*this);
  path_ = context_.song.path();
  SetCaption(context_.song.name());
  Text1.SetText(context_.tags.TagArtist(path_));
  Text3.SetText(context_.tags.TagTitle(path_));
  Text2.SetText(context_.tags.TagAlbum(path_));
  Text4.SetText(context_.tags.TagYear(path_));
  Text5.SetText(context_.tags.TagComment(path_));
}

// Each setter rewrites the whole tag on top of the one before. The line says "tags set."
// only when every field was written. The window may be closed during the wait; run through
// its list of controls, as every click is, it stays until this handler is done.
void TagEditor::Command1_Click() {
  if (setting_) return;
  setting_ = true;
  const std::string& path = path_;
  Id3Tags& tags = context_.tags;
  bool written = tags.SetTagArtist(path, Text1.Text());
  written = tags.SetTagAlbum(path, Text2.Text()) && written;
  written = tags.SetTagTitle(path, Text3.Text()) && written;
  written = tags.SetTagYear(path, Text4.Text()) && written;
  written = tags.SetTagComment(path, Text5.Text()) && written;
  context_.replies.SendFixed(written ? " tags set." : " tags not set.");
  platform::WaitSeconds(context_.loop, 0.4);
  Unload();
}

void TagEditor::Command2_Click() {
  Unload();
}
void TagEditor::Label6_Click() {
  Unload();
}
void TagEditor::Label7_Click() {
  context_.ui.MinimiseForm(*this);
}
void TagEditor::Label8_Click() {
  context_.ui.DragForm(*this);
}

std::vector<std::string> TagEditor::Lines() const {
  const auto row = [](const platform::Label& caption, const platform::TextBox& box) {
    return caption.Caption() + " " + box.Text();
  };
  return {"caption: " + Caption(), row(Label1, Text1), row(Label2, Text2),
          row(Label3, Text3),      row(Label4, Text4), row(Label5, Text5)};
}

}  // namespace jelt::id3tag
