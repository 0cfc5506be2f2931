// A small popup menu for the views' tests, in the shape of the main window's menus: submenus,
// a separator, a greyed item and a greyed submenu. Choosing an item notes its name.
#pragma once

#include <string>
#include <vector>

#include "platform/menu.h"

namespace jelt::ui {

class SampleMenu {
 public:
  SampleMenu()
      : menu({.name = "ta",
              .caption = "ta",
              .items = {
                  {.name = "tags",
                   .caption = "tags",
                   .items = {Item("vi", "view"), Item("mt", "make tags")}},
                  {.name = "dir", .caption = "dir", .items = {Item("set", "set")}},
                  {.name = "kjlj", .caption = "-"},
                  {.name = "mp3",
                   .caption = "mp3",
                   .items = {Item("ren", "rename", false), Item("ran", "random")}},
                  {.name = "wind",
                   .caption = "windows",
                   .items = {Item("uptime", "uptime")},
                   .enabled = false},
                  Item("can", "cancel"),
              }}) {}
  SampleMenu(const SampleMenu&) = delete;
  SampleMenu& operator=(const SampleMenu&) = delete;

  std::vector<std::string> chosen;
  platform::Menu menu;

 private:
  platform::MenuItem Item(const std::string& name, const std::string& caption,
                          bool enabled = true) {
    return {.name = name,
            .caption = caption,
            .action = [this, name] { chosen.push_back(name); },
            .enabled = enabled};
  }
};

}  // namespace jelt::ui
