#include "platform/controls.h"

#include <gtest/gtest.h>

namespace jelt::platform {
namespace {

TEST(TextBox, TakesNoMoreTypedCharactersThanItsMaxLength) {
  TextBox year{"", 4};
  year.SetTypedText("20245");
  EXPECT_EQ(year.Text(), "2024");
  // Characters, not bytes: "é" is two bytes and one character.
  TextBox title{"", 4};
  title.SetTypedText("café au lait");
  EXPECT_EQ(title.Text(), "café");
  // What the program sets is kept whole, and a box without a limit takes everything.
  title.SetText("café au lait");
  EXPECT_EQ(title.Text(), "café au lait");
  TextBox free;
  free.SetTypedText("café au lait");
  EXPECT_EQ(free.Text(), "café au lait");
}

}  // namespace
}  // namespace jelt::platform
