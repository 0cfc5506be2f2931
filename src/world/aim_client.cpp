#include "world/aim_client.h"

#include "platform/text.h"
#include "programs/aim/aim_control.h"
#include "programs/aim/aim_program.h"

namespace jelt::sim {

using platform::Cp1252ToUtf8;
using platform::Utf8ToCp1252;

using programs::protocol::Kind;

AimClient::AimClient(Desktop& desktop) : desktop_(desktop), link_(desktop) {
  link_.on_message = [this](Hwnd from, const programs::protocol::Message& message) {
    if (from != control_ || message.kind != Kind::kEvent || !on_event) return;
    on_event(Cp1252ToUtf8(message.fields[0]));
  };
}

AimClient::~AimClient() {
  Stop();
}

void AimClient::Start(std::string_view screen_name) {
  Stop();
  program_ = std::make_unique<aim::AimProgram>(Utf8ToCp1252(screen_name));
  process_ = std::make_unique<DesktopProcess>(desktop_, "aim");
  process_->Run([this] {
    program_->Start();
    aim_control_ = std::make_unique<aim::AimControl>(*program_, win32::HwndOf(link_.Window()));
  });
  control_ = link_.FindControl(aim::AimControl::kClassName, process_->ProcessId());
  for (const std::string& name : refused_)
    link_.Send(control_, {Kind::kAimSetRefused, {Utf8ToCp1252(name), "1"}});
  process_->SetMessageLoop([this] { program_->MessageLoopTurn(); });
}

void AimClient::Stop() {
  process_.reset();
  aim_control_.reset();
  program_.reset();
  control_ = 0;
}

bool AimClient::Running() const {
  return process_ != nullptr && process_->Running();
}

void AimClient::SetRefused(std::string_view name, bool refused) {
  const std::string key = platform::LowerCase(name);
  if (refused) {
    refused_.insert(key);
  } else {
    refused_.erase(key);
  }
  if (Running())
    link_.Send(control_, {Kind::kAimSetRefused, {Utf8ToCp1252(name), refused ? "1" : "0"}});
}

}  // namespace jelt::sim
