/*
 * Runs the shared profile store contract against the INI-file store. Each world gives the store a
 * settings file in its own temporary directory and uses the app name jelt1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/profile_store_contract.h"
#include "platform/ini_profile_store.h"
#include "posix/posix_files.h"
#include "support/temp_dir.h"

namespace jelt::test {
namespace {

struct IniFileWorld {
  posix::PosixFiles files;
  TempDir dir;
  std::unique_ptr<platform::ProfileStore> NewStore() {
    return std::make_unique<platform::IniProfileStore>(files, dir / "config/jelt/settings.ini");
  }
  std::string App() const { return "jelt1"; }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(IniFile, ProfileStoreContract, IniFileWorld);

}  // namespace jelt::test
