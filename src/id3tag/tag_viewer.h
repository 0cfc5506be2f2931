// The tag viewer (Form9): the selected song's ID3v1 tag as the window read it when it loaded,
// a caption and a value on each row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "id3tag/tag_window_context.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace jelt::id3tag {

class TagViewer final : public platform::Form {
 public:
  static constexpr std::string_view kName = "Form9";

  explicit TagViewer(TagWindowsContext& context);

  void Form_Load() override;
  void Label15_Click();  // the drag strip
  void Label13_Click();  // minimise
  void Label14_Click();  // close

  // Captions on the left, values on the right, top to bottom.
  platform::Label Label1{"song:"}, Label2{"artist:"}, Label6{"title:"}, Label5{"Album:"},
      Label4{"year:"}, Label3{"comment:"};
  platform::Label Label7, Label8, Label9, Label10, Label11, Label12;
  platform::Label Label13, Label14, Label15;

  std::vector<std::string> Lines() const override;

 private:
  TagWindowsContext& context_;
};

}  // namespace jelt::id3tag
