// One contract for every per-user settings store (the ProfileStore port), run by each
// world's tests:
//
//   struct MyWorld {
//     // A store of its own for the world's application; two made by one world share what
//     // they hold, as two runs of the program do.
//     std::unique_ptr<platform::ProfileStore> NewStore();
//     std::string App() const;
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(My, ProfileStoreContract, MyWorld);
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/profile_store.h"

namespace jelt::test {

template <class World>
class ProfileStoreContract : public testing::Test {
 protected:
  World world_;
};

TYPED_TEST_SUITE_P(ProfileStoreContract);

// The loads counter's life: missing at first, then saved and counted up, seen by the next
// run of the program, and kept apart from every other setting.
TYPED_TEST_P(ProfileStoreContract, KeepsTheLoadsCounterAcrossRuns) {
  const std::string app = this->world_.App();
  const std::unique_ptr<platform::ProfileStore> first = this->world_.NewStore();
  EXPECT_EQ(first->GetSetting(app, "Times", "times"), "");
  first->SaveSetting(app, "Times", "times", "1");
  EXPECT_EQ(first->GetSetting(app, "Times", "times"), "1");

  const std::unique_ptr<platform::ProfileStore> second = this->world_.NewStore();
  EXPECT_EQ(second->GetSetting(app, "Times", "times"), "1");
  second->SaveSetting(app, "Times", "times", "2");
  EXPECT_EQ(first->GetSetting(app, "Times", "times"), "2");
  EXPECT_EQ(first->GetSetting(app, "Times", "other"), "");
  EXPECT_EQ(first->GetSetting(app, "Other", "times"), "");
  EXPECT_EQ(first->GetSetting(app + "x", "Times", "times"), "");
}

TYPED_TEST_P(ProfileStoreContract, KeepsTheDecorationAndLongValues) {
  const std::string app = this->world_.App();
  const std::unique_ptr<platform::ProfileStore> store = this->world_.NewStore();
  const std::string long_value(2000, 'v');
  for (const std::string& value : {std::string("\xE2\x80\xB9\xC2\xB7\xE2\x80\xBA\xC2\xB3\xC2\xB2"),
                                   long_value, std::string()}) {
    store->SaveSetting(app, "Settings", "value", value);
    EXPECT_EQ(this->world_.NewStore()->GetSetting(app, "Settings", "value"), value);
  }
}

REGISTER_TYPED_TEST_SUITE_P(ProfileStoreContract, KeepsTheLoadsCounterAcrossRuns,
                            KeepsTheDecorationAndLongValues);

}  // namespace jelt::test
