// Small operations that the program's own windows share: placing a window, keeping it on
// top, dragging it and sliding it back onto the screen, playing a wave file; and wiping a
// file.
#pragma once

#include <string>

#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/ui_host.h"

namespace jelt::aolwin {

// The window's middle at the middle of the screen's width and at 42.5 % of its height, a
// little above the centre.
void CentreForm(platform::UiHost& ui, platform::Form& form);
// The window stays above other windows.
void KeepOnTop(platform::UiHost& ui, platform::Form& form);
// The person drags the window with the mouse from where he pressed; returns once he lets go.
void DragWindow(platform::UiHost& ui, platform::Form& form);
// Slides a window that was dragged partly off the screen back onto it, then against any edge
// it ended within 400 twips of. It glides in steps of 10 twips, handling the events that are
// due before each step, and is set exactly in place after each run of steps.
void KeepOnScreen(platform::UiHost& ui, platform::EventLoop& loop, platform::Form& form);
// Plays the wave file when a regular file is there; nothing otherwise.
void PlaySoundFile(platform::Sound& sound, platform::Files& files, const std::string& path);

// A whole number from 1 to n: the whole part of n times the next fraction, plus one.
int RandomNumber(platform::Random& random, int n);

// Overwrites a file and deletes it, so that its contents do not survive: every 4096-byte
// block, and one more, is written with "X" and then with spaces. Only a regular file that
// has no other name is overwritten, and only once its name is sure to go; a symbolic link,
// or a file that has another name elsewhere, loses this name and nothing else. Anything else
// at the path (a directory, a named pipe, a device) is left alone (platform::Files::Wipe).
platform::WipeResult WipeFile(platform::Files& files, const std::string& path);

}  // namespace jelt::aolwin
