// How a form looks, as its designer set it out: the size of the window's inside, its border
// and colour, and for each control of the form's list a row with its rectangle (twips, from
// the inside's top-left corner), its place in the tab order and its style. The rows are the
// designer's property sheet; a view that has a screen builds the window from them and from the
// form's list of controls, and knows nothing else of the form but the main window's picture.
//
// A control that the program only uses to hold a value stands outside the visible area, as the
// designer left it: its row says so, and no view shows it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace jelt::platform {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

enum class Align { kLeft, kCentre, kRight };

// The window's frame. kNone is a window without a frame of Windows' own (one that draws its
// own strip to be dragged by); kToolWindow has a small caption bar and a close box.
enum class Border { kNone, kToolWindow };

struct Font {
  std::string_view face = "Tahoma";
  int points = 8;
  bool bold = false;
  bool underline = false;
};

// A spot that closes or minimises a window without a frame: the view draws its mark.
enum class Spot { kNone, kClose, kMinimise };

struct Style {
  Font font = {};
  Rgb fore = 0x000000;
  Rgb back = 0xFFFFFF;
  // The window's picture shows through the control (a label's BackStyle 0).
  bool transparent = false;
  Align align = Align::kLeft;
  // A thin line around the control.
  bool border = false;
  // Shown when the pointer rests on the control.
  std::string_view tool_tip = {};
  Spot spot = Spot::kNone;
  // The label shows the window's caption (a strip that names what the window is about).
  bool shows_form_caption = false;
};

struct ControlLayout {
  std::string_view name;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // The place in the tab order; -1 for a control that takes no focus.
  int tab_index = -1;
  Style style = {};
  bool visible = true;
};

struct FormLayout {
  std::string_view form;
  // The inside of the window, in twips.
  int width = 0;
  int height = 0;
  Border border = Border::kNone;
  Rgb back = 0xFFFFFF;
  // The caption the designer gave the window; the form's own, once it sets one, wins.
  std::string_view caption = {};
  // Rows in the designer's z-order: a later control is drawn over an earlier one.
  std::vector<ControlLayout> controls;

  // The row of that control; null when there is none.
  const ControlLayout* Find(std::string_view name) const {
    for (const ControlLayout& row : controls) {
      if (row.name == name) return &row;
    }
    return nullptr;
  }
};

}  // namespace jelt::platform
