/*
 * Implements the view on a TerminalScreen: the top line, the panel area and the bottom line, and
 * the routing of keys and clicks. Open boxes and menus are stacks whose newest entry takes the
 * input, and focused_panel_ indexes panels_. RefreshPanels rebuilds the panel area and records
 * panel_spans_, which HandleMouse uses to map a row to a panel, so clicks match the last drawing.
 * Drawing is cached: panel_lines_, panel_cursor_ and header_ keep what was last sent, and the
 * screen is written only when these differ.
 */
#include "ui/terminal/terminal_view.h"

#include <algorithm>

#include "ui/terminal/display_width.h"
#include "ui/terminal/room_line.h"
#include "ui/terminal/terminal_panel_frame.h"

namespace jelt::ui {

namespace {

constexpr TextStyle kBoxStyle{Rgb{0xff, 0xff, 0xff}, true};
constexpr TextStyle kBoxTextStyle{Rgb{0xe4, 0xe4, 0xe4}};
constexpr TextStyle kHintStyle{Rgb{0x9e, 0x9e, 0x9e}};
// The first function key that gives a panel the focus: F1 is the help.
constexpr int kFirstPanelKey = 2;

StyledText Styled(std::string_view text, const TextStyle& style) {
  StyledText out;
  AppendStyled(out, text, style);
  return out;
}

// Every line a box puts in the room has a frame in kBoxStyle followed by text, so the transcript
// shows OpenBox's title and text and AnswerBox's closing line as one framed block.
StyledText BoxLine(std::string_view frame, std::string_view text) {
  StyledText out = Styled(frame, kBoxStyle);
  AppendStyled(out, text, kBoxTextStyle);
  return out;
}

// The lines of a box's text; the program breaks them with CR LF, or LF alone.
std::vector<std::string_view> TextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // The loop runs up to size inclusive so that the last piece is pushed too. For example "a\r\nb"
  // gives "a" and "b", and "a\n" gives "a" and "". Empty text gives one empty line, and a lone CR
  // also breaks a line.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != '\r' && text[at] != '\n') continue;
    lines.push_back(text.substr(start, at - start));
    if (at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n') ++at;
    start = at + 1;
  }
  return lines;
}

}  // namespace

TerminalView::TerminalView(TerminalScreen& screen, std::string member)
    : screen_(screen), member_(std::move(member)) {}

void TerminalView::Open(TerminalSize size) {
  screen_.Open(size);
  DrawHeader();
  DrawBottom();
}

void TerminalView::Suspend() {
  screen_.Suspend();
}

// The cached panel lines are dropped so that RefreshPanels sends them to the reopened screen even
// when they did not change.
void TerminalView::Resume(TerminalSize size) {
  screen_.Open(size);
  panel_lines_.clear();
  RefreshPanels();
  DrawBottom();
}

// The top line is fitted to the width anew.
void TerminalView::Resize(TerminalSize size) {
  screen_.Resize(size);
  // Panels render to the column count, so the cache must be dropped to force a full redraw at the
  // new size.
  panel_lines_.clear();
  RefreshPanels();
  DrawBottom();
}

void TerminalView::ShowRoomLine(std::string_view line) {
  // A room line can change what the header parts tell, so they are read again.
  screen_.AddRoomLine(StyleRoomLine(line, member_));
  DrawHeader();
}

void TerminalView::ShowNotice(std::string_view text) {
  screen_.AddRoomLine(StyleNotice(text));
}

void TerminalView::RefreshHeader() {
  DrawHeader();
}

void TerminalView::SetMember(std::string member) {
  if (member == member_) return;
  member_ = std::move(member);
  DrawBottom();
}

// A blank leads the line, as a margin.
void TerminalView::DrawHeader() {
  StyledText header;
  if (header_parts) {
    const int columns = screen_.Size().columns;
    // The parts get one column less to leave room for the leading blank; at 80 columns they fit 79
    // and the blank makes 80. The blank is added only when something fitted and there is more than
    // one column.
    const StyledText fitted = FitParts(header_parts(), columns - 1);
    if (!fitted.empty() && columns > 1) AppendStyled(header, " ", {});
    for (const StyledRun& run : fitted)
      AppendStyled(header, run.text, run.style);
  }
  if (header == header_) return;
  header_ = header;
  screen_.SetHeader(std::move(header));
}

