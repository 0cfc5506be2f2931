// The desktop chat client as the callers of ClientOperations reach it: everything is done
// through its windows by the client automation (aolwin), ignoring through the ignore control.
// The client has every service; going idle is the program's own business there, and the
// client is not told.
#pragma once

#include <string>
#include <string_view>

#include "aolwin/busting.h"
#include "aolwin/client.h"
#include "chat/client_operations.h"
#include "chat/ignore_control.h"
#include "platform/reply_style.h"

namespace jelt::chat {

class AutomatedClient final : public ClientOperations {
 public:
  AutomatedClient(aolwin::Client& client, platform::Replies& replies);
  AutomatedClient(const AutomatedClient&) = delete;
  AutomatedClient& operator=(const AutomatedClient&) = delete;

  bool Offers(Service) const override { return true; }
  void ImPersonInRoom(std::string fragment, std::string message) override;
  void AimPersonInRoom(std::string fragment, std::string message) override;
  std::string AimScreenName() override;
  bool ImsOff() override;
  bool ImsOn() override;
  void UpchatOn() override;
  void UpchatOff() override;
  bool GhostOn() override;
  bool GhostOff() override;
  void HideWelcomeWindow() override;
  void ShowWelcomeWindow() override;
  bool OpenMail(MailBox box) override;
  bool Downloading() override;
  std::string DownloadFileName() override;
  std::string DownloadPercent() override;
  std::string DownloadTimeLeft() override;
  void GoIdle(std::string_view) override {}
  void ComeBack() override {}
  void SignOff() override;
  void EnterRoom(std::string_view room, std::string_view handle) override;
  void EnterRoomQuietly(std::string_view room) override;
  void TryRoom(std::string room) override;
  BustLook LookForBustedRoom(const platform::Label& room, const platform::Timer& watch) override;
  std::string RoomCaption() override;
  void Ignore(const std::string& name) override;
  void Unignore(const std::string& name) override;

 private:
  aolwin::Client& client_;
  platform::Replies& replies_;
  IgnoreControl ZubXer1;
  aolwin::BustingWatch busting_watch_;
};

}  // namespace jelt::chat
