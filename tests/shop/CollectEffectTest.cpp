// The collect effects: each adds its goods one second after it starts, before its end at 1.6 s.
#include "ui/EffectCollectBase.h"

#include <gtest/gtest.h>

#include <functional>

#include "ui/GoodsIcon.h"
#include "ShopFixture.h"
#include "ui/CommonEffect.h"
#include "userdata/BoosterItemManager.h"
#include "userdata/LifeManager.h"
#include "userdata/UnlimitedLifeSystem.h"

namespace {

using namespace Brimlet;
using E = GoodsIcon::E_Type;

// Runs the effects on the shop fixture's shared user data, so the goods granted by one case are
// still there in the next.
class CollectEffectTest : public brimtest::ShopFixture {
protected:
    CommonEffect& Effects() { return *EffectManager::Instance()->common(); }
    UserData& User() { return UserData::Instance(); }
};

TEST_F(CollectEffectTest, GoodsLandAtOneSecondAndTheEndComesAtOnePointSix) {
    // start launches an effect with its end callback, read gives the current total, and added is
    // the growth expected from one landing.
    struct Case {
        const char* name;
        std::function<void(CommonEffect&, std::function<void()>)> start;
        std::function<int()> read;
        int added;
    };
    const rt::Vec3 from{0, 0, 0}, to{100, 300, 0};
    UserData& user = User();
    // For the timed hearts, 600 seconds count as 60000 in the combined number; a life granted by
    // mistake would make it 60001 and fail.
    const Case cases[] = {
        {"coins", [&](CommonEffect& e, auto done) { e.CoinCollect(from, to, 50, done); }, [&] { return user.commonData().coin(); }, 50},
        {"jewels", [&](CommonEffect& e, auto done) { e.JewelCollect(from, to, 7, done); }, [&] { return user.commonData().jewel(); }, 7},
        {"cash", [&](CommonEffect& e, auto done) { e.CashCollect(from, to, 9, done); }, [&] { return user.commonData().cash(); }, 9},
        {"timed hearts add seconds, no life",
         [&](CommonEffect& e, auto done) { e.HeartCollectFinite(from, to, 600, done); },
         // seconds in the hundreds, lives in the units: only the seconds may grow
         [&] { return UnlimitedLifeSystem::GetRemainSeconds() * 100 + LifeManager::Instance()->currentLife(); }, 600 * 100},
        {"a counted booster through the timed-booster effect",
         [&](CommonEffect& e, auto done) { e.BoosterFiniteCollect(E::BOOSTER2, from, to, 2, done); },
         [&] { return user.itemUserData().Find(22)->item_cnt; }, 2},
        {"no ads adds nothing", [&](CommonEffect& e, auto done) { e.NoAdsCollect(from, to, done); },
         [&] { return user.commonData().coin() + user.commonData().jewel(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, since totals carry over and the check is on growth.
        const int before = c.read();
        int ended = 0;
        c.start(Effects(), [&] { ++ended; });
        // The three steps fall on either side of the two moments: 0.95 s is before the landing,
        // 1.05 s after it but before the end, and 1.65 s after the end.
        Advance(0.95);
        EXPECT_EQ(c.read(), before);
        Advance(0.1);
        EXPECT_EQ(c.read(), before + c.added);
        EXPECT_EQ(ended, 0);
        Advance(0.6);
        EXPECT_EQ(ended, 1);
        // Read again after the end, so a second grant at 1.6 s would be caught.
        EXPECT_EQ(c.read(), before + c.added) << "granted once";
    }
}

TEST_F(CollectEffectTest, TheFlightCurvesToItsTargetAndTheEffectHidesAtItsEnd) {
    // A null end callback is allowed. The flight's target is far from its start on both axes, so
    // the path's shape can be measured.
    Effects().CoinCollect({0, 0, 0}, {200, 400, 0}, 1, nullptr);
    const EffectCoinCollect* coin = Effects().coinCollects()[0].Get();
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    Advance(0.6);
    // Halfway the path bows out: x runs ahead of y's share, as the middle point lies at
    // half the x and a fifth of the y from the target.
    const rt::Vec3 mid = coin->transform()->position();
    // Dividing by the target turns both into shares of the way. On a straight line they would be
    // equal, as 50/200 and 100/400 are, so a larger x share proves the curve.
    EXPECT_GT(mid.x / 200, mid.y / 400);
    // Now at 1.15 s: the coin has landed but stays visible until the effect ends.
    Advance(0.55);
    EXPECT_NEAR(coin->transform()->position().x, 200, 0.5f);
    EXPECT_NEAR(coin->transform()->position().y, 400, 0.5f);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    Advance(0.5);
    EXPECT_FALSE(coin->gameObject()->activeSelf()) << "back in its pool";
}

}  // namespace
