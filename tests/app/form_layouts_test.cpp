#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "app/layouts.h"
#include "support/sim_program.h"

namespace jelt::app {
namespace {

// Every window that is shown has a row for each of its controls and none for a control it
// does not list, so that a control renamed or added on one side only is found here rather
// than missing from the screen; a shown control lies inside the window, and no two controls
// share a place in the tab order.
TEST(FormLayoutsTest, EveryShownFormHasARowForEachOfItsControls) {
  test::SimProgram program;
  program.Start();
  program.Wait(1);
  Form1& main = program.Form1();
  const std::vector<platform::Form*> forms = {
      &main,
      &main.player.Form2(),
      &main.player.Form3(),
      &main.player.Form5(),
      &main.Form7(),
      &main.Form8.Load(),
      &main.tag_windows.ShowForm9(),
      &main.tag_windows.ShowForm10(),
  };
  for (const platform::Form* form : forms) {
    SCOPED_TRACE(form->Name());
    const platform::FormLayout* layout = FindFormLayout(form->Name());
    ASSERT_NE(layout, nullptr);
    std::set<std::string_view> listed, laid_out;
    for (const platform::ListedControl& control : form->Controls())
      listed.insert(control.name);
    std::set<int> tab_places;
    for (const platform::ControlLayout& row : layout->controls) {
      SCOPED_TRACE(row.name);
      EXPECT_TRUE(laid_out.insert(row.name).second) << "laid out twice";
      if (row.tab_index >= 0) {
        EXPECT_TRUE(tab_places.insert(row.tab_index).second);
      }
      if (!row.visible) continue;
      EXPECT_GE(row.left, 0);
      EXPECT_GE(row.top, 0);
      EXPECT_LE(row.left + row.width, layout->width);
      EXPECT_LE(row.top + row.height, layout->height);
    }
    EXPECT_EQ(listed, laid_out);
  }
  EXPECT_EQ(FindFormLayout("Form4"), nullptr);
}

}  // namespace
}  // namespace jelt::app
