/*
 * Checks how anchors, pivots, sizes, scale and parent changes turn into rects on screen, and back
 * into anchored positions. Each test builds a small tree under a canvas, changes something and
 * reads the result with no frame between, so values have to be up to date whenever they are read.
 * Expected numbers are in screen units with the origin at the lower left, or relative to the pivot
 * where rect() is read.
 */
#include "runtime/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "runtime/render/Screen.h"

namespace brimtest {
namespace {

using rt::Rect;
using rt::RectTransform;
using rt::Vec2;

// No shared scene: each test makes its own canvas, since some change its scaling or the screen.
class RectTransformTest : public UiFixture {};

// Each case: anchors, pivot, anchored position and size delta, then the screen rect expected on
// the default 540 x 960 screen and after it turns into 1080 x 720, read without a frame between.
TEST_F(RectTransformTest, AnchorsFollowAChangeOfScreenSizeAtOnce) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect before, after;
    };
    // For the corner, the right edge is 540 - 10 and the top 960 - 20, which gives 430 and 890 for
    // the lower left. With stretched anchors the size delta is added to the parent's size: 540 -
    // 20 = 520 wide.
    const Case cases[] = {
        {"upper right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {430, 890, 100, 50}, {970, 650, 100, 50}},
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {220, 430, 100, 100},
         {490, 310, 100, 100}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 520, 920},
         {10, 20, 1060, 680}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}, {0, 5, 540, 80}, {0, 5, 1080, 80}},
    };
    rt::Canvas* canvas = MakeCanvas();
    std::vector<RectTransform*> rects;
    for (const Case& c : cases) {
        RectTransform* r = RectTransform::Create(c.name, canvas->transform());
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.position);
        rects.push_back(r);
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(Near(ScreenRect(*rects[i]), cases[i].before));
    }
    // The first loop has already read every rect, so a result kept from the old screen size would
    // show up below.
    SetScreen(1080, 720);
    for (size_t i = 0; i < rects.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(Near(ScreenRect(*rects[i]), cases[i].after));
        // Only the rect on screen moves; the anchored position is an input and must not drift.
        EXPECT_TRUE(Near(rects[i]->anchoredPosition(), cases[i].position));
    }
}

TEST_F(RectTransformTest, ScaleWithScreenSizeMatchesWidthOrHeight) {
    struct Case {
        float match;
        float scale;
    };
    // 540 x 960 against a 1080 x 1080 reference: half by width, 8/9 by height, between in log space.
    const Case cases[] = {{0, 0.5f}, {1, 960.0f / 1080.0f}, {0.5f, std::sqrt(0.5f * 960.0f / 1080.0f)}};
    rt::Canvas* canvas = MakeCanvas();
    canvas->scaleMode = rt::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1080, 1080};
    RectTransform* box = MakeRect("Box", canvas->transform(), {100, 0}, {200, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.match);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->effectiveScale(), c.scale, 1e-5f);
        const Rect root = canvas->rectTransform()->rect();
        EXPECT_NEAR(root.width, 540 / c.scale, 1e-2f);
        EXPECT_NEAR(root.height, 960 / c.scale, 1e-2f);
        // The box's offset and half its width are both 100 before scaling, so its left edge stays
        // at 270 for every scale. At 0.5 the rect is 270, 430, 100, 100.
        EXPECT_TRUE(Near(ScreenRect(*box), {270 + 100 * c.scale - 100 * c.scale, 480 - 100 * c.scale, 200 * c.scale,
                                            200 * c.scale}));
    }
}

