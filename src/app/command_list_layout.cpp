// The command list window: a small tool window filled by its list of commands.
#include "app/command_list.h"
#include "app/layouts.h"
#include "platform/palette.h"

namespace jelt::app {

const platform::FormLayout& CommandListLayout() {
  using namespace platform::palette;
  // clang-format off
  static const platform::FormLayout layout{
      .form = "Form7", .width = CommandList::kWidth, .height = CommandList::kHeight,
      .border = platform::Border::kToolWindow, .back = kPanel, .caption = "commands",
      .controls = {
          // name    left top width              height               tab style
          {"List1",  0,   0,  CommandList::kWidth, CommandList::kHeight, 0, kFieldStyle},
      }};
  // clang-format on
  return layout;
}

}  // namespace jelt::app
