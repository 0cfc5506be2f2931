#include "ui/terminal/terminal_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <utility>

#include "platform/process.h"
#include "sim/basic_event_loop.h"
#include "sim/virtual_clock.h"
#include "support/screen_model.h"
#include "ui/sample_menu.h"
#include "ui/typed_keys.h"

namespace jelt::ui {
namespace {

// The view on a screen that writes into a string, and the boxes on a loop in virtual
// time, so that a test says when each key comes.
class TerminalUiTest : public testing::Test {
 protected:
  TerminalUiTest() {
    view_.Open({24, 80});
    view_.on_line = [this](const std::string& line) { log_.push_back("line " + line); };
  }

  // The person types at a moment of the loop's clock.
  void TypeAt(double when, std::string_view bytes) {
    loop_.ScheduleWorld(when, [this, text = std::string(bytes)] {
      for (const Key& key : TypedKeys(text))
        view_.HandleKey(key);
    });
  }
  void AtTime(double when, std::function<void()> task) {
    loop_.ScheduleWorld(when, std::move(task));
  }

  sim::VirtualClock clock_{platform::LocalTime{}};
  sim::BasicEventLoop loop_{clock_};
  std::string written_;
  TerminalScreen screen_{[this](std::string_view bytes) { written_ += bytes; },
                         ColourDepth::kTrueColour};
  TerminalView view_{screen_, "JoeBloggs"};
  TerminalUi ui_{view_, loop_, [this](platform::EventLoop::Task task) {
                   return loop_.ScheduleWorld(loop_.Now(), std::move(task));
                 }};
  std::vector<std::string> log_;
};

TEST_F(TerminalUiTest, AMessageBoxWaitsForEnterWhileTheRoomGoesOn) {
  AtTime(1, [this] {
    view_.ShowRoomLine("Bob:\thello while the box is up");
    log_.push_back("room line");
  });
  TypeAt(2, "typed before Enter");
  TypeAt(3, "\r");
  ui_.ShowMessageBox("first line\r\nsecond line", "jelt mp³·²");
  log_.push_back("returned");
  EXPECT_EQ(log_, (std::vector<std::string>{"room line", "returned"}));
  EXPECT_EQ(loop_.Now(), 3);
  EXPECT_NE(written_.find("hello while the box is up"), std::string::npos);
  EXPECT_NE(written_.find("second line"), std::string::npos);
  // With the box gone, keys are the prompt's again.
  TypeAt(4, "ascii ~\r");
  loop_.WaitUntil(5);
  EXPECT_EQ(log_.back(), "line ascii ~");
}

TEST_F(TerminalUiTest, AnInputBoxTakesItsAnswerOrIsCancelled) {
  TypeAt(1, "\x7f\x7fJoe\r");
  EXPECT_EQ(ui_.InputBox("Enter your handle", "Handle", "user"), "usJoe");
  TypeAt(2, "abc\x1b");
  EXPECT_EQ(ui_.InputBox("Enter your handle", "Handle", ""), "");
}

TEST_F(TerminalUiTest, ABoxThatComesUpInsideAnotherTakesTheKeysFirst) {
  std::string inner;
  AtTime(1, [&] { inner = ui_.InputBox("inner", "Inner", ""); });
  TypeAt(2, "in\r");
  TypeAt(3, "out\r");
  EXPECT_EQ(ui_.InputBox("outer", "Outer", ""), "out");
  EXPECT_EQ(inner, "in");
}

TEST_F(TerminalUiTest, ABoxUnwoundByTheProgramsEndIsTakenAway) {
  AtTime(1, [] { throw platform::ProgramEnded{}; });
  EXPECT_THROW(ui_.ShowMessageBox("never closed", "jelt"), platform::ProgramEnded);
  TypeAt(2, "time?\r");
  loop_.WaitUntil(3);
  EXPECT_EQ(log_, (std::vector<std::string>{"line time?"}));
}

// Each key of a case comes a second after the one before.
TEST_F(TerminalUiTest, APopupMenuIsWorkedWithTheArrowKeysEnterAndEscape) {
  constexpr std::string_view kUp = "\x1b[A", kDown = "\x1b[B", kRight = "\x1b[C", kLeft = "\x1b[D",
                             kEnter = "\r", kEscape = "\x1b";
  const struct {
    std::vector<std::string_view> keys;
    std::string chosen;
  } kCases[] = {
      {{kEnter, kEnter}, "vi"},                         // Enter opens a submenu, then chooses
      {{kRight, kDown, kEnter}, "mt"},                  // Right opens one too
      {{kDown, kEnter, kEnter}, "set"},                 // Down goes to the next item
      {{kDown, kDown, kRight, kDown, kEnter}, "ran"},   // past the separator
      {{kUp, kEnter}, "can"},                           // Up from the first comes in at the last
      {{kRight, kLeft, kDown, kEnter, kEnter}, "set"},  // Left closes the submenu
      {{kDown, kDown, kEnter, kEnter, kEscape, kEscape}, ""},  // a greyed item is not chosen
      {{kUp, kUp, kRight, kEnter, kEscape}, ""},               // a greyed submenu does not open
      {{kEscape}, ""},
  };
  double when = loop_.Now();
  for (const auto& c : kCases) {
    SampleMenu sample;
    for (const std::string_view key : c.keys)
      TypeAt(when += 1, key);
    EXPECT_EQ(ui_.PopupMenu(sample.menu), c.chosen) << c.chosen;
    EXPECT_EQ(loop_.Now(), when) << c.chosen;
    EXPECT_EQ(sample.chosen.size(), c.chosen.empty() ? 0u : 1u) << c.chosen;
  }
}

// The menu is drawn at the top of the panel area, which begins on the screen's second row:
// its rule there, then an item a row. A click does what Enter does on the item, a click on
// the rule what Escape does.
TEST_F(TerminalUiTest, APopupMenuIsWorkedWithTheMouse) {
  const auto click = [](int row) {
    return "\x1b[<0;6;" + std::to_string(row) + "M\x1b[<0;6;" + std::to_string(row) + "m";
  };
  const struct {
    std::vector<int> rows;
    std::string chosen;
  } kCases[] = {
      {{3, 4}, "mt"},      // into "tags", then "make tags"
      {{8}, "can"},        // an item of the menu's own level
      {{6, 3, 2, 2}, ""},  // a greyed item, then the rule twice: out, and closed
      {{7, 5, 2}, ""},     // a greyed submenu and a separator open and choose nothing
      {{6, 4}, "ran"},
  };
  double when = loop_.Now();
  for (const auto& c : kCases) {
    SampleMenu sample;
    for (const int row : c.rows)
      TypeAt(when += 1, click(row));
    EXPECT_EQ(ui_.PopupMenu(sample.menu), c.chosen) << c.chosen;
    EXPECT_EQ(sample.chosen.size(), c.chosen.empty() ? 0u : 1u) << c.chosen;
  }
}

TEST_F(TerminalUiTest, APopupMenuIsDrawnAboveThePanelsWhileTheRoomGoesOn) {
  SampleMenu sample;
  AtTime(1, [this] { view_.ShowRoomLine("Bob:\thello while the menu is up"); });
  AtTime(2, [this] {
    EXPECT_NE(written_.find("ta › tags"), std::string::npos);
    EXPECT_NE(written_.find("make tags"), std::string::npos);
  });
  TypeAt(1.5, "\r");
  TypeAt(3, "\x1b");
  TypeAt(4, "\x1b");
  EXPECT_EQ(ui_.PopupMenu(sample.menu), "");
  EXPECT_NE(written_.find("hello while the menu is up"), std::string::npos);
  // With the menu gone, keys are the prompt's again.
  TypeAt(5, "time?\r");
  loop_.WaitUntil(6);
  EXPECT_EQ(log_, (std::vector<std::string>{"line time?"}));
}

TEST_F(TerminalUiTest, FormsKeepTheirFlags) {
  platform::Form form("Form3");
  ui_.ShowForm(form);
  EXPECT_TRUE(form.Visible());
  ui_.MinimiseForm(form);
  EXPECT_TRUE(form.Minimised());
  ui_.ShowForm(form);
  EXPECT_FALSE(form.Minimised());
  ui_.KeepOnTop(form);
  EXPECT_TRUE(form.Topmost());
  ui_.HideForm(form);
  EXPECT_FALSE(form.Visible());
}

// A panel with a box being filled in on its second line, shown while `shown` holds.
class BoxPanel final : public TerminalPanel {
 public:
  std::string Name() const override { return "box"; }
  bool Visible() const override { return shown; }
  std::vector<StyledText> Render(int, bool) const override {
    ++renders;
    return {{{"title", {}}}, {{"year: 1999", {}}}};
  }
  std::optional<PanelPlace> Cursor(int) const override { return PanelPlace{1, 10}; }
  bool HandleKey(const Key&) override { return true; }

