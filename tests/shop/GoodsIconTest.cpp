// The goods catalogue: the sprite of each kind and the text of an amount.
#include "ui/GoodsIcon.h"

#include <gtest/gtest.h>

#include <memory>

#include "ShopFixture.h"
#include "runtime/render/Sprite.h"
#include "userdata/TimerManager.h"

namespace {

using Brimlet::GoodsIcon;
using E = GoodsIcon::E_Type;

class GoodsIconTest : public brimtest::ShopFixture {};

TEST_F(GoodsIconTest, SpritesFollowTheKindsAndNothingOutsideThem) {
    GoodsIcon* icons = engine().assets().Instantiate("GoodsIcon")->GetComponent<GoodsIcon>();
    ASSERT_EQ(icons->arrGoodsSprite.size(), 14u);
    EXPECT_EQ(icons->GetSprite(E::JEWEL), icons->arrGoodsSprite[0]);
    EXPECT_EQ(icons->GetSprite(E::NO_ADS), icons->arrGoodsSprite[13]);
    EXPECT_EQ(icons->GetSprite(0), nullptr);
    EXPECT_EQ(icons->GetSprite(15), nullptr);
}

// The shop rows and the flying goods show a booster as a booster, catalogue loaded or not.
TEST_F(GoodsIconTest, AKindsSpriteIsItsOwnWithOrWithoutTheCatalogue) {
    for (const char* name : {"icon_booster_rainbow", "icon_noads"}) {
        auto sprite = std::make_shared<rt::Sprite>();
        sprite->name = name;
        engine().assets().RegisterSprite(sprite);
    }
    ASSERT_FALSE(GoodsIcon::HasInstance());
    ASSERT_NE(GoodsIcon::SpriteOf(E::BOOSTER2), nullptr);
    EXPECT_EQ(GoodsIcon::SpriteOf(E::BOOSTER2)->name, "icon_booster_rainbow");
    EXPECT_EQ(GoodsIcon::SpriteOf(E::NO_ADS)->name, "icon_noads");
    EXPECT_EQ(GoodsIcon::SpriteOf(static_cast<E>(0)), nullptr);
    GoodsIcon* icons = engine().assets().Instantiate("GoodsIcon")->GetComponent<GoodsIcon>();
    EXPECT_EQ(GoodsIcon::SpriteOf(E::BOOSTER2), icons->arrGoodsSprite[4]);
}

TEST_F(GoodsIconTest, AmountTexts) {
    EXPECT_EQ(GoodsIcon::GetValueToString(E::JEWEL, 1200), "1,200");
    EXPECT_EQ(GoodsIcon::GetValueToString(E::LIFE, 3), "3");
    // Timed kinds are seconds: whole minutes below an hour, else whole hours.
    EXPECT_EQ(GoodsIcon::GetValueToString(E::LIFE_FINITE, 600), Brimlet::TimerManager::GetRemainHourMin(600));
    EXPECT_EQ(GoodsIcon::GetValueToString(E::LIFE_FINITE, 600).substr(0, 2), "10");
    EXPECT_EQ(GoodsIcon::GetValueToString(E::BOOSTER2_FINITE, 7200).substr(0, 1), "2");
    EXPECT_EQ(GoodsIcon::GetValueToString(0, 5), "");
    EXPECT_EQ(GoodsIcon::GetValueToString(15, 5), "");
}

}  // namespace
