/*
 * Exercises the form base class through one sample window that holds a control of every kind. The
 * tests find controls by name and kind, tell an attached observer of changes, and route fired
 * events and value changes to the handlers bound in the constructor. Each handler appends its own
 * name to a list, so a test can compare what ran against what should have run. Table-driven steps
 * measure the change in observer counts, or in that list, around each single action, so no step's
 * effects are credited to another.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "posix/posix_files.h"
#include "support/temp_dir.h"

namespace jelt::platform {
namespace {

// A window with a control of each kind; its handlers note what ran.
class SampleForm final : public Form {
 public:
  // File1 and Dir1 read the disk through the files object. File1 lists only names that match
  // *.mp3.
  explicit SampleForm(Files& files) : Form("Form7"), File1(files, "*.mp3"), Dir1(files) {
    // The order of this list gives each control its slot number, which ControlChanged reports.
    // Counting from zero, Text1 is slot 2 and modes is slot 6. File1, Dir1 and mnu are listed with
    // no handlers bound.
    ListControls({
        {"Label1", &Label1, {{Event::kClick, [this] { Note("Label1_Click"); }}}},
        {"Command1", &Command1, {{Event::kClick, [this] { Note("Command1_Click"); }}}},
        {"Text1", &Text1, {{Event::kChange, [this] { Note("Text1_Change " + Text1.Text()); }}}},
        {"List1",
         &List1,
         {{Event::kClick,
           [this](const EventArgs& args) { Note("List1_Click " + std::to_string(args.index)); }}}},
        {"File1", &File1},
        {"Dir1", &Dir1},
        {"modes",
         &modes,
         {{Event::kClick,
           [this](const EventArgs& args) { Note("modes_Click " + std::to_string(args.index)); }}}},
        {"mnu", &mnu},
    });
    // Events of the window itself are bound apart from its controls' events. Only MouseDown has a
    // handler here, so a click on the window runs nothing.
    ListWindowEvents({{Event::kMouseDown, [this] { Note("Form_MouseDown"); }}});
  }

  Label Label1{"caption"};
  Button Command1{"OK"};
  TextBox Text1;
  ListBox List1;
  FileList File1;
  DirList Dir1;
  // Three options, with index 0 chosen at the start.
  OptionGroup modes{{"Normal", "Cont.", "Rand"}, 0};
  Menu mnu{{.name = "mnu", .caption = "menu", .items = {{.name = "one", .caption = "one"}}}};

  std::vector<std::string> ran;

 private:
  void Note(std::string what) { ran.push_back(std::move(what)); }
};

// Counts each kind of call, so a test can compare the counts before and after a step.
class CountingObserver final : public FormObserver {
 public:
  void FormChanged(const Form&) override { ++changes; }
  void FormPlaced(const Form&) override { ++placed; }
  int changes = 0;
  int placed = 0;
};

TEST(FormTest, ListsItsControlsByNameAndKind) {
  posix::PosixFiles disk;
  const SampleForm form(disk);
  const struct {
    const char* name;
    ControlKind kind;
  } kCases[] = {
      {"Label1", ControlKind::kLabel},      {"Command1", ControlKind::kButton},
      {"Text1", ControlKind::kTextBox},     {"List1", ControlKind::kListBox},
      {"File1", ControlKind::kFileList},    {"Dir1", ControlKind::kDirList},
      {"modes", ControlKind::kOptionGroup}, {"mnu", ControlKind::kMenu},
  };
  // The count is checked first, so every listed control must be found below and nothing else can
  // be listed.
  ASSERT_EQ(form.Controls().size(), std::size(kCases));
  for (const auto& c : kCases) {
    const ListedControl* listed = form.FindControl(c.name);
    ASSERT_NE(listed, nullptr) << c.name;
    EXPECT_EQ(listed->Kind(), c.kind) << c.name;
  }
  // Find of a given type returns null when the name belongs to a control of another type. Get
  // throws std::logic_error in that case.
  EXPECT_EQ(form.Find<TextBox>("Text1"), &form.Text1);
  EXPECT_EQ(form.Find<TextBox>("Label1"), nullptr);
  EXPECT_EQ(form.FindControl("Text2"), nullptr);
  EXPECT_THROW(form.Get<Label>("Text1"), std::logic_error);
}

// Each step changes a value or sets one to what it was; only a change is told, once.
TEST(FormTest, TellsItsObserverOfEachChangedValueAndOfNothingElse) {
  const test::TempDir dir;
  posix::PosixFiles disk;
  // The observer outlives the form, which tells it when it goes.
  CountingObserver observer;
  SampleForm form(disk);
  form.SetObserver(&observer);
  // Setting a value the form already holds tells nothing. That includes Resize(0, 0), which the
  // table expects to be the starting size. It also includes selecting index 1 while List1 holds a
  // single item, because that selection is refused.
  const struct {
    const char* what;
    std::function<void()> step;
    int told;
  } kSteps[] = {
      {"a caption", [&] { form.Label1.SetCaption("new"); }, 1},
      {"the same caption", [&] { form.Label1.SetCaption("new"); }, 0},
      {"greying", [&] { form.Command1.SetEnabled(false); }, 1},
      {"a text", [&] { form.Text1.SetText("abc"); }, 1},
      {"the same text", [&] { form.Text1.SetText("abc"); }, 0},
      {"an item", [&] { form.List1.AddItem("one"); }, 1},
      {"a selection", [&] { form.List1.SetListIndex(0); }, 1},
      {"a refused selection", [&] { form.List1.SetListIndex(1); }, 0},
      {"a file list's directory", [&] { form.File1.SetPath(dir.Path().string()); }, 1},
      {"a directory", [&] { form.Dir1.SetPath(dir.Path().string()); }, 1},
      {"a refused directory", [&] { form.Dir1.SetPath((dir.Path() / "missing").string()); }, 0},
      {"an option", [&] { form.modes.Select(2); }, 1},
      {"the same option", [&] { form.modes.Select(2); }, 0},
      {"a menu item's state", [&] { form.mnu.SetChecked("one", true); }, 1},
      {"showing", [&] { form.SetVisible(true); }, 1},
      {"minimising", [&] { form.SetMinimised(true); }, 1},
      {"a place", [&] { form.Move(10, 20); }, 1},
      {"the same size", [&] { form.Resize(0, 0); }, 0},
      {"the window's caption", [&] { form.SetCaption("song"); }, 1},
  };
  for (const auto& s : kSteps) {
    const int before = observer.changes;
    s.step();
    EXPECT_EQ(observer.changes - before, s.told) << s.what;
  }
}

// A view that draws each control on its own is told which one changed, and when the form
// goes.
TEST(FormTest, TellsWhichControlChangedAndThatTheFormWent) {
  class SlotObserver final : public FormObserver {
   public:
    void FormChanged(const Form&) override { told.push_back("form"); }
    void FormPlaced(const Form&) override {}
    void ControlChanged(const Form&, std::size_t slot) override {
      told.push_back("slot " + std::to_string(slot));
    }
    void FormGone(const Form& form) override { told.push_back("gone " + form.Name()); }
    std::vector<std::string> told;
  };
  posix::PosixFiles disk;
  SlotObserver observer;
  {
    // The form lives in an inner block, so its destruction, and the FormGone it tells, come before
    // the check.
    SampleForm form(disk);
    form.SetObserver(&observer);
    form.Text1.SetText("abc");
    form.modes.Select(1);
    form.SetVisible(true);
  }
  // Text1 and modes are reported by slot alone, with no FormChanged. Showing the window is a
  // change to the whole form and is reported as one.
  EXPECT_EQ(observer.told, (std::vector<std::string>{"slot 2", "slot 6", "form", "gone Form7"}));
}

// A place is told when it changes; a glide's steps are drawn but its end is told once.
TEST(FormTest, TellsANewPlaceOnceAndAGlideOnlyAtItsEnd) {
  posix::PosixFiles disk;
  // The observer outlives the form, which tells it when it goes.
  CountingObserver observer;
  SampleForm form(disk);
  form.SetObserver(&observer);
  // A Glide held for the lambda's scope groups the moves made under it. Each move is still told as
  // a change, but the new place is told once, when the glide ends, and only if it differs from
  // where the glide began.
  const auto glide = [&form](std::vector<std::pair<int, int>> steps) {
    const Form::Glide gliding(form);
    for (const auto& [left, top] : steps)
      form.Move(left, top);
  };
  const struct {
    const char* what;
    std::function<void()> step;
    int changes;
    int placed;
  } kSteps[] = {
      {"a place", [&] { form.Move(10, 20); }, 1, 1},
      {"the same place", [&] { form.Move(10, 20); }, 0, 0},
      {"a size", [&] { form.Resize(300, 200); }, 1, 1},
      {"a glide",
       [&] {
         // The form starts this glide at (10, 20) and ends it at (30, 10). That gives three
         // changes and one place report.
         glide({{20, 20}, {30, 20}, {30, 10}});
       },
       3, 1},
      {"a glide back where it began",
       [&] {
         // Out to (40, 10) and back to (30, 10) gives two changes. No place is reported because
         // the glide ends where it began.
         glide({{40, 10}, {30, 10}});
       },
       2, 0},
      {"a glide that goes nowhere", [&] { glide({}); }, 0, 0},
  };
  for (const auto& s : kSteps) {
    const int changes = observer.changes;
    const int placed = observer.placed;
    s.step();
    EXPECT_EQ(observer.changes - changes, s.changes) << s.what;
    EXPECT_EQ(observer.placed - placed, s.placed) << s.what;
  }
  // The final place is the end of the last glide that moved the form.
  EXPECT_EQ(form.Left(), 30);
  EXPECT_EQ(form.Top(), 10);
}

TEST(FormTest, ActionsAndChangesRunTheHandlersTheirEventsAreBoundTo) {
  posix::PosixFiles disk;
  SampleForm form(disk);
  const struct {
    const char* what;
    std::function<void()> step;
    std::vector<std::string> ran;
  } kSteps[] = {
      {"a click", [&] { EXPECT_TRUE(form.Fire("Command1", Event::kClick)); }, {"Command1_Click"}},
      {"a click on a box", [&] { EXPECT_FALSE(form.Fire("Text1", Event::kClick)); }, {}},
      {"a click on nothing", [&] { EXPECT_FALSE(form.Fire("Text9", Event::kClick)); }, {}},
      {"a click on a greyed label",
       [&] {
         form.Label1.SetEnabled(false);
         // Fire returns true here, as it does for a bound event, but the greyed label's handler
         // does not run.
         EXPECT_TRUE(form.Fire("Label1", Event::kClick));
       },
       {}},
      {"a text", [&] { form.Text1.SetText("abc"); }, {"Text1_Change abc"}},
      {"a selection",
       [&] {
         form.List1.AddItem("one");
         form.List1.AddItem("two");
         // Selecting index 1 of two items runs the click handler and passes that index in its
         // arguments. Selecting the same index again, or clearing the selection with -1, runs
         // nothing.
         form.List1.SetListIndex(1);
       },
       {"List1_Click 1"}},
      {"the same selection", [&] { form.List1.SetListIndex(1); }, {}},
      {"no selection", [&] { form.List1.SetListIndex(-1); }, {}},
      {"a selection by name", [&] { form.List1.SelectName("ONE"); }, {"List1_Click 0"}},
      {"an option", [&] { form.modes.Select(1); }, {"modes_Click 1"}},
      {"a press on the window",
       [&] { EXPECT_TRUE(form.FireOnWindow(Event::kMouseDown)); },
       {"Form_MouseDown"}},
      {"a click on the window", [&] { EXPECT_FALSE(form.FireOnWindow(Event::kClick)); }, {}},
  };
  // The list is cleared before each step, so the comparison sees only what that step caused.
  for (const auto& s : kSteps) {
    form.ran.clear();
    s.step();
    EXPECT_EQ(form.ran, s.ran) << s.what;
  }
}

}  // namespace
}  // namespace jelt::platform
