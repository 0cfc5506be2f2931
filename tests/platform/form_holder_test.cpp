#include "platform/form_holder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/basic_event_loop.h"
#include "sim/virtual_clock.h"
#include "ui/headless/headless_ui.h"

namespace jelt::platform {
namespace {

// What became of the windows: how often one loaded, whether the last one is gone, and whether
// it was gone before its close spot's handler was done.
struct Record {
  int loads = 0;
  bool gone = false;
  bool gone_during_handler = false;
};

// A window whose close spot unloads it and then waits, as "Set Tags" does.
class Window final : public Form {
 public:
  static constexpr std::string_view kName = "Form4";

  Window(Record& record, EventLoop& loop) : Form(std::string(kName)), record_(record), loop_(loop) {
    ListControls({{"Label1", &Label1, {{Event::kClick, [this] { Label1_Click(); }}}}});
  }
  ~Window() override { record_.gone = true; }

  void Form_Load() override { ++record_.loads; }
  void Label1_Click() {
    Unload();
    loop_.WaitUntil(loop_.Now() + 1);
    Label1.SetCaption("closed");
    record_.gone_during_handler = record_.gone;
  }

  Label Label1;

 private:
  Record& record_;
  EventLoop& loop_;
};

class FormHolderTest : public testing::Test {
 protected:
  FormHolder<Window> MakeHolder() {
    return FormHolder<Window>(forms_, [this] {
      record_.gone = false;
      return std::make_shared<Window>(record_, loop_);
    });
  }

  sim::VirtualClock clock_{LocalTime{}};
  sim::BasicEventLoop loop_{clock_};
  ui::HeadlessUi ui_;
  Forms forms_{ui_, loop_};
  Record record_;
};

TEST_F(FormHolderTest, LoadsTheFormWhenFirstShownOrReferredToAndHidingKeepsIt) {
  FormHolder<Window> holder = MakeHolder();
  EXPECT_EQ(holder.Get(), nullptr);
  EXPECT_TRUE(forms_.Knows("Form4"));
  EXPECT_EQ(forms_.Find("Form4"), nullptr);
  Window& loaded = holder.Load();
  EXPECT_EQ(record_.loads, 1);
  EXPECT_FALSE(loaded.Visible());
  EXPECT_EQ(forms_.Find("Form4"), &loaded);
  EXPECT_EQ(&holder.Show(), &loaded);
  EXPECT_TRUE(loaded.Visible());
  holder.Hide();
  EXPECT_FALSE(loaded.Visible());
  EXPECT_EQ(&holder.Show(), &loaded);
  EXPECT_EQ(record_.loads, 1);
}

TEST_F(FormHolderTest, AFormClosedByItsOwnHandlerGoesWhenTheHandlerIsDoneAndLoadsAfreshNext) {
  FormHolder<Window> holder = MakeHolder();
  EXPECT_TRUE(holder.Show().Fire("Label1", Event::kClick));
  EXPECT_FALSE(record_.gone_during_handler);
  EXPECT_EQ(holder.Get(), nullptr);
  EXPECT_EQ(forms_.Find("Form4"), nullptr);
  EXPECT_TRUE(record_.gone);
  holder.Show();
  EXPECT_EQ(record_.loads, 2);
}

// A form that a newer one has replaced closes nothing when it closes itself late.
TEST_F(FormHolderTest, AnUnloadedFormsOwnCloseLeavesItsSuccessorLoaded) {
  FormHolder<Window> holder = MakeHolder();
  Window& first = holder.Show();
  holder.Unload();
  Window& second = holder.Show();
  // The first is still there until the loop's next pass.
  first.Unload();
  EXPECT_EQ(holder.Get(), &second);
  EXPECT_TRUE(second.Visible());
}

TEST_F(FormHolderTest, AHolderThatGoesTakesItsNameFromTheForms) {
  {
    FormHolder<Window> holder = MakeHolder();
    holder.Show();
  }
  EXPECT_FALSE(forms_.Knows("Form4"));
}

}  // namespace
}  // namespace jelt::platform
