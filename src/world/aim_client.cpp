#include "world/aim_client.h"

#include "platform/text.h"
#include "world/program_images.h"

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
  process_ = std::make_unique<DesktopProcess>(desktop_, "aim");
  const std::string command_line = std::to_string(link_.Window()) + " " + Utf8ToCp1252(screen_name);
  win32::StartedProgram started =
      process_->Run([&] { return programs::AimMain(command_line.c_str()); });
  program_ = std::move(started.state);
  control_ = link_.FindControl("Jelt AIM Control", process_->ProcessId());
  for (const std::string& name : refused_)
    link_.Send(control_, {Kind::kAimSetRefused, {Utf8ToCp1252(name), "1"}});
  if (started.message_loop_turn) process_->SetMessageLoop(std::move(started.message_loop_turn));
}

void AimClient::Stop() {
  process_.reset();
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