void TerminalView::HandleKey(const Key& key) {
  HandleKeys(std::span(&key, 1));
}

void TerminalView::HandleKeys(std::span<const Key> keys) {
  for (const Key& key : keys) {
    // Ctrl-C returns at once: the keys after it in the same read are dropped and the bottom line
    // is not drawn. Ctrl-Z goes on with the next key.
    if (key == ControlKey('c')) {
      if (on_quit) on_quit();
      return;
    }
    if (key == ControlKey('z')) {
      if (on_suspend) on_suspend();
      continue;
    }
    Dispatch(key);
  }
  DrawBottom();
}

void TerminalView::Dispatch(const Key& key) {
  // Mouse events bypass the box check here; HandleMouse drops them itself while a box is up.
  if (key.code == KeyCode::kMouse) {
    HandleMouse(key.mouse);
  } else if (!boxes_.empty()) {
    HandleBoxKey(*boxes_.back(), key);
  } else if (!menus_.empty()) {
    menus_.back()->HandleKey(key);
    RefreshPanels();
  } else if (key.code == KeyCode::kFunction) {
    if (key.number == 1 && on_help) on_help();
    // F2 focuses the first shown panel (index 0), F3 the second, and so on.
    if (key.number >= kFirstPanelKey)
      FocusShownPanel(static_cast<std::size_t>(key.number - kFirstPanelKey));
  } else if (TerminalPanel* panel = FocusedPanel()) {
    HandlePanelKey(*panel, key);
  } else {
    HandlePromptKey(key);
  }
}

void TerminalView::HandlePanelKey(TerminalPanel& panel, const Key& key) {
  if (key.code == KeyCode::kEscape) {
    focused_panel_.reset();
    RefreshPanels();
    return;
  }
  if (key == ControlKey('x')) {
    ClosePanel(panel);
    return;
  }
  // A snapshot of visibility taken before the panel acts, so that a panel the key opened can take
  // the focus.
  const std::vector<bool> visible_before = VisiblePanels();
  if (panel.HandleKey(key)) {
    FocusOpenedPanel(visible_before);
    RefreshPanels();
  } else if (key == CharKey('?') && on_help) {
    // At the prompt "?" is typed (as in "time?"); in a panel that takes no text, it helps.
    on_help();
  } else if (key.code == KeyCode::kChar) {
    // Typing goes where the person can see it: to the prompt, which takes the focus.
    focused_panel_.reset();
    RefreshPanels();
    HandlePromptKey(key);
  } else if (key.code == KeyCode::kPageUp || key.code == KeyCode::kPageDown) {
    // Paging scrolls the room but leaves the focus in the panel.
    HandlePromptKey(key);
  }
}

std::vector<bool> TerminalView::VisiblePanels() const {
  std::vector<bool> visible;
  for (const TerminalPanel* panel : panels_)
    visible.push_back(panel->Visible());
  return visible;
}

void TerminalView::FocusOpenedPanel(const std::vector<bool>& visible_before) {
  // The lowest-index panel that became visible wins; a panel added during the handling falls
  // beyond visible_before and cannot take the focus.
  for (std::size_t i = 0; i < panels_.size() && i < visible_before.size(); ++i) {
    if (!visible_before[i] && panels_[i]->Visible()) {
      focused_panel_ = i;
      return;
    }
  }
}

