#include "ui/terminal/tag_editor_panel.h"

#include <algorithm>
#include <string>

#include "platform/text.h"

#include "ui/terminal/display_width.h"
#include "ui/terminal/terminal_panel_frame.h"

namespace jelt::ui {

namespace {

using platform::Form;

constexpr std::string_view kTitle = "tag editor";
// A space and the row's mark stand before each caption.
constexpr int kMarginColumns = 3;
// Wide enough for the longest field, with a column for the cursor after it.
constexpr int kBoxColumnsMost = 32;
constexpr TextStyle kBoxStyle{Rgb{0x98, 0xcc, 0xff}, false, false, true};
constexpr TextStyle kButtonStyle{Rgb{0xaa, 0xbb, 0xcc}};
// A character that a tag cannot keep stands out in its box, with or without colours.
constexpr TextStyle kUnkeptStyle{Rgb{0xff, 0x87, 0x5f}, true, false, true, true};
constexpr TextStyle kWarningStyle{Rgb{0xff, 0x87, 0x5f}};

// Each row's caption label and text box, top to bottom, then the buttons.
constexpr std::string_view kCaptions[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
constexpr std::string_view kBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
constexpr std::string_view kSetTagsButton = "Command1";
constexpr std::string_view kCancelButton = "Command2";

const std::string& CaptionOf(const Form& editor, int row) {
  return editor.Get<platform::Label>(kCaptions[row]).Caption();
}
const platform::TextBox& BoxOf(const Form& editor, int row) {
  return editor.Get<platform::TextBox>(kBoxes[row]);
}

int CaptionColumns(const Form& editor) {
  std::vector<std::string> captions;
  for (int row = 0; row < std::ssize(kCaptions); ++row)
    captions.push_back(CaptionOf(editor, row));
  return WidestOf(captions) + 1;
}

int BoxColumn(const Form& editor) {
  return kMarginColumns + CaptionColumns(editor);
}

int BoxColumns(const Form& editor, int columns) {
  return std::clamp(columns - BoxColumn(editor) - 1, 1, kBoxColumnsMost);
}

std::string ButtonText(const Form& editor, std::string_view button) {
  return "[ " + editor.Get<platform::Button>(button).Caption() + " ]";
}

// The column of a button's first letter.
int ButtonColumn(const Form& editor, bool cancel) {
  const int set_tags = kMarginColumns + 2;
  return cancel ? set_tags + DisplayWidth(ButtonText(editor, kSetTagsButton)) + 2 : set_tags;
}

// How full the box is, "12/30", shown beside the box being typed into.
std::string Count(const platform::TextBox& box) {
  return std::to_string(platform::CharCount(ShownText(box.Text()))) + "/" +
         std::to_string(box.MaxLength());
}

// A tag holds its text in Windows-1252, where the rest of Unicode becomes "?".
bool KeptInATag(std::string_view character) {
  return character == "?" || platform::Utf8ToCp1252(character) != "?";
}

// The text of a box, each character that a tag cannot keep marked.
StyledText BoxText(std::string_view text) {
  StyledText out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    platform::NextChar(text, at);
    const std::string_view character = text.substr(start, at - start);
    AppendStyled(out, character, KeptInATag(character) ? kBoxStyle : kUnkeptStyle);
  }
  return out;
}

// The characters of the boxes that a tag cannot keep, each once, in the order they come.
std::vector<std::string> UnkeptCharacters(const Form& editor) {
  std::vector<std::string> unkept;
  for (const std::string_view box : kBoxes) {
    const std::string_view text = ShownText(editor.Get<platform::TextBox>(box).Text());
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t start = at;
      platform::NextChar(text, at);
      const std::string character(text.substr(start, at - start));
      if (!KeptInATag(character) &&
          std::find(unkept.begin(), unkept.end(), character) == unkept.end())
        unkept.push_back(character);
    }
  }
  return unkept;
}

// What the boxes hold, all together.
std::string BoxesText(const Form& editor) {
  std::string text;
  for (const std::string_view box : kBoxes)
    text += std::string(ShownText(editor.Get<platform::TextBox>(box).Text())) + '\n';
  return text;
}

}  // namespace

TagEditorPanel::TagEditorPanel(app::ProgramHost& session)
    : FormPanel(session, "Form10", std::string(kTitle), CloseBy{"Label6"}) {}

LineEditor TagEditorPanel::Shown(const platform::TextBox& box, int stop) const {
  if (line_stop_ == stop && line_.Text() == ShownText(box.Text())) return line_;
  LineEditor shown;
  shown.SetText(ShownText(box.Text()));
  return shown;
}

std::vector<KeyHint> TagEditorPanel::Keys() const {
  return {{"↑ ↓ Tab", "next box"},
          {"type", "fill it in"},
          {"Enter", "next box, or press the button"},
          {"← →", "between the buttons"}};
}

