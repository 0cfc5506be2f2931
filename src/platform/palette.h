// The program's colours and the styles its windows share: a dark panel with the chat replies'
// own two colours, grey-blue for words and light blue for values, so that the windows look
// like the lines the program says in the room.
#pragma once

#include "platform/form_layout.h"

namespace jelt::platform::palette {

constexpr Rgb kPanel = 0x161E2E;
constexpr Rgb kStrip = 0x26354F;
constexpr Rgb kField = 0x0D1320;
constexpr Rgb kEdge = 0x3C5275;
constexpr Rgb kBase = 0xAABBCC;
constexpr Rgb kAccent = 0x98CCFF;
constexpr Rgb kButton = 0x30425F;

// Values on the panel.
constexpr Style kValue{.fore = kAccent, .back = kPanel, .transparent = true};
// Something to click, over the panel or a strip.
constexpr Style kLink{.font = {.underline = true},
                      .fore = kAccent,
                      .back = kPanel,
                      .transparent = true,
                      .align = Align::kCentre};
// Lists and boxes a person types in or chooses from.
constexpr Style kFieldStyle{.fore = kAccent, .back = kField, .border = true};
constexpr Style kButtonStyle{
    .fore = kAccent, .back = kButton, .align = Align::kCentre, .border = true};

}  // namespace jelt::platform::palette