void TerminalView::HandleMouse(const MouseEvent& mouse) {
  if (!boxes_.empty()) return;
  // The panel area begins on the screen's second row; an open menu is drawn at its top.
  const int line = mouse.row - 2;
  if (!menus_.empty()) {
    MenuCursor& menu = *menus_.back();
    const int menu_lines = static_cast<int>(menu.Lines(screen_.Size().columns).size());
    // An open menu swallows every mouse event; only a left press on one of its lines reaches it.
    if (mouse.action == MouseAction::kLeftPress && line >= 0 && line < menu_lines) {
      menu.HandleClick(line);
      RefreshPanels();
    }
    return;
  }
  bool twice = false;
  if (mouse.action == MouseAction::kLeftPress) {
    const double at = now ? now() : 0;
    // Same cell and at most 0.5 s apart. After a double click last_press_ is cleared, so presses
    // at 10.0, 10.3 and 10.5 give single, double, single. Without now, no click is double.
    twice = now && last_press_ && last_press_->column == mouse.column &&
            last_press_->row == mouse.row && at - last_press_at_ <= kDoubleClick_s;
    last_press_ = twice ? std::nullopt : std::optional<MouseEvent>(mouse);
    last_press_at_ = at;
  }
  // Spans come from the last RefreshPanels; a row below every span falls through to the wheel
  // handling.
  for (const PanelSpan& span : panel_spans_) {
    if (line < span.first_line || line >= span.first_line + span.lines) continue;
    TerminalPanel& panel = *panels_[span.panel];
    const int columns = screen_.Size().columns;
    const int spot = DisplayWidth(kCloseSpot);
    if (mouse.action == MouseAction::kLeftPress && line == span.first_line && panel.CanClose() &&
        mouse.column > columns - spot) {
      ClosePanel(panel);
      return;
    }
    // Presses and wheel turns move the focus to the panel under the pointer; a release does not.
    if (mouse.action != MouseAction::kRelease && focused_panel_ != span.panel) {
      focused_panel_ = span.panel;
      RefreshPanels();
    }
    // The line is made relative to the panel's first line before the panel sees it.
    const PanelClick click{mouse.action, line - span.first_line, mouse.column, twice};
    const std::vector<bool> visible_before = VisiblePanels();
    if (panels_[span.panel]->HandleMouse(click)) {
      FocusOpenedPanel(visible_before);
      RefreshPanels();
    }
    return;
  }
  // Elsewhere the wheel goes through the room's scrollback.
  if (mouse.action == MouseAction::kWheelUp) screen_.ScrollRoom(kWheelRows);
  if (mouse.action == MouseAction::kWheelDown) screen_.ScrollRoom(-kWheelRows);
}

void TerminalView::HandleBoxKey(ModalBox& box, const Key& key) {
  // A message box swallows every key except the two that answer it.
  if (box.kind == ModalBox::Kind::kMessage) {
    if (key.code == KeyCode::kEnter || key.code == KeyCode::kEscape) AnswerBox(box, std::nullopt);
    return;
  }
  const LineEditor::Result result = box.editor.Apply(key);
  if (result.outcome == LineEditor::Outcome::kSubmit) {
    AnswerBox(box, result.line);
  } else if (result.outcome == LineEditor::Outcome::kCancel) {
    AnswerBox(box, std::nullopt);
  }
}

void TerminalView::AnswerBox(ModalBox& box, std::optional<std::string> answer) {
  // answered is set before CloseBox. The room line records the outcome, and "(empty)" tells an
  // empty answer apart from a cancel.
  box.answered = true;
  if (box.kind == ModalBox::Kind::kMessage) {
    screen_.AddRoomLine(BoxLine("└─ ", "OK"));
  } else if (answer) {
    screen_.AddRoomLine(BoxLine("└─ ", answer->empty() ? "(empty)" : *answer));
  } else {
    screen_.AddRoomLine(BoxLine("└─ ", "(cancelled)"));
  }
  box.answer = std::move(answer);
  CloseBox(box);
}

// Page Up and Page Down page through the room's scrollback, keeping a row of the page
// before in sight; a line said brings the room back to its end.
void TerminalView::HandlePromptKey(const Key& key) {
  // With 20 room rows a page scrolls 18; a tiny room still scrolls by 1.
  const int page = std::max(screen_.RoomRows() - 2, 1);
  if (key.code == KeyCode::kPageUp || key.code == KeyCode::kPageDown) {
    screen_.ScrollRoom(key.code == KeyCode::kPageUp ? page : -page);
    return;
  }
  const LineEditor::Result result = prompt_.Apply(key);
  switch (result.outcome) {
    case LineEditor::Outcome::kSubmit:
      // Scrolling down by the whole kept scrollback returns to the end from any position, and it
      // does so even for an empty line, which is not passed on.
      screen_.ScrollRoom(-static_cast<int>(TerminalScreen::kKeptRoomLines));
      if (!result.line.empty() && on_line) on_line(result.line);
      break;
    case LineEditor::Outcome::kEndOfInput:
    case LineEditor::Outcome::kInterrupt:
      if (on_quit) on_quit();
      break;
    case LineEditor::Outcome::kCancel:
    case LineEditor::Outcome::kEditing:
      break;
  }
}

