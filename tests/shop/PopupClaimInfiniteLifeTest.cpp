// The one-time gift of unlimited lives, claimed with a tap.
#include "shop/PopupClaimInfiniteLife.h"

#include <gtest/gtest.h>

#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/render/DrawList.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "shop/ShopTemplates.h"
#include "support/HeadlessFixture.h"
#include "ui/EffectManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/UnlimitedLifeSystem.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;

// Builds just enough of the interface for a real tap: a canvas on the UI layer, the input cover,
// the user data and the common effect that carries the gift. The templates are registered first,
// because creating objects by name depends on them.
class PopupClaimInfiniteLifeTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterUiTemplates(engine().assets());
        RegisterShopTemplates(engine().assets());
        rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
        canvas->gameObject()->AddComponent<rt::Canvas>();
        canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
        engine().assets().Instantiate("CoverManager", canvas);
        UserData::NewInstance();
        EffectManager::Instance()->CreateCommonEffect([] {});
        AdvanceFrames(3);
    }
};

TEST_F(PopupClaimInfiniteLifeTest, ClaimGrantsThirtyMinutesOnceAndCloses) {
    auto task = PopupManager::Instance()->Show<PopupClaimInfiniteLife>();
    // Waits for the popup for at most ten frames, so a failed load ends the test instead of
    // hanging it.
    for (int i = 0; i < 10 && !task.IsDone(); ++i) AdvanceFrames(1);
    rt::Handle<PopupClaimInfiniteLife> popup;
    task.Then([&](rt::Handle<PopupClaimInfiniteLife> p) { popup = p; });
    int closes = 0;
    bool claimed = false;
    // One more frame lets the callback fill the handle before it is checked.
    AdvanceFrames(1);
    ASSERT_TRUE(popup);
    popup->Set([&](bool taken) {
        ++closes;
        claimed = taken;
    });
    Advance(1.0);  // the board scales in under the input cover
    const rt::DrawCommand* button = engine().graphics().drawList().FindObject("ButtonClaim");
    ASSERT_NE(button, nullptr);
    // The tap goes to the button's drawn position through the input backend, so a button that is
    // covered or off its place would fail the test.
    backend().Tap(button->bounds.center());
    Advance(2.0);
    // The count guards against a second call of the callback.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(claimed);
    EXPECT_TRUE(UserData::Instance().commonData().isReceivedUnlimitedLife);
    EXPECT_FALSE(popup) << "it is destroyed after use";
    // Thirty minutes are 1800 seconds; the bound of 1700 leaves room for the time that has already
    // run.
    EXPECT_GT(UnlimitedLifeSystem::GetRemainSeconds(), 1700) << "thirty minutes of unlimited lives, granted on landing";
}

}  // namespace
