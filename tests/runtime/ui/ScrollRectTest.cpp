/*
 * Drives a real ScrollRect through a headless engine and checks where its content ends up after
 * drags, releases and direct sets. Y() is the distance scrolled from the top, so it runs from 0 to
 * 600, while the normalized position runs the other way, from 1 at the top to 0 at the bottom.
 * Pointer steps each take a frame, and changes_ collects the vertical positions the view reports
 * along the way.
 */
#include "runtime/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace brimtest {
namespace {

using rt::ScrollRect;
using rt::Vec2;

// A 300 x 400 view (screen 120..420, 280..680) over a 1000-high content whose top starts at the
// view's top: 600 units of it are out of sight.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        scroll_ = MakeScrollView();
        content_ = scroll_->content.Get();
        // Both anchors sit on the view's top edge, so a size delta of 0 keeps the view's width of
        // 300 and 1000 is the full height.
        content_->SetAnchors({0, 1}, {1, 1});
        content_->SetPivot({0.5f, 1});
        content_->SetSizeDelta({0, 1000});
        scroll_->onValueChanged.Subscribe([this](Vec2 p) { changes_.push_back(p.y); });
    }

    float Y() const { return content_->anchoredPosition().y; }

    rt::RectTransform* content_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    std::vector<float> changes_;
};

TEST_F(ScrollRectTest, DragFollowsTheFingerThenCoastsToAStop) {
    Drag({270, 400}, {270, 500}, 5, false);
    EXPECT_NEAR(Y(), 100, 1e-3f);
    // 100 of the 600 hidden units are scrolled, which leaves 1 - 100/600 = 500/600.
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 500.0f / 600.0f, 1e-4f);
    Release({270, 500});
    AdvanceFrames(1);
    const float afterRelease = Y();
    EXPECT_GT(afterRelease, 100);
    EXPECT_GT(scroll_->velocity().y, 0);
    Advance(5);
    // Coasting has to end at exactly zero, or the content would creep on for ever.
    EXPECT_EQ(scroll_->velocity().y, 0);
    const float rest = Y();
    AdvanceFrames(10);
    EXPECT_EQ(Y(), rest);
    EXPECT_GT(rest, afterRelease);
    EXPECT_LE(rest, 600);
    ASSERT_FALSE(changes_.empty());
    EXPECT_NEAR(changes_.back(), scroll_->verticalNormalizedPosition(), 1e-5f);
}

TEST_F(ScrollRectTest, PullingPastAnEndStretchesLessAndSpringsBack) {
    // Without inertia, movement after the release can only be the spring back.
    scroll_->inertia = false;
    Drag({270, 500}, {270, 300}, 5, false);  // pull the top down by 200
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -200);
    Release({270, 300});
    Advance(1);
    EXPECT_NEAR(Y(), 0, 0.5f);

    scroll_->movementType = ScrollRect::MovementType::Clamped;
    Drag({270, 500}, {270, 300}, 5, false);
    // Checked while the finger is still down: clamped content never leaves the end at all.
    EXPECT_NEAR(Y(), 0, 1e-3f);
    Release({270, 300});
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAtOnce) {
    // No frame runs before the check, so the setter itself must move the content.
    scroll_->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 600, 1e-3f);
    scroll_->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(Y(), 300, 1e-3f);
    EXPECT_NEAR(scroll_->normalizedPosition().y, 0.5f, 1e-5f);
    AdvanceFrames(1);
    ASSERT_FALSE(changes_.empty());
    EXPECT_NEAR(changes_.back(), 0.5f, 1e-5f);

    scroll_->draggable = false;
    Drag({270, 400}, {270, 500});
    EXPECT_NEAR(Y(), 300, 1e-3f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewRestsAtItsPivotEnd) {
    content_->SetSizeDelta({0, 100});
    content_->SetAnchoredPosition({0, -50});
    Advance(1);
    EXPECT_NEAR(Y(), 0, 0.5f);
    // With nothing to scroll the normalized position reads 0, even though the content rests at the
    // top.
    EXPECT_EQ(scroll_->verticalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace brimtest