void TerminalView::OpenBox(ModalBox& box) {
  // The box's lines go to the room before it is pushed, and DrawBottom then shows its own prompt.
  screen_.AddRoomLine(BoxLine("┌─ ", box.title));
  for (const std::string_view line : TextLines(box.text))
    screen_.AddRoomLine(BoxLine("│  ", line));
  boxes_.push_back(&box);
  DrawBottom();
}

void TerminalView::CloseBox(ModalBox& box) {
  // std::erase returns how many entries it removed, so a second close of the same box changes
  // nothing.
  if (std::erase(boxes_, &box) != 0) DrawBottom();
}

void TerminalView::OpenMenu(MenuCursor& menu) {
  menus_.push_back(&menu);
  RefreshPanels();
  DrawBottom();
}

void TerminalView::CloseMenu(MenuCursor& menu) {
  if (std::erase(menus_, &menu) == 0) return;
  RefreshPanels();
  DrawBottom();
}

void TerminalView::AddPanel(TerminalPanel& panel) {
  panels_.push_back(&panel);
  RefreshPanels();
}

void TerminalView::RefreshPanels() {
  // A hidden focused panel loses the focus here. focus_gone also forces the bottom line to be
  // drawn, since it named that panel.
  const bool focus_gone = focused_panel_ && !panels_[*focused_panel_]->Visible();
  if (focus_gone) focused_panel_.reset();
  const int columns = screen_.Size().columns;
  // An open menu is drawn first, where it is in sight, and keeps the cursor out of the panels.
  std::vector<StyledText> lines =
      menus_.empty() ? std::vector<StyledText>{} : menus_.back()->Lines(columns);
  std::optional<PanelPlace> cursor;
  panel_spans_.clear();
  std::vector<std::pair<std::size_t, std::vector<StyledText>>> rendered;
  std::size_t total = lines.size();
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (!panels_[i]->Visible()) continue;
    // Only the focused panel, and only with no menu open, is rendered as focused.
    rendered.emplace_back(i, panels_[i]->Render(columns, focused_panel_ == i && menus_.empty()));
    total += rendered.back().second.size();
  }
  // When they do not all fit, the panels without the focus show their titles alone, so that
  // the focused one stays in sight; with none focused, the area is cut at its bottom.
  const bool crowded = focused_panel_.has_value() && menus_.empty() &&
                       static_cast<int>(total) > screen_.MostPanelRows();
  for (auto& [i, panel_lines] : rendered) {
    const bool focused = focused_panel_ == i && menus_.empty();
    if (crowded && !focused && panel_lines.size() > 1) panel_lines.resize(1);
    const std::optional<PanelPlace> place = focused ? panels_[i]->Cursor(columns) : std::nullopt;
    // The panel's cursor is moved into panel-area coordinates by adding the lines above it, the
    // menu's included.
    if (place) cursor = PanelPlace{static_cast<int>(lines.size()) + place->line, place->column};
    const int first = static_cast<int>(lines.size());
    for (StyledText& line : panel_lines)
      lines.push_back(std::move(line));
    panel_spans_.push_back({i, first, static_cast<int>(lines.size()) - first});
  }
  // The bottom line names the focused panel, and leaves out the prompt's text while the
  // cursor is in a panel.
  const bool bottom_changes = focus_gone || cursor.has_value() != panel_cursor_.has_value();
  if (lines != panel_lines_ || cursor != panel_cursor_) {
    panel_lines_ = lines;
    panel_cursor_ = cursor;
    screen_.SetPanelLines(std::move(lines), cursor);
  }
  if (bottom_changes) DrawBottom();
  // The header parts are read on every refresh, as the header comment in the view's declaration
  // says.
  DrawHeader();
}

