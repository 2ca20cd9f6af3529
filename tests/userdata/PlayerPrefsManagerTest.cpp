#include "userdata/PlayerPrefsManager.h"

#include <gtest/gtest.h>

#include "UserDataFixture.h"
#include "runtime/PlayerPrefs.h"

namespace {

using Brimlet::PlayerPrefsManager;

class PlayerPrefsManagerTest : public brimtest::UserDataFixture {};

TEST_F(PlayerPrefsManagerTest, PerUserKeysCarryTheUserIdPrefix) {
    EXPECT_EQ(PlayerPrefsManager::GetKeyByUID(PlayerPrefsManager::BACKUP_CONSUME_COIN), "uid_bcc");
    PlayerPrefsManager::SetInt(PlayerPrefsManager::LIFE, 3);
    EXPECT_EQ(rt::PlayerPrefs::GetInt("uid_life_count"), 3);
    EXPECT_EQ(PlayerPrefsManager::GetString(PlayerPrefsManager::TODAY_DATE, "0000"), "0000");
    EXPECT_TRUE(problems().empty());

    PlayerPrefsManager::Reset();
    EXPECT_EQ(PlayerPrefsManager::GetKeyByUID("bcc"), "_bcc");
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("_strUID"), std::string::npos);
}

}  // namespace