std::vector<StyledText> TagEditorPanel::RenderWindow(const Form& editor, int columns,
                                                     bool focused) const {
  const int caption_columns = CaptionColumns(editor);
  const int box_columns = BoxColumns(editor, columns);
  // The window's caption names the song it writes into; the rule keeps a column at least.
  const int note_columns = std::max(columns - DisplayWidth(kTitle) - 7, 0);
  const std::string note = CutToColumns(ShownText(editor.Caption()), note_columns);
  std::vector<StyledText> lines{Title(note, columns, focused)};
  for (int row = 0; row < kBoxCount; ++row) {
    const bool chosen = focused && stop_ == row;
    const platform::TextBox& box = BoxOf(editor, row);
    const std::string text = chosen ? Shown(box, row).Visible(box_columns).text
                                    : CutToColumns(ShownText(box.Text()), box_columns);
    StyledText line;
    AppendStyled(line, " ", kPanelTextStyle);
    AppendStyled(line, chosen ? kChosenMark : kOtherMark, kPanelValueStyle);
    AppendStyled(line, PadToWidth(CaptionOf(editor, row), caption_columns),
                 chosen ? kPanelChosenStyle : kPanelTextStyle);
    for (const StyledRun& run : BoxText(text))
      AppendStyled(line, run.text, run.style);
    AppendStyled(line, PadToWidth("", box_columns - DisplayWidth(text)), kBoxStyle);
    if (chosen) AppendStyled(line, " " + Count(box), kPanelValueStyle);
    lines.push_back(std::move(line));
  }
  StyledText buttons;
  AppendStyled(buttons, " " + std::string(kOtherMark), kPanelTextStyle);
  AppendStyled(buttons, ButtonText(editor, kSetTagsButton),
               focused && stop_ == kSetTags ? kPanelChosenStyle : kButtonStyle);
  AppendStyled(buttons, "  ", kPanelTextStyle);
  AppendStyled(buttons, ButtonText(editor, kCancelButton),
               focused && stop_ == kCancel ? kPanelChosenStyle : kButtonStyle);
  lines.push_back(std::move(buttons));
  if (!warned_.empty() && warned_ == BoxesText(editor)) {
    StyledText unkept;
    std::string listed;
    for (const std::string& character : UnkeptCharacters(editor))
      listed += " " + character;
    AppendStyled(unkept, " " + std::string(kOtherMark) + "A tag keeps none of" + listed + ":",
                 kWarningStyle);
    lines.push_back(std::move(unkept));
    StyledText choice;
    AppendStyled(
        choice,
        " " + std::string(kOtherMark) + "Enter writes each as \"?\"; ↑ goes back to change them.",
        kWarningStyle);
    lines.push_back(std::move(choice));
  }
  if (focused) AddPanelKeys(lines, Keys(), columns);
  return lines;
}

std::optional<PanelPlace> TagEditorPanel::Cursor(int columns) const {
  const Form* editor = Window();
  if (editor == nullptr || editor->Minimised()) return std::nullopt;
  if (stop_ >= kBoxCount) {
    return PanelPlace{1 + kBoxCount, ButtonColumn(*editor, stop_ == kCancel)};
  }
  const platform::TextBox& box = BoxOf(*editor, stop_);
  const int column = Shown(box, stop_).Visible(BoxColumns(*editor, columns)).cursor_column;
  return PanelPlace{1 + stop_, BoxColumn(*editor) + column};
}

bool TagEditorPanel::HandleKey(const Key& key) {
  Form* editor = Window();
  if (editor == nullptr || editor->Minimised()) return false;
  // The word on unkept characters holds for the text it was said of.
  if (!warned_.empty() && warned_ != BoxesText(*editor)) warned_.clear();
  // Keys that come while a button's work goes on are not for this window any more.
  if (pressing_) return true;
  switch (key.code) {
    case KeyCode::kTab:
      stop_ = (stop_ + 1) % kStopCount;
      return true;
    case KeyCode::kDown:
      stop_ = std::min(stop_ + 1, kStopCount - 1);
      return true;
    case KeyCode::kUp:
      stop_ = std::max(stop_ - 1, 0);
      return true;
    case KeyCode::kEnter:
      if (stop_ == kSetTags) {
        // Characters that the tag cannot keep are named before anything is written; Enter
        // again on the same text writes them as "?".
        const std::string text = BoxesText(*editor);
        if (!UnkeptCharacters(*editor).empty() && warned_ != text) {
          warned_ = text;
          return true;
        }
        Press(kSetTagsButton);
      } else if (stop_ == kCancel) {
        Press(kCancelButton);
      } else {
        ++stop_;
      }
      return true;
    default:
      break;
  }
  if (stop_ < kBoxCount) {
    HandleBoxKey(editor->Get<platform::TextBox>(kBoxes[stop_]), key);
  } else if (key.code == KeyCode::kLeft || key.code == KeyCode::kRight) {
    stop_ = key.code == KeyCode::kLeft ? kSetTags : kCancel;
  }
  return true;
}

// The box holds what is typed at once, so that it is what the window's own handlers find.
// A box that the program changed meanwhile is taken up again as it now reads, and as a
// window's box would, it loses what follows a zero byte once it is edited.
void TagEditorPanel::HandleBoxKey(platform::TextBox& box, const Key& key) {
  if (line_stop_ != stop_ || line_.Text() != ShownText(box.Text())) {
    line_.SetText(ShownText(box.Text()));
    line_.SetMaxLength(box.MaxLength());
    line_stop_ = stop_;
  }
  if (line_.Apply(key).outcome == LineEditor::Outcome::kEditing) box.SetTypedText(line_.Text());
}

void TagEditorPanel::Press(std::string_view button) {
  // However the button's work ends (the window unloads, or the program ends inside it),
  // the next window starts on its first box.
  struct Done {
    TagEditorPanel& panel;
    ~Done() {
      panel.pressing_ = false;
      panel.stop_ = 0;
      panel.line_stop_ = -1;
      panel.warned_.clear();
    }
  } done{*this};
  pressing_ = true;
  session_.Run([this, button] {
    if (Form* editor = Window()) editor->Fire(button, platform::Event::kClick);
  });
}

}  // namespace jelt::ui
