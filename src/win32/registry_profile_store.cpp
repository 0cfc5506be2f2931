/*
 * Reads and writes per-user settings as REG_SZ values under HKEY_CURRENT_USER, converting UTF-8
 * names and values to UTF-16 with Widen and back with Narrow. KeyPath joins application and
 * section onto the fixed settings key. An application or section that is empty or fails Widen, or
 * a key or value that fails Widen, makes GetSetting return "" and SaveSetting do nothing. Each
 * opened key lives in a UniqueKey, so every return path closes it.
 */
#include "win32/registry_profile_store.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "win32/wide_text.h"

namespace jelt::win32 {

namespace {

constexpr std::wstring_view kSettingsKey = L"Software\\VB and VBA Program Settings\\";

// Owns an HKEY that a RegOpenKeyExW or RegCreateKeyExW call writes through Out(), and closes it on
// destruction when one was set.
class UniqueKey {
 public:
  UniqueKey() = default;
  UniqueKey(const UniqueKey&) = delete;
  UniqueKey& operator=(const UniqueKey&) = delete;
  ~UniqueKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  HKEY* Out() { return &key_; }
  HKEY Get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

std::optional<std::wstring> KeyPath(std::string_view app, std::string_view section) {
  const std::optional<std::wstring> wide_app = Widen(app);
  const std::optional<std::wstring> wide_section = Widen(section);
  // An empty application or section would leave an empty component in the path, so both are
  // refused.
  if (!wide_app || !wide_section || wide_app->empty() || wide_section->empty()) {
    return std::nullopt;
  }
  return std::wstring(kSettingsKey) + *wide_app + L"\\" + *wide_section;
}

}  // namespace

// The value may change between asking for its size and reading it, so it is read again
// with the size it has then; a value without its terminating NUL is taken as it is.
std::string RegistryProfileStore::GetSetting(std::string_view app, std::string_view section,
                                             std::string_view key) {
  const std::optional<std::wstring> path = KeyPath(app, section);
  const std::optional<std::wstring> name = Widen(key);
  UniqueKey opened;
  if (!path || !name ||
      RegOpenKeyExW(HKEY_CURRENT_USER, path->c_str(), 0, KEY_QUERY_VALUE, opened.Out()) !=
          ERROR_SUCCESS) {
    return "";
  }
  std::vector<wchar_t> text;
  for (;;) {
    DWORD type = 0;
    DWORD bytes = 0;
    if (RegQueryValueExW(opened.Get(), name->c_str(), nullptr, &type, nullptr, &bytes) !=
            ERROR_SUCCESS ||
        type != REG_SZ) {
      return "";
    }
    // The reported byte count in wide characters, plus one zeroed spare, so a stored string
    // without its NUL still ends in one: 10 bytes give 6 units.
    text.assign(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    const LONG read = RegQueryValueExW(opened.Get(), name->c_str(), nullptr, &type,
                                       reinterpret_cast<BYTE*>(text.data()), &bytes);
    // The value grew after its size was asked, so the loop asks for the size again.
    if (read == ERROR_MORE_DATA) continue;
    if (read != ERROR_SUCCESS || type != REG_SZ) return "";
    std::wstring_view value(text.data(), bytes / sizeof(wchar_t));
    // Cuts at the first NUL, which drops the terminator and anything stored after an embedded one.
    value = value.substr(0, value.find(L'\0'));
    return Narrow(value);
  }
}

void RegistryProfileStore::SaveSetting(std::string_view app, std::string_view section,
                                       std::string_view key, std::string_view value) {
  const std::optional<std::wstring> path = KeyPath(app, section);
  const std::optional<std::wstring> name = Widen(key);
  const std::optional<std::wstring> text = Widen(value);
  UniqueKey created;
  if (!path || !name || !text ||
      RegCreateKeyExW(HKEY_CURRENT_USER, path->c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_SET_VALUE, nullptr, created.Out(), nullptr) != ERROR_SUCCESS) {
    return;
  }
  // The count includes the terminating NUL: "ab" is 3 units, 6 bytes.
  const DWORD bytes = static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t));
  RegSetValueExW(created.Get(), name->c_str(), 0, REG_SZ,
                 reinterpret_cast<const BYTE*>(text->c_str()), bytes);
}

}  // namespace jelt::win32
