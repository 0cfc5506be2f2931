// The chat client as the command families and the main window reach it: messages to people
// in the room, the member's switches, rooms, busting, ignoring, going idle, signing off, and
// the client's windows for mail, welcome and files. One implementation drives the desktop
// client through its windows (chat/automated_client.h); an IRC proxy is another. None of the
// callers knows which: what a chat cannot do at all, it says through Offers, and the callers
// answer truthfully that it is not available there.
//
// Every operation that waits on the client runs events meanwhile, so a command said while
// one waits is handled inside it; the callers hold no view into shared state across a call.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/timer.h"

namespace jelt::chat {

class ClientOperations {
 public:
  // Parts of the desktop client that a chat may have no equivalent of.
  enum class Service { kAim, kImSwitch, kUpchat, kWelcomeWindow, kMail, kDownloadStatus };
  enum class MailBox { kNew, kOld, kSent };

  virtual ~ClientOperations() = default;

  // Whether the chat has the service; a service it lacks is never asked for.
  virtual bool Offers(Service service) const = 0;

  // A message to the first person in the room whose name holds the fragment; what came of
  // it is said in the room.
  virtual void ImPersonInRoom(std::string fragment, std::string message) = 0;
  virtual void AimPersonInRoom(std::string fragment, std::string message) = 0;
  virtual std::string AimScreenName() = 0;
  // The switches answer whether the client did what was asked.
  virtual bool ImsOff() = 0;
  virtual bool ImsOn() = 0;
  virtual void UpchatOn() = 0;
  virtual void UpchatOff() = 0;
  virtual bool GhostOn() = 0;
  virtual bool GhostOff() = 0;
  virtual void HideWelcomeWindow() = 0;
  virtual void ShowWelcomeWindow() = 0;
  virtual bool OpenMail(MailBox box) = 0;
  // The file coming down: whether one is, and its parts, each read when it is asked for.
  virtual bool Downloading() = 0;
  virtual std::string DownloadFileName() = 0;
  virtual std::string DownloadPercent() = 0;
  virtual std::string DownloadTimeLeft() = 0;

  // The member goes idle with a reason, and comes back. The room hears of it from the
  // callers; the chat tells its own people where it has a way to.
  virtual void GoIdle(std::string_view reason) = 0;
  virtual void ComeBack() = 0;
  virtual void SignOff() = 0;

  // Goes into a room and says in the room what came of it; `handle` names the member in the
  // line that says he entered.
  virtual void EnterRoom(std::string_view room, std::string_view handle) = 0;
  virtual void EnterRoomQuietly(std::string_view room) = 0;
  // Busting into a full room: one more try, and a look whether the member is in the room
  // yet (the watch's timer, off, tells the look to stop waiting). A chat that refuses the
  // room for good (not for being full) says so in the room and gives up. The room's name as
  // the chat shows it, once he is in.
  enum class BustLook { kNotYet, kInRoom, kGaveUp };
  virtual void TryRoom(std::string room) = 0;
  virtual BustLook LookForBustedRoom(const platform::Label& room, const platform::Timer& watch) = 0;
  virtual std::string RoomCaption() = 0;

  // Ignoring a person in the room, and no longer. What came of it is told later, as an
  // event, whoever's line led to it.
  virtual void Ignore(const std::string& name) = 0;
  virtual void Unignore(const std::string& name) = 0;
  std::function<void(const std::string& name)> on_ignored;
  std::function<void(const std::string& name)> on_unignored;
  std::function<void()> on_ignore_failed;
  std::function<void()> on_unignore_failed;
};

}  // namespace jelt::chat
