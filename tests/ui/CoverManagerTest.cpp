/*
 * Tests a cover over the screen that several kinds of caller can hold at once. Each kind is listed
 * at most once in listCallee(), and the cover goes down when the last kind is released, taking the
 * icon with it.
 */
#include "ui/CoverManager.h"

#include <gtest/gtest.h>

#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "support/HeadlessFixture.h"

namespace {

using Brimlet::CoverManager;
using K = CoverManager::E_Type;

class CoverManagerTest : public brimtest::HeadlessFixture {
protected:
    // The template must be registered before it can be instantiated by name, and Instance() is
    // asked for only after that.
    void SetUp() override {
        HeadlessFixture::SetUp();
        Brimlet::RegisterCoverTemplate(engine().assets());
        engine().assets().Instantiate("CoverManager");
        cover = CoverManager::Instance();
    }
    bool up() const { return CoverManager::IsShowInHierarchy(); }
    bool icon() const { return cover->goIcon->activeSelf(); }
    CoverManager* cover = nullptr;
};

TEST_F(CoverManagerTest, StartsDownAndStaysUpWhileAnyKindHoldsIt) {
    EXPECT_FALSE(up());
    EXPECT_FALSE(icon());
    cover->ShowImmediately(K::NETWORK, true);
    cover->ShowImmediately(K::TUTORIAL, false);
    EXPECT_TRUE(up());
    EXPECT_TRUE(cover->goBlackBg->activeInHierarchy());
    cover->Hide(K::NETWORK);
    EXPECT_TRUE(up());
    EXPECT_TRUE(icon());  // once on, the icon stays until the cover goes
    cover->Hide(K::DONE_TASK);  // holds nothing: ignored
    EXPECT_TRUE(up());
    cover->Hide(K::TUTORIAL);
    EXPECT_FALSE(up());
    EXPECT_FALSE(icon());
}

TEST_F(CoverManagerTest, AKindHoldsTheCoverOnceSoItsFirstReleaseFreesIt) {
    cover->ShowImmediately(K::POPUP_ANIMATION, false);
    cover->ShowImmediately(K::POPUP_ANIMATION, false);
    // Holds are not counted: two shows by one kind need just one Hide().
    EXPECT_EQ(cover->listCallee().size(), 1u);
    cover->Hide(K::POPUP_ANIMATION);
    EXPECT_FALSE(up());
}

TEST_F(CoverManagerTest, DelayedIconOnlyWhileTheKindStillHoldsTheCover) {
    cover->ShowDelay(K::NETWORK, true, 0.5f);
    EXPECT_TRUE(up());
    Advance(0.3);
    EXPECT_FALSE(icon());
    cover->Hide(K::NETWORK);
    // By the end 1.3 seconds have passed, well beyond the 0.5 second delay. The icon must stay off
    // although the cover is up, because NETWORK, which asked for it, no longer holds the cover.
    cover->ShowImmediately(K::TUTORIAL, false);  // the cover is up again for another kind
    Advance(1.0);
    EXPECT_FALSE(icon());

    cover->ShowDelay(K::MOVE_NEXT_EPISODE_POPUP, true, 0.5f);
    Advance(0.6);
    EXPECT_TRUE(icon());
    cover->SetShowImage(false);  // never switches it off
    EXPECT_TRUE(icon());
    cover->HideAll();
    EXPECT_FALSE(up());
    EXPECT_FALSE(icon());
    EXPECT_TRUE(cover->listCallee().empty());
}

}  // namespace
