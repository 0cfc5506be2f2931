// The tag editor (Form10): the selected song's ID3v1 tag in five boxes, written back by "Set
// Tags". It stays with the song it loaded: Set Tags writes into that song whatever is selected
// by the time it is pressed (the end of a song in mode "Rand" moves the selection on its own),
// and the window's caption names it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "id3tag/tag_record.h"
#include "id3tag/tag_window_context.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace jelt::id3tag {

class TagEditor final : public platform::Form {
 public:
  static constexpr std::string_view kName = "Form10";

  explicit TagEditor(TagWindowsContext& context);

  void Form_Load() override;
  void Command1_Click();  // "Set Tags"
  void Command2_Click();  // "Cancel"
  void Label6_Click();    // close
  void Label7_Click();    // minimise
  void Label8_Click();    // the drag strip

  platform::Label Label1{"artist:"}, Label2{"album:"}, Label3{"title:"}, Label4{"year:"},
      Label5{"comment:"};
  // The boxes take no more than the tag keeps of their fields.
  platform::TextBox Text1{"", FieldWidth(TagField::kArtist)},
      Text2{"", FieldWidth(TagField::kAlbum)}, Text3{"", FieldWidth(TagField::kTitle)},
      Text4{"", FieldWidth(TagField::kYear)}, Text5{"", FieldWidth(TagField::kComment)};
  platform::Button Command1{"Set Tags"}, Command2{"Cancel"};
  platform::Label Label6, Label7, Label8;

  // The caption first (the name of the song whose tag the window loaded and will write; ""
  // when no song was selected), then a line for each box.
  std::vector<std::string> Lines() const override;

 private:
  TagWindowsContext& context_;
  // The file whose tag the window loaded.
  std::string path_;
  // Set Tags runs once at a time: a second press during its wait is not taken.
  bool setting_ = false;
};

}  // namespace jelt::id3tag