TEST_F(RectTransformTest, ParentChangesReachChildrenAtOnce) {
    rt::Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {200, 100});
    RectTransform* fill = RectTransform::Create("Fill", panel);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    // Anchored to the upper right of a rect that itself fills the panel, so a change has to pass
    // through two levels. The panel ends at (370, 530), and the corner is centred there.
    RectTransform* corner = RectTransform::Create("Corner", fill);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetSizeDelta({10, 10});
    EXPECT_TRUE(Near(ScreenRect(*corner), {365, 525, 10, 10}));

    // The panel now spans 70..470 and 330..630, which puts the corner at (470, 630).
    panel->SetSizeDelta({400, 300});
    // Read through the plain transform, which knows nothing of layout: already moved.
    EXPECT_TRUE(Near(Vec2{corner->position().x, corner->position().y}, {470, 630}));
    EXPECT_TRUE(Near(fill->rect(), {-200, -150, 400, 300}));
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsAgreeWithPositionAndSize) {
    rt::Canvas* canvas = MakeCanvas();
    RectTransform* parent = MakeRect("Parent", canvas->transform(), {0, 0}, {300, 200});
    RectTransform* r = RectTransform::Create("R", parent);
    r->SetAnchors({0, 0}, {1, 1});
    r->SetOffsetMin({10, 20});
    // 300 - 10 - 30 = 260 wide and 200 - 20 - 40 = 140 high; rect() counts from the centre pivot,
    // hence -130 and -70.
    r->SetOffsetMax({-30, -40});
    EXPECT_TRUE(Near(r->rect(), {-130, -70, 260, 140}));
    EXPECT_TRUE(Near(r->offsetMin(), {10, 20}));
    EXPECT_TRUE(Near(r->offsetMax(), {-30, -40}));

    // Sets the real width although the anchors are stretched, so the size delta has to make up the
    // difference from the parent's 300.
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(r->rect().width, 100, 1e-4f);

    // Each call settles one axis and leaves the other alone. Top: 580 - 15 - 50 = 515; right: 420
    // - 5 - 60 = 355.
    r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 60);
    // Parent spans x 120..420, y 380..580 on screen.
    EXPECT_TRUE(Near(ScreenRect(*r), {355, 515, 60, 50}));
}

TEST_F(RectTransformTest, MovingTheTransformOrItsParentKeepsTheAnchoredPositionTrue) {
    rt::Canvas* canvas = MakeCanvas();
    RectTransform* a = MakeRect("A", canvas->transform(), {-100, 0}, {100, 100});
    RectTransform* b = MakeRect("B", canvas->transform(), {100, 0}, {100, 100});
    RectTransform* child = MakeRect("Child", a, {10, 10}, {20, 20});

    // A's centre is at (170, 480), so the anchored position has to be worked back from the new
    // place: (130, -80).
    child->SetPosition({300, 400, 0});  // through the plain transform
    EXPECT_TRUE(Near(child->anchoredPosition(), {300 - 170, 400 - 480}));

    // B's centre is 200 further right, so staying in place costs the child 200 in x: 130 becomes
    // -70.
    child->SetParent(b, true);  // keeps its place on screen
    EXPECT_TRUE(Near(ScreenRect(*child), {290, 390, 20, 20}));
    EXPECT_TRUE(Near(child->anchoredPosition(), {300 - 370, 400 - 480}));

    // The numbers stay and the place on screen changes instead, the reverse of the move before.
    child->SetParent(a, false);  // keeps its local values
    EXPECT_TRUE(Near(child->anchoredPosition(), {300 - 370, 400 - 480}));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoRotatedAndScaledRects) {
    rt::Canvas* canvas = MakeCanvas();
    RectTransform* r = MakeRect("R", canvas->transform(), {0, 0}, {100, 50});
    r->SetLocalEulerAngles({0, 0, 90});
    r->SetLocalScale({2, 2, 1});
    Vec2 local;
    // Undoing the scale turns (-40, 90) into (-20, 45), and undoing the quarter turn gives (45,
    // 20), inside the half size of 50 x 25.
    ASSERT_TRUE(r->ScreenPointToLocal({270 - 40, 480 + 90}, nullptr, local));
    EXPECT_TRUE(Near(local, {45, 20}));
    EXPECT_TRUE(r->ContainsScreenPoint({270 - 40, 480 + 90}, nullptr));
    // This point maps to (0, -30), past the half height of 25. Without the rotation it would be
    // inside, as the scaled rect reaches 100 to each side.
    EXPECT_FALSE(r->ContainsScreenPoint({270 + 60, 480}, nullptr));
}

}  // namespace
}  // namespace brimtest
