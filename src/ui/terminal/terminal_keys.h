// The keys a person presses, decoded from the bytes a terminal sends in raw mode: UTF-8
// characters, control keys, and the escape sequences of the cursor, editing and function
// keys (as xterm, the Linux console and their kin send them); and what he does with the
// mouse, as the terminal reports it in SGR form once asked to (kMouseOn).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jelt::ui {

enum class KeyCode {
  kChar,      // a printable character, in `ch`
  kControl,   // Ctrl with a letter, the letter ('a'..'z') in `ch`
  kFunction,  // F1..F12, the number in `number`
  kEnter,
  kTab,
  kBackspace,
  kDelete,
  kEscape,
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kInsert,
  kMouse,    // a mouse button or the wheel, in `mouse`
  kUnknown,  // a sequence that means nothing here
};

// What the mouse did, and where: the cell's column and row on the screen, from 1. A double
// click is two presses of the left button on one cell in quick succession; the terminal
// reports each press alone, and whoever keeps the time tells them apart.
enum class MouseAction {
  kNone,
  kLeftPress,
  kMiddlePress,
  kRightPress,
  kRelease,
  kWheelUp,
  kWheelDown
};

struct MouseEvent {
  MouseAction action = MouseAction::kNone;
  int column = 0;
  int row = 0;
  bool operator==(const MouseEvent&) const = default;
};

// Asks the terminal to report the mouse's buttons and wheel in SGR form, and to stop.
inline constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1006h";
inline constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1000l";

struct Key {
  KeyCode code = KeyCode::kUnknown;
  char32_t ch = 0;
  int number = 0;
  MouseEvent mouse{};
  bool operator==(const Key&) const = default;
};

inline Key CharKey(char32_t c) {
  return {KeyCode::kChar, c};
}
inline Key ControlKey(char letter) {
  return {KeyCode::kControl, static_cast<char32_t>(letter)};
}
inline Key FunctionKey(int number) {
  return {KeyCode::kFunction, 0, number};
}
inline Key PlainKey(KeyCode code) {
  return {code};
}
inline Key MouseKey(MouseAction action, int column, int row) {
  return {KeyCode::kMouse, 0, 0, {action, column, row}};
}

// Bytes in, keys out. A sequence split between two reads is kept until its rest comes;
// the Escape key alone looks like the start of a sequence, so whoever reads the terminal
// calls Flush when no more bytes follow soon after it.
class KeyDecoder {
 public:
  void Feed(std::string_view bytes, std::vector<Key>& keys);
  // Whether bytes wait for the rest of a sequence.
  bool Pending() const { return !pending_.empty(); }
  // Ends what waits: an Escape with nothing after it is the Escape key.
  void Flush(std::vector<Key>& keys);

 private:
  void Decode(std::vector<Key>& keys);

  std::string pending_;
};

}  // namespace jelt::ui