  bool shown = true;
  mutable int renders = 0;
};

// Where the last write left the terminal's cursor: its row and column.
std::pair<int, int> CursorAfter(const std::string& written) {
  static const std::regex kLastMove(R"(\x1b\[(\d+);(\d+)H\x1b\[\?25h$)");
  std::smatch match;
  if (!std::regex_search(written, match, kLastMove)) return {0, 0};
  return {std::stoi(match[1]), std::stoi(match[2])};
}

TEST_F(TerminalUiTest, TheCursorStandsInAFocusedPanelsBoxAndComesBackWithEscape) {
  BoxPanel panel;
  view_.AddPanel(panel);
  EXPECT_EQ(CursorAfter(written_).first, 24);
  view_.HandleKey(FunctionKey(2));
  // The panel area begins on the second row, under the header.
  EXPECT_EQ(CursorAfter(written_), (std::pair{3, 11}));
  view_.HandleKey(PlainKey(KeyCode::kEscape));
  EXPECT_EQ(CursorAfter(written_).first, 24);
  // The function keys count the panels shown; one with none says so.
  view_.HandleKey(FunctionKey(3));
  EXPECT_NE(written_.find("F3: no panel there; F2 has the one shown."), std::string::npos);
  EXPECT_EQ(CursorAfter(written_).first, 24);
}

// A window with one label, and a panel that shows the label while the window is shown. The
// panel can set the label as it draws, as a handler that runs inside the drawing would.
class CaptionForm final : public platform::Form {
 public:
  CaptionForm() : Form("Form3") { ListControls({{"Label1", &Label1}}); }
  platform::Label Label1;
};

class CaptionPanel final : public TerminalPanel {
 public:
  explicit CaptionPanel(CaptionForm& form) : form_(form) {}
  std::string Name() const override { return "caption"; }
  bool Visible() const override { return form_.Visible(); }
  std::vector<StyledText> Render(int, bool) const override {
    ++renders;
    deepest = std::max(deepest, ++depth_);
    std::vector<StyledText> lines{{{"caption: " + form_.Label1.Caption(), {}}}};
    if (!set_while_drawn.empty()) form_.Label1.SetCaption(std::exchange(set_while_drawn, ""));
    --depth_;
    return lines;
  }
  bool HandleKey(const Key&) override { return false; }

