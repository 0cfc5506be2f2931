#include "irc/server_features.h"

namespace jelt::irc {

void ServerFeatures::Apply(const Message& message) {
  if (message.command != "005") return;
  // The first parameter is the member's nick; a parameter with a space is the closing
  // remark ("are supported by this server").
  for (std::size_t i = 1; i < message.params.size(); ++i) {
    const std::string_view token = message.params[i];
    if (token.empty() || token.find(' ') != std::string_view::npos) continue;
    if (token.starts_with('-')) {
      ResetToken(token.substr(1));
      continue;
    }
    const std::size_t equals = token.find('=');
    SetToken(token.substr(0, equals),
             equals == std::string_view::npos ? std::string_view() : token.substr(equals + 1));
  }
}

bool ServerFeatures::IsChannel(std::string_view target) const {
  return !target.empty() && channel_types_.find(target[0]) != std::string::npos;
}

void ServerFeatures::SetToken(std::string_view name, std::string_view value) {
  if (name == "CASEMAPPING") {
    mapping_ = CaseMappingNamed(value);
  } else if (name == "PREFIX") {
    // "(ov)@+": the modes in brackets, then their symbols.
    const std::size_t close = value.find(')');
    prefix_symbols_ =
        close == std::string_view::npos ? std::string(value) : std::string(value.substr(close + 1));
  } else if (name == "CHANTYPES") {
    channel_types_ = value;
  }
}

void ServerFeatures::ResetToken(std::string_view name) {
  const ServerFeatures defaults;
  if (name == "CASEMAPPING") mapping_ = defaults.mapping_;
  if (name == "PREFIX") prefix_symbols_ = defaults.prefix_symbols_;
  if (name == "CHANTYPES") channel_types_ = defaults.channel_types_;
}

}  // namespace jelt::irc
