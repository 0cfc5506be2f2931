// The directory chooser (Form2): the directory list whose path "ok" takes. Commands point
// the list at directories while the window is not shown, so the start-up loads it hidden.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dir_list.h"
#include "platform/files.h"
#include "platform/form.h"

namespace jelt::player {

class DirectoryChooser final : public platform::Form {
 public:
  static constexpr std::string_view kName = "Form2";

  explicit DirectoryChooser(platform::Files& files) : Form(std::string(kName)), Dir1(files) {
    ListControls({{"Dir1", &Dir1}});
  }

  platform::DirList Dir1;

  std::vector<std::string> Lines() const override { return {Dir1.Path()}; }
};

}  // namespace jelt::player