  mutable std::string set_while_drawn;
  mutable int renders = 0;
  mutable int deepest = 0;

 private:
  CaptionForm& form_;
  mutable int depth_ = 0;
};

TEST_F(TerminalUiTest, APanelIsDrawnAnewOnceAfterItsWindowChangesAndNeverInsideADrawing) {
  CaptionForm form;
  CaptionPanel panel(form);
  view_.AddPanel(panel);
  ui_.FormLoaded(form);
  ui_.ShowForm(form);
  loop_.WaitUntil(1);
  // Changes inside a handler are drawn once, after it.
  const int before = panel.renders;
  AtTime(2, [&] {
    form.Label1.SetCaption("one");
    form.Label1.SetCaption("two");
    EXPECT_EQ(panel.renders, before);
  });
  loop_.WaitUntil(3);
  EXPECT_EQ(panel.renders, before + 1);
  EXPECT_NE(written_.find("caption: two"), std::string::npos);
  // Setting what is there already changes nothing, and an idle view leaves nothing queued.
  form.Label1.SetCaption("two");
  EXPECT_EQ(loop_.PendingCount(), 0u);
  // A value set while the panel is drawn is drawn at the next pass.
  panel.set_while_drawn = "three";
  AtTime(4, [&] { form.Label1.SetCaption("four"); });
  loop_.WaitUntil(5);
  EXPECT_EQ(panel.deepest, 1);
  EXPECT_NE(written_.find("caption: three"), std::string::npos);
  EXPECT_EQ(loop_.PendingCount(), 0u);
}

// A panel of a title and a few lines.
class LinesPanel final : public TerminalPanel {
 public:
  LinesPanel(std::string name, int lines) : name_(std::move(name)), lines_(lines) {}
  std::string Name() const override { return name_; }
  bool Visible() const override { return true; }
  std::vector<StyledText> Render(int, bool focused) const override {
    std::vector<StyledText> lines{{{name_ + (focused ? " (focused)" : ""), {}}}};
    for (int line = 1; line < lines_; ++line)
      lines.push_back({{name_ + " " + std::to_string(line), {}}});
    return lines;
  }
  bool HandleKey(const Key&) override { return false; }

 private:
  std::string name_;
  int lines_;
};

// When the panels do not all fit above the room, the ones without the focus shrink to their
// titles, so that the focused one is in sight whole.
TEST(CrowdedPanelsTest, TheFocusedPanelStaysInSight) {
  test::ScreenModel model(14, 40);
  TerminalScreen screen([&model](std::string_view bytes) { model.Feed(bytes); },
                        ColourDepth::kNone);
  TerminalView view(screen, "JoeBloggs");
  view.Open({14, 40});
  LinesPanel one("one", 4), two("two", 4), three("three", 4);
  view.AddPanel(one);
  view.AddPanel(two);
  view.AddPanel(three);
  // Ten rows for the panels: the twelve lines are cut at the bottom while none has the focus.
  EXPECT_EQ(model.Row(11), "three 1");
  view.HandleKey(FunctionKey(4));
  std::vector<std::string> rows;
  for (int row = 2; row <= 7; ++row)
    rows.push_back(model.Row(row));
  EXPECT_EQ(rows, (std::vector<std::string>{"one", "two", "three (focused)", "three 1", "three 2",
                                            "three 3"}));
}

}  // namespace
}  // namespace jelt::ui
