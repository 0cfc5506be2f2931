// The per-user settings store where programs of this kind keep their settings on Windows:
// a setting of application "jelt1", section "Times" and key "times" is the text value
// "times" of the registry key HKEY_CURRENT_USER\Software\VB and VBA Program
// Settings\jelt1\Times, where GetSetting and SaveSetting keep it. Values are stored as
// UTF-16 text, so every character survives.
#pragma once

#include <string>
#include <string_view>

#include "platform/profile_store.h"

namespace jelt::win32 {

class RegistryProfileStore final : public platform::ProfileStore {
 public:
  // "" when the key or the value is missing, or the value is not text.
  std::string GetSetting(std::string_view app, std::string_view section,
                         std::string_view key) override;
  // Creates the keys as needed. A failed save is silent.
  void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                   std::string_view value) override;
};

}  // namespace jelt::win32
