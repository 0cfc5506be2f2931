#include "win32/registry_profile_store.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <memory>
#include <string>

#include "contracts/profile_store_contract.h"

namespace jelt::win32 {
namespace {

// An application of its own for each test, so that runs side by side keep apart, removed
// from the user's registry afterwards.
struct RegistryWorld {
  RegistryWorld()
      : app("jelt-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made)) {}
  ~RegistryWorld() {
    const std::wstring key =
        L"Software\\VB and VBA Program Settings\\" + std::wstring(app.begin(), app.end());
    RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
  }
  std::unique_ptr<platform::ProfileStore> NewStore() {
    return std::make_unique<RegistryProfileStore>();
  }
  std::string App() const { return app; }

  static inline std::atomic<int> made{0};
  const std::string app;
};

// Where programs of its kind keep their settings, as text values.
TEST(RegistryProfileStore, KeepsSettingsWhereGetSettingFindsThem) {
  RegistryWorld world;
  world.NewStore()->SaveSetting(world.app, "Times", "times", "7");
  const std::wstring key = L"Software\\VB and VBA Program Settings\\" +
                           std::wstring(world.app.begin(), world.app.end()) + L"\\Times";
  wchar_t value[16] = {};
  DWORD bytes = sizeof value;
  DWORD type = 0;
  ASSERT_EQ(
      RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"times", RRF_RT_ANY, &type, value, &bytes),
      ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(std::wstring(value), L"7");
}

}  // namespace
}  // namespace jelt::win32

namespace jelt::test {
INSTANTIATE_TYPED_TEST_SUITE_P(Registry, ProfileStoreContract, win32::RegistryWorld);
}  // namespace jelt::test
