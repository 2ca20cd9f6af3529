// The shops' own animations on the simulated clock: the jewel shop goes out through its own
// state before the board's hide, under the input cover, exactly once; the offers' portraits.
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "characters/Character2DFaceMe.h"
#include "characters/CharacterTemplates.h"
#include "runtime/GameObject.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/CanvasGroup.h"
#include "shop/PopupJewelShop.h"
#include "shop/PopupOutOfJewel.h"
#include "shop/PopupStarterPack.h"

namespace {

using namespace Brimlet;

// Runs the jewel shop and two offer popups on the simulated clock and reads animator states, the
// input cover and the face's alpha between steps. SetUp loads the shop tables before a popup
// opens, and OpenShop hands back a settled shop whose hide completions count into the caller's
// variable. The tests then press, advance by a chosen time and check which phase of the close has
// been reached. OfferPortraitTest adds the character templates and one templated check that both
// offers share.
class ShopAnimationsTest : public brimtest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        LoadShopTables();
    }

    /// The shop, shown and settled, with a count of its hide completions.
    rt::Handle<PopupJewelShop> OpenShop(int& hidden) {
        rt::Handle<PopupJewelShop> shop = Open<PopupJewelShop>();
        EXPECT_TRUE(shop);
        if (!shop) return shop;
        // The delegate holds a reference to the caller's counter, so that counter must outlive
        // each hide that can still complete. Opening again replaces the delegate with one for the
        // new counter.
        shop->delegateOnHide = [&hidden] { ++hidden; };
        Advance(1.0);
        EXPECT_FALSE(CoverUp());
        return shop;
    }
    // Without an animator the result is an empty string, so a comparison with a state name fails
    // as a mismatch instead of reading through a null handle.
    static std::string State(const rt::Handle<PopupJewelShop>& shop) {
        return shop->aniShow ? std::string(shop->aniShow->GetCurrentState().name) : std::string();
    }
};

TEST_F(ShopAnimationsTest, TheShopComesInAndExpandsThroughItsOwnStates) {
    int hidden = 0;
    // Opened directly, because OpenShop would let a second pass and the show state could no longer
    // be seen.
    rt::Handle<PopupJewelShop> shop = Open<PopupJewelShop>();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(shop->aniShow);
    EXPECT_EQ(State(shop), AnimatorPopup::kShowState);
    shop->delegateOnHide = [&hidden] { ++hidden; };
    Advance(1.0);
    ASSERT_TRUE(Press(shop->buttonMoreOffers));
    EXPECT_EQ(State(shop), PopupJewelShop::kExpandState);
    EXPECT_EQ(hidden, 0);
}

// The out state follows the list on show: folded when never expanded, else the expanded one.
TEST_F(ShopAnimationsTest, AHideCompletesOnceAfterTheOutStateAndReleasesTheCover) {
    for (const bool expand : {false, true}) {
        SCOPED_TRACE(expand ? "expanded" : "folded");
        int hidden = 0;
        rt::Handle<PopupJewelShop> shop = OpenShop(hidden);
        ASSERT_TRUE(shop);
        if (expand) {
            ASSERT_TRUE(Press(shop->buttonMoreOffers));
            Advance(1.0);
        }
        ASSERT_TRUE(Press(shop->buttonCancel));
        EXPECT_TRUE(CoverUp()) << "the cover is up from the first frame of the hide";
        EXPECT_EQ(State(shop), expand ? PopupJewelShop::kExpandOutState : PopupJewelShop::kFoldedOutState);
        // A tenth of a second falls inside the out state, and the 0.25 further down makes 0.35 in
        // all. Had the second close restarted the state, it would end a tenth later than the first
        // one.
        Advance(0.1);
        EXPECT_TRUE(shop->isShow()) << "the board waits for the shop's own out state";
        // A second close and the back key during the out state neither restart nor repeat it.
        shop->OnClickCancel();
        shop->AndroidBackButton();
        Advance(0.25);
        EXPECT_FALSE(shop->isShow()) << "the board's hide began when the first out state ended";
        Advance(1.0);
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(shop->gameObject()->activeSelf());
        EXPECT_FALSE(CoverUp());
        EXPECT_TRUE(CoverManager::Instance()->listCallee().empty());
        // One more second gives a repeated completion time to arrive before the count is read
        // again.
        Advance(1.0);
        EXPECT_EQ(hidden, 1);
    }
}

