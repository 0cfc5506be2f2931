/*
 * Shows the seven glyphs of Form5 as one row of words, with marked_ as the keyboard cursor. Keys
 * and left clicks both set marked_ and go through Click. Click fires a click event on that glyph's
 * label inside session_.Run. Rendering reads each label's Enabled state to grey the glyph.
 */
#include "ui/terminal/mini_controls_panel.h"

#include <array>
#include <string_view>
#include <utility>

#include "ui/terminal/terminal_panel_frame.h"

namespace jelt::ui {

namespace {

// Each glyph's label and what it does, left to right.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kGlyphs = {{
    {"Label2", "-10s"},
    {"Label3", "prev"},
    {"Label6", "stop"},
    {"Label7", "pause"},
    {"Label5", "play"},
    {"Label4", "next"},
    {"Label1", "+10s"},
}};
constexpr int kGlyphCount = static_cast<int>(kGlyphs.size());

}  // namespace

std::vector<KeyHint> MiniControlsPanel::Keys() const {
  return {{"← →", "choose"}, {"Enter", "click"}, {"1–7", "click that one"}};
}

std::vector<StyledText> MiniControlsPanel::RenderWindow(const platform::Form& window, int columns,
                                                        bool focused) const {
  StyledText row;
  AppendStyled(row, " ", kPanelTextStyle);
  for (int i = 0; i < kGlyphCount; ++i) {
    const auto& [label, words] = kGlyphs[static_cast<std::size_t>(i)];
    const bool enabled = window.Get<platform::Label>(label).Enabled();
    const bool marked = focused && i == marked_;
    const TextStyle style = !enabled ? kPanelHintStyle
                            : marked ? kPanelChosenStyle
                                     : kPanelValueStyle;
    // The marked glyph swaps its blank columns for brackets, so the row's width never changes and
    // HandleMouse's ranges still match.
    AppendStyled(row, marked ? "[" : " ", kPanelTextStyle);
    AppendStyled(row, std::string(words), style);
    AppendStyled(row, marked ? "]" : " ", kPanelTextStyle);
  }
  std::vector<StyledText> lines{Title("", columns, focused), row};
  if (focused) AddPanelKeys(lines, Keys(), columns);
  return lines;
}

void MiniControlsPanel::Click(int glyph) {
  platform::Form* window = Window();
  if (window == nullptr) return;
  const std::string_view label = kGlyphs[static_cast<std::size_t>(glyph)].first;
  // The event is fired inside session_.Run rather than directly here; window and label are
  // captured by value.
  session_.Run([window, label] { window->Fire(label, platform::Event::kClick); });
}

// The row of glyphs begins after a space; each takes its words and a column either side.
bool MiniControlsPanel::HandleMouse(const PanelClick& click) {
  if (click.action != MouseAction::kLeftPress || click.line != 1) return false;
  // Each glyph spans its words plus two columns: "-10s" covers columns 2 to 7 (end 8), and "prev"
  // covers 8 to 13.
  int at = 2;
  for (int i = 0; i < kGlyphCount; ++i) {
    const int end = at + static_cast<int>(kGlyphs[static_cast<std::size_t>(i)].second.size()) + 2;
    if (click.column >= at && click.column < end) {
      marked_ = i;
      Click(i);
      return true;
    }
    at = end;
  }
  return false;
}

bool MiniControlsPanel::HandleKey(const Key& key) {
  switch (key.code) {
    case KeyCode::kLeft:
      // Adding kGlyphCount - 1 instead of subtracting 1 keeps the index non-negative: from 0, Left
      // gives 6.
      marked_ = (marked_ + kGlyphCount - 1) % kGlyphCount;
      return true;
    case KeyCode::kRight:
      marked_ = (marked_ + 1) % kGlyphCount;
      return true;
    case KeyCode::kEnter:
      Click(marked_);
      return true;
    case KeyCode::kChar:
      // Digit n picks index n-1, so '5' marks and clicks play.
      if (key.ch >= U'1' && key.ch <= U'7') {
        marked_ = static_cast<int>(key.ch - U'1');
        Click(marked_);
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace jelt::ui
