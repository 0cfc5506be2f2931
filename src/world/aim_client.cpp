#include "world/aim_client.h"

#include "platform/text.h"
#include "programs/aim/aim_program.h"

namespace jelt::sim {

using platform::Cp1252ToUtf8;
using platform::Utf8ToCp1252;

AimClient::AimClient(Desktop& desktop) : desktop_(desktop) {}

AimClient::~AimClient() {
  Stop();
}

void AimClient::Start(std::string_view screen_name) {
  Stop();
  program_ = std::make_unique<aim::AimProgram>(Utf8ToCp1252(screen_name));
  for (const std::string& name : refused_)
    program_->SetRefused(Utf8ToCp1252(name), true);
  program_->on_event = [this](const std::string& event) {
    if (on_event) on_event(Cp1252ToUtf8(event));
  };
  process_ = std::make_unique<DesktopProcess>(desktop_, "aim");
  process_->Run([this] { program_->Start(); });
  process_->SetMessageLoop([this] { program_->MessageLoopTurn(); });
}

void AimClient::Stop() {
  process_.reset();
  program_.reset();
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
  if (program_) program_->SetRefused(Utf8ToCp1252(name), refused);
}

}  // namespace jelt::sim
