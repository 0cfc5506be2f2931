/*
 * Carries out each ClientOperations call on the desktop client by handing it to the matching
 * aolwin function. The shared client goes with each call, and the replies go too where that
 * function answers in the room. Ignoring goes instead through the ignore control ZubXer1. The
 * constructor turns its four events into the on_ignored, on_unignored, on_ignore_failed and
 * on_unignore_failed hooks, so results reach callers later, not as return values. Busting keeps
 * one BustingWatch member across every look.
 */
#include "chat/automated_client.h"

#include "aolwin/aim.h"
#include "aolwin/chores.h"
#include "aolwin/download_status.h"
#include "aolwin/ghosting.h"
#include "aolwin/instant_messages.h"
#include "aolwin/private_rooms.h"

namespace jelt::chat {

// client_ and replies_ are declared before ZubXer1, so both are set when the control is built.
// Each handler checks its hook only when the event comes, so hooks set after construction still
// take effect and unset ones are skipped.
AutomatedClient::AutomatedClient(aolwin::Client& client, platform::Replies& replies)
    : client_(client), replies_(replies), ZubXer1(client) {
  ZubXer1.ChatIgnoreSN = [this](const std::string& name) {
    if (on_ignored) on_ignored(name);
  };
  ZubXer1.ChatUnIgnoreSN = [this](const std::string& name) {
    if (on_unignored) on_unignored(name);
  };
  // The error code the control passes is dropped; callers learn only that the ignore failed.
  ZubXer1.ChatIgnoreError = [this](int) {
    if (on_ignore_failed) on_ignore_failed();
  };
  ZubXer1.ChatUnIgnoreError = [this](int) {
    if (on_unignore_failed) on_unignore_failed();
  };
}

void AutomatedClient::ImPersonInRoom(std::string fragment, std::string message) {
  aolwin::ImPersonInRoom(client_, replies_, std::move(fragment), std::move(message));
}

void AutomatedClient::AimPersonInRoom(std::string fragment, std::string message) {
  aolwin::AimPersonInRoom(client_, replies_, std::move(fragment), std::move(message));
}

std::string AutomatedClient::AimScreenName() {
  return aolwin::AimScreenName(client_);
}

bool AutomatedClient::ImsOff() {
  return aolwin::ImsOff(client_);
}

bool AutomatedClient::ImsOn() {
  return aolwin::ImsOn(client_);
}

void AutomatedClient::UpchatOn() {
  aolwin::UpchatOn(client_, replies_);
}

void AutomatedClient::UpchatOff() {
  aolwin::UpchatOff(client_);
}

bool AutomatedClient::GhostOn() {
  return aolwin::GhostOn(client_);
}

bool AutomatedClient::GhostOff() {
  return aolwin::GhostOff(client_);
}

void AutomatedClient::HideWelcomeWindow() {
  aolwin::HideWelcomeWindow(client_);
}

void AutomatedClient::ShowWelcomeWindow() {
  aolwin::ShowWelcomeWindow(client_);
}

// Each box goes to its own aolwin opener, whose answer is returned. The final false is reached
// only by a value outside the three boxes.
bool AutomatedClient::OpenMail(MailBox box) {
  switch (box) {
    case MailBox::kNew:
      return aolwin::OpenNewMail(client_);
    case MailBox::kOld:
      return aolwin::OpenOldMail(client_);
    case MailBox::kSent:
      return aolwin::OpenSentMail(client_);
  }
  return false;
}

// Not downloading is told by the name read back being aolwin::kNotDownloading. DownloadFileName
// reads the name afresh, so the two reads may see different states of the client.
bool AutomatedClient::Downloading() {
  return aolwin::DownloadFileName(client_) != aolwin::kNotDownloading;
}

std::string AutomatedClient::DownloadFileName() {
  return aolwin::DownloadFileName(client_);
}

std::string AutomatedClient::DownloadPercent() {
  return aolwin::DownloadPercent(client_);
}

std::string AutomatedClient::DownloadTimeLeft() {
  return aolwin::DownloadTimeLeft(client_);
}

void AutomatedClient::SignOff() {
  aolwin::SignOff(client_);
}

void AutomatedClient::EnterRoom(std::string_view room, std::string_view handle) {
  aolwin::EnterPrivateRoom(client_, replies_, room, handle);
}

void AutomatedClient::EnterRoomQuietly(std::string_view room) {
  aolwin::EnterPrivateRoomQuietly(client_, replies_, room);
}

void AutomatedClient::TryRoom(std::string room) {
  aolwin::OpenPrivateRoomLink(client_, room);
}

// The client never refuses a room for good: its notices are tries that failed.
ClientOperations::BustLook AutomatedClient::LookForBustedRoom(const platform::Label& room,
                                                              const platform::Timer& watch) {
  // The same busting_watch_ serves every look, so whatever it holds carries from one tick to the
  // next. Only its true gives kInRoom.
  return busting_watch_.Tick(client_, room, watch) ? BustLook::kInRoom : BustLook::kNotYet;
}

std::string AutomatedClient::RoomCaption() {
  return client_.ReadWindowCaption(client_.FindChatRoom());
}

// Nothing is returned here; the outcome comes back through ZubXer1's events into the hooks set in
// the constructor.
void AutomatedClient::Ignore(const std::string& name) {
  ZubXer1.IgnoreSN(name);
}

void AutomatedClient::Unignore(const std::string& name) {
  ZubXer1.UnIgnoreSN(name);
}

}  // namespace jelt::chat
