// The mini controls (Form5): a strip of seven glyphs in a symbol font that work the player
// with the mouse, always above the other windows. The play and stop glyphs can be greyed;
// a greyed glyph ignores clicks. Lines said here keep the default decoration, and the songs
// started here are not counted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace jelt::player {

class Player;

class MiniControls final : public platform::Form {
 public:
  static constexpr std::string_view kName = "Form5";
  static constexpr int kWidth = 2250;
  static constexpr int kHeight = 390;

  // The player outlives its windows.
  explicit MiniControls(Player& player);

  void Form_Load() override;

  void Label2_Click();  // back 10 seconds
  void Label3_Click();  // previous song
  void Label6_Click();  // stop
  void Label7_Click();  // pause or resume
  void Label5_Click();  // play the selected song
  void Label4_Click();  // next song
  void Label1_Click();  // forward 10 seconds
  // A press on the background drags the strip, which then slides back onto the screen.
  void Form_MouseDown();

  platform::Label Label2{"7"};
  platform::Label Label3{"9"};
  platform::Label Label6{"<"};
  platform::Label Label7{";"};
  platform::Label Label5{"4"};
  platform::Label Label4{":"};
  platform::Label Label1{"8"};

  // The glyphs left to right, "grey" after a greyed one.
  std::vector<std::string> Lines() const override;

 private:
  void Seek(double by_seconds);

  Player& player_;
};

}  // namespace jelt::player