TEST_F(ShopAnimationsTest, PutAwayDuringItsOutStateTheShopLeavesNoCoverAndNoLateHide) {
    int hidden = 0;
    rt::Handle<PopupJewelShop> shop = OpenShop(hidden);
    ASSERT_TRUE(shop);
    ASSERT_TRUE(Press(shop->buttonCancel));
    AdvanceFrames(1);
    ASSERT_TRUE(CoverUp());
    // The hide completes inside this call: the count is 1 and the cover is down with no frame in
    // between. The second that follows outlasts the interrupted out state, whose end must not
    // count again.
    PopupManager::Instance()->HideImmediately<PopupJewelShop>();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(CoverUp());
    Advance(1.0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(CoverUp());

    // Shown again, it closes normally.
    hidden = 0;
    shop = OpenShop(hidden);
    ASSERT_TRUE(shop);
    ASSERT_TRUE(Press(shop->buttonCancel));
    Advance(1.5);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(shop->gameObject()->activeSelf());
}

class OfferPortraitTest : public ShopAnimationsTest {
protected:
    void SetUp() override {
        ShopAnimationsTest::SetUp();
        // Needs the engine's assets from the base SetUp, and has to come before the first offer
        // opens.
        RegisterCharacterSceneTemplates(engine().assets());
    }
    template <class Popup>
    void ShowsThePleasedFaceSlidingInAndOut() {
        rt::Handle<Popup> popup = Open<Popup>();
        ASSERT_TRUE(popup);
        const rt::Handle<Character2DFaceMe> face = popup->_character2DFace;
        ASSERT_TRUE(face);
        ASSERT_TRUE(face->canvasGroup);
        EXPECT_TRUE(face->goGood->activeSelf());
        EXPECT_FALSE(face->goIdle->activeSelf());
        // Read before time is advanced, while the slide is still under way; the settled place is
        // taken a second later for comparison.
        const float sliding = face->transform()->localPosition().x;
        Advance(1.0);
        EXPECT_FLOAT_EQ(face->canvasGroup->alpha, 1);
        const rt::Vec3 place = face->transform()->localPosition();
        EXPECT_LT(sliding, place.x) << "it slides in from the left";
        ASSERT_TRUE(Press(popup->buttonX));
        Advance(0.1);
        EXPECT_LT(face->canvasGroup->alpha, 1) << "the face fades out with the hide";
        Advance(1.0);
        EXPECT_FALSE(popup->gameObject()->activeSelf());

        // Shown again, it slides in from the left to the same place.
        popup = Open<Popup>();
        ASSERT_TRUE(popup);
        // The handle comes from the first showing, so this also relies on the popup being kept and
        // shown again with the same face.
        EXPECT_LT(face->transform()->localPosition().x, place.x);
        Advance(1.0);
        // A slide that took its target from wherever the last hide left the face would end beside
        // the first place.
        EXPECT_FLOAT_EQ(face->transform()->localPosition().x, place.x);
        EXPECT_FLOAT_EQ(face->canvasGroup->alpha, 1);
    }
};

TEST_F(OfferPortraitTest, TheOutOfJewelOfferShowsThePleasedFace) { ShowsThePleasedFaceSlidingInAndOut<PopupOutOfJewel>(); }

TEST_F(OfferPortraitTest, TheStarterPackShowsThePleasedFace) { ShowsThePleasedFaceSlidingInAndOut<PopupStarterPack>(); }

}  // namespace
