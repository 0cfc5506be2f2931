// What a server says about itself in its ISUPPORT replies (numeric 005) that reading its
// other lines depends on: how it compares names, which symbols it puts before a member's
// nick in a NAMES reply, and which characters begin a channel's name. Until it says, the
// original protocol's rules hold.
#pragma once

#include <string>
#include <string_view>

#include "irc/case_mapping.h"
#include "irc/message.h"

namespace jelt::irc {

class ServerFeatures {
 public:
  // Takes the tokens of one ISUPPORT reply; other messages are ignored.
  void Apply(const Message& message);

  CaseMapping Mapping() const { return mapping_; }
  // The symbols of member prefixes, highest first ("@+").
  const std::string& PrefixSymbols() const { return prefix_symbols_; }
  bool IsChannel(std::string_view target) const;

 private:
  void SetToken(std::string_view name, std::string_view value);
  void ResetToken(std::string_view name);

  CaseMapping mapping_ = CaseMapping::kRfc1459;
  std::string prefix_symbols_ = "@+";
  std::string channel_types_ = "#&";
};

}  // namespace jelt::irc
