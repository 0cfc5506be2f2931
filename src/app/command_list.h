// The command list window (Form7): a reminder of the chat commands, a line each with a short
// explanation, filled once as the window loads. Hiding it keeps it loaded, so its lines are
// never added twice; the whole list is the window's drag area.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/ui_host.h"

namespace jelt::app {

// The window's lines, a chat command each, in its order.
std::span<const std::string_view> CommandListLines();

class CommandList final : public platform::Form {
 public:
  static constexpr std::string_view kName = "Form7";
  // Its size in twips: the list fills it.
  static constexpr int kWidth = 3870;
  static constexpr int kHeight = 3600;

  explicit CommandList(platform::UiHost& ui);

  void Form_Load() override;
  void List1_MouseDown();

  platform::ListBox List1;

  std::vector<std::string> Lines() const override { return List1.Items(); }

 private:
  platform::UiHost& ui_;
};

}  // namespace jelt::app
