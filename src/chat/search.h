// Search and select: "p" and "r" take a song number or a piece of a name. Several hits are
// offered in the room, and while the member chooses, Chat1 is off and Chat2 (or Chat3
// after "view") hears only the choice, with the pick tables' rows pointing here.
//
// The choice states are the scanners' on and off, and the results held here meanwhile.
#pragma once

#include <string_view>

#include "chat/chat_scanner.h"
#include "chat/command.h"
#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/list_box.h"
#include "platform/random.h"
#include "platform/reply_style.h"
#include "player/player.h"

namespace jelt::chat {

// The interpreter's three scanners, which the choice states switch on and off.
struct Scanners {
  ChatScanner& Chat1;
  ChatScanner& Chat2;
  ChatScanner& Chat3;
};

class Search {
 public:
  Search(player::Player& player, platform::Replies& replies, platform::EventLoop& loop,
         platform::Random& random, Scanners scanners)
      : player_(player), replies_(replies), loop_(loop), random_(random), scanners_(scanners) {}

  // The command table's rows.
  Flow PlayOrSearch(const CommandLine& line);
  Flow RandomOrSearch(const CommandLine& line);
  // The pick table's rows, while Chat2 hears the choice.
  Flow PickResult(const CommandLine& line);
  Flow CancelPick(const CommandLine& line);
  Flow ViewResults(const CommandLine& line);
  Flow ScrollResults(const CommandLine& line);
  // The view pick table's rows, while Chat3 hears the choice.
  Flow PickViewed(const CommandLine& line);
  Flow CancelViewedPick(const CommandLine& line);

  // The hits of the last search while the member chooses among them, in play-list order.
  platform::ListBox List2;
  // The last search text.
  platform::Label Label20;

 private:
  // Fills List2 with the songs whose names hold the text, letter case ignored.
  void FindHits(std::string_view text);
  void StopPlaying();
  // Plays song N of the file list when the text is a song number; true when it was.
  bool PlaySongNumber(std::string_view text);
  void SendResultLines();
  void SendPickPrompt(int hits);
  void EndPick(ChatScanner& picker);

  player::Player& player_;
  platform::Replies& replies_;
  platform::EventLoop& loop_;
  platform::Random& random_;
  Scanners scanners_;
};

}  // namespace jelt::chat
