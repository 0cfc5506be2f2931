/*
 * Draws window Form9 as a panel: a title, then one line per row of kRows. Each line is the caption
 * label padded to a shared width, with the value label's caption beside it.
 */
#include "ui/terminal/tag_viewer_panel.h"

#include <string_view>
#include <utility>

#include "ui/terminal/terminal_panel_frame.h"

namespace jelt::ui {

namespace {

// Each row's caption label and value label, top to bottom.
constexpr std::pair<std::string_view, std::string_view> kRows[] = {
    {"Label1", "Label7"},  {"Label2", "Label8"},  {"Label6", "Label9"},
    {"Label5", "Label10"}, {"Label4", "Label11"}, {"Label3", "Label12"},
};

}  // namespace

std::vector<StyledText> TagViewerPanel::RenderWindow(const platform::Form& window, int columns,
                                                     bool focused) const {
  const auto caption = [&window](std::string_view label) -> const std::string& {
    return window.Get<platform::Label>(label).Caption();
  };
  std::vector<std::string> captions;
  for (const auto& [caption_label, value_label] : kRows)
    captions.push_back(caption(caption_label));
  // The widest caption plus one column, so a 7-column "Artist:" pads every caption to 8, and a
  // space is left before each value.
  const int width = WidestOf(captions) + 1;
  std::vector<StyledText> lines{Title("", columns, focused)};
  for (const auto& [caption_label, value_label] : kRows) {
    StyledText line;
    AppendStyled(line, " " + std::string(kOtherMark) + PadToWidth(caption(caption_label), width),
                 kPanelTextStyle);
    // The values pass through ShownText; the captions are padded as they are.
    AppendStyled(line, ShownText(caption(value_label)), kPanelValueStyle);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace jelt::ui
