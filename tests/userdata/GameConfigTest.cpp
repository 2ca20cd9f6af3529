/*
 * Checks the built-in game options and how options received from the server replace them. Received
 * text is parsed, read into a separate GameSpec and then handed to ReplaceOption, which decides
 * value by value what is taken over into the static option.
 */
#include "userdata/GameConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UserDataFixture.h"

namespace {

using Brimlet::GameConfig;
using Brimlet::GameSpec;

class GameConfigTest : public brimtest::UserDataFixture {};

TEST_F(GameConfigTest, DefaultsAreTheBuiltInOptions) {
    const GameSpec& o = GameConfig::option;
    EXPECT_EQ(o.LIFE_CHARGE_SECOND, 1200);
    EXPECT_EQ(o.MAX_LEVEL, 200);
    EXPECT_EQ(o.INGAME_ITEM_2_PRICE, 330);
    EXPECT_EQ(o.STARTERPACK_WAIT_TIME, 172800);
    EXPECT_EQ(o.INGAME_END_MORE_COIN, 10);
}

TEST_F(GameConfigTest, ServerOptionsReplaceTheDefaultsExceptUnusableOnes) {
    platform::Json j;
    ASSERT_TRUE(platform::ParseJson(R"({"MAX_LEVEL":300,"LIFE_CHARGE_SECOND":0,"MAX_LIFE":7,
        "STARTERPACK_SALE_TIME":-5,"PIGGY_BANK_STEP_2_ON":true})", j, "test"));
    // Fields missing from the text stay 0 in this object, so ReplaceOption sees a missing value
    // and a sent zero alike.
    GameSpec received;
    received.ReadJson(j);
    GameConfig::ReplaceOption(received);

    const GameSpec& o = GameConfig::option;
    EXPECT_EQ(o.MAX_LEVEL, 300);
    EXPECT_EQ(o.MAX_LIFE, 7);
    EXPECT_TRUE(o.PIGGY_BANK_STEP_2_ON);
    EXPECT_EQ(o.LIFE_CHARGE_SECOND, 1200);      // zero: kept
    EXPECT_EQ(o.STARTERPACK_SALE_TIME, 3600);   // negative: kept
    EXPECT_EQ(o.STARTERPACK_WAIT_TIME, 172800); // missing: kept
    EXPECT_EQ(o.MOVE_PLUS_5, 0);                // missing, harmless: replaced as sent
    EXPECT_EQ(o.INITIAL_LIFE, 5);               // missing: a new player would have no life
    // One entry for each of the four values kept above; the harmless zero of MOVE_PLUS_5 is not
    // logged.
    EXPECT_EQ(problems().size(), 4u);

    platform::Json back;
    o.WriteJson(back);
    // Sorted keys would put the INGAME names first, so this shows that fields are written in their
    // own order.
    EXPECT_EQ(back.begin().key(), "INITIAL_LIFE");
    // The key is expected with exactly this spelling. A missing key would read as null, which does
    // not equal 0.
    EXPECT_EQ(back["INTIAL_INGAME_ITEM"], 0);
}

}  // namespace
