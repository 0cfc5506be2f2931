// The program on Windows' own ports with its windows on the screen, beside the client in a
// process of its own, in a room, with four songs in its music directory: what a person sees
// when he starts it (JELT_MUSIC may name another music directory). The test works it as a person
// would, with real mouse and keyboard input (SendInput) at the places of its windows, and runs the
// program's loop meanwhile.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/form1.h"
#include "program_beside_client.h"

namespace jelt::programs {

class ProgramOnScreen : public ProgramBesideClient {
 protected:
  // The songs of the music directory that the fixture makes, in the file list's order.
  static const std::vector<std::string> kSongs;

  // Starts the program and waits until it has announced itself in the room.
  void SetUp() override;

  app::Form1& Form1() { return host_.CurrentProgram()->MainWindow(); }
  // The window that shows the form; null when it has none.
  HWND WindowOf(const platform::Form& form) const { return ui_.WindowOf(form); }

  // The centre of a control of the form's layout (of a group: the button of its option), on
  // the screen.
  POINT PointOf(const platform::Form& form, std::string_view control, int option = 0);
  // The centre of a list's item, on the screen.
  POINT ItemOf(const platform::Form& form, std::string_view list, int index);
  // A person's mouse at a point of the screen: a press and release of the button, twice for a
  // double click.
  void Click(POINT at, bool right = false, bool twice = false);
  // A press at one point, a move to another, a release there.
  void DragTo(POINT from, POINT to);
  // A person's keys: the text typed into the focused control.
  void Type(const std::string& text);
  // A person's keys by their virtual-key codes, each pressed and released, in order; now, or
  // the seconds after from now while the program's loop runs (inside a menu's own loop, say).
  void PressKeys(const std::vector<WORD>& keys);
  void PressKeysAfter(double seconds, std::vector<WORD> keys);

  // The music directory the program plays from.
  std::string music_;
};

}  // namespace jelt::programs