bool TerminalView::FocusPanel(std::string_view name) {
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    // Panels sharing a name are searched in order; the first visible one wins.
    if (panels_[i]->Name() == name && panels_[i]->Visible()) {
      FocusPanelAt(i);
      return true;
    }
  }
  return false;
}

void TerminalView::FocusPanelAt(std::size_t index) {
  // A bad index or a hidden panel is ignored without a word.
  if (index >= panels_.size() || !panels_[index]->Visible()) return;
  focused_panel_ = index;
  RefreshPanels();
  // RefreshPanels redraws the bottom only when the cursor appears or goes or the focus is lost,
  // but the bottom names the focused panel, so it is drawn here too.
  DrawBottom();
}

void TerminalView::ClosePanel(TerminalPanel& panel) {
  // Ctrl-X and the close spot do nothing to a panel that cannot close.
  if (!panel.CanClose()) return;
  panel.Close();
  RefreshPanels();
}

void TerminalView::FocusShownPanel(std::size_t nth) {
  std::size_t shown = 0;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (!panels_[i]->Visible()) continue;
    // nth counts visible panels only, from zero.
    if (shown++ == nth) {
      FocusPanelAt(i);
      return;
    }
  }
  // Nothing to focus: say which keys have a panel now.
  std::string notice = "F" + std::to_string(nth + kFirstPanelKey) + ": no panel there; ";
  if (shown == 0) {
    notice += "none is shown.";
  } else if (shown == 1) {
    notice += "F2 has the one shown.";
  } else {
    notice += "F2 to F" + std::to_string(shown + 1) + " have the ones shown.";
  }
  ShowNotice(notice);
}

std::vector<const TerminalPanel*> TerminalView::Panels() const {
  return {panels_.begin(), panels_.end()};
}

std::string TerminalView::FocusedPanelName() const {
  const TerminalPanel* panel = FocusedPanel();
  return panel != nullptr ? panel->Name() : "";
}

std::vector<std::string> TerminalView::PanelNames() const {
  std::vector<std::string> names;
  for (const TerminalPanel* panel : panels_) {
    if (panel->Visible()) names.push_back(panel->Name());
  }
  return names;
}

TerminalPanel* TerminalView::FocusedPanel() const {
  // The index stays valid because this view only ever appends to panels_.
  return focused_panel_ ? panels_[*focused_panel_] : nullptr;
}

void TerminalView::DrawBottom() {
  // The bottom line follows the same order as Dispatch: the newest box, then the newest menu, then
  // the focused panel, then the prompt.
  if (!boxes_.empty()) {
    ModalBox& box = *boxes_.back();
    if (box.kind == ModalBox::Kind::kMessage) {
      StyledText prefix = Styled("[ OK ]", {std::nullopt, true});
      AppendStyled(prefix, "  Enter closes the box", kHintStyle);
      screen_.SetBottom(std::move(prefix), std::nullopt);
    } else {
      StyledText prefix = Styled(box.title + "› ", kBoxStyle);
      // The editor is shown in the columns left after the title prefix.
      screen_.SetBottom(prefix, box.editor.Visible(screen_.EditorColumns(prefix)));
    }
    return;
  }
  if (!menus_.empty()) {
    StyledText prefix = Styled("[menu]", {std::nullopt, true});
    AppendStyled(prefix, "  Enter chooses, Esc closes", kHintStyle);
    screen_.SetBottom(std::move(prefix), std::nullopt);
    return;
  }
  if (const TerminalPanel* panel = FocusedPanel()) {
    StyledText prefix = Styled("[" + panel->Name() + "]", {std::nullopt, true});
    AppendStyled(prefix, "  Esc back to the prompt  ", kHintStyle);
    // Beside the panel's name the prompt's text is still shown, unless the panel has a cursor of
    // its own.
    screen_.SetBottom(prefix, panel_cursor_
                                  ? std::nullopt
                                  : std::optional(prompt_.Visible(screen_.EditorColumns(prefix))));
    return;
  }
  // The prompt is headed by the member's screen name in the member colour.
  const StyledText prefix = Styled(member_ + "› ", {kMemberNameColor, true});
  screen_.SetBottom(prefix, prompt_.Visible(screen_.EditorColumns(prefix)));
}

}  // namespace jelt::ui
