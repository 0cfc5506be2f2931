#include "ui/headless/headless_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/sample_menu.h"

namespace jelt::ui {
namespace {

// A script queues the choice; only an item that a person could reach and choose is taken,
// and its action runs before the menu returns its name.
TEST(HeadlessUiTest, APopupMenuTakesTheQueuedChoiceWhenAPersonCouldMakeIt) {
  const struct {
    std::optional<std::string> choice;
    std::string chosen;
  } kCases[] = {
      {"vi", "vi"},       {"ran", "ran"}, {"can", "can"}, {"ren", ""},  // greyed
      {"uptime", ""},                                                   // in a greyed submenu
      {"mp3", ""},                                                      // a submenu
      {"kjlj", ""},                                                     // a separator
      {"missing", ""},                                                  // not in the menu
      {std::nullopt, ""},                                               // closed
  };
  for (const auto& c : kCases) {
    SampleMenu sample;
    HeadlessUi ui;
    std::vector<std::string> events;
    ui.on_event = [&events](const std::string& event) { events.push_back(event); };
    ui.QueueMenuChoice(c.choice);
    EXPECT_EQ(ui.PopupMenu(sample.menu), c.chosen) << c.choice.value_or("(closed)");
    EXPECT_EQ(sample.chosen,
              c.chosen.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.chosen});
    EXPECT_EQ(events, std::vector<std::string>{"[menu] ta"});
  }
}

TEST(HeadlessUiTest, EachPopupMenuTakesTheNextChoiceAndClosesWithoutOne) {
  SampleMenu sample;
  HeadlessUi ui;
  ui.QueueMenuChoice("set");
  ui.QueueMenuChoice("mt");
  EXPECT_EQ(ui.PopupMenu(sample.menu), "set");
  EXPECT_EQ(ui.PopupMenu(sample.menu), "mt");
  EXPECT_EQ(ui.PopupMenu(sample.menu), "");
  EXPECT_EQ(sample.chosen, (std::vector<std::string>{"set", "mt"}));
}

}  // namespace
}  // namespace jelt::ui
