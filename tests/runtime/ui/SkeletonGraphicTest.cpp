// A skeleton inside the interface: drawn at its rect, and out of the way of taps when asked.
#include <gtest/gtest.h>

#include "runtime/animation/AnimationJson.h"
#include "runtime/animation/UiSkeletonAnimation.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/SkeletonGraphic.h"
#include "UiFixture.h"

namespace {

// One bone and one 80 x 60 sprite with no timelines, so the drawn bounds depend on the attachment
// and the rect alone.
constexpr const char* kBadge = R"({
  "name": "BADGE",
  "bones": [{"name": "root"}],
  "slots": [{"name": "face", "bone": "root", "attachment": "face"}],
  "skins": [{"name": "default", "attachments": [
    {"slot": "face", "name": "face", "sprite": "BADGE_FACE", "width": 80, "height": 60}]}],
  "animations": [{"name": "IDLE", "duration": 1.0, "timelines": []}]
})";

class SkeletonGraphicTest : public brimtest::UiFixture {};

// Stacks the badge over a larger image at the screen's centre and casts a ray through both, so the
// first hit tells whether the skeleton took part.
TEST_F(SkeletonGraphicTest, DrawnAtItsRectAndSkippedByRayCastsWhenAsked) {
    rt::Canvas* canvas = MakeCanvas();
    rt::Image* below = MakeImage("Below", canvas->transform(), {0, 0}, {200, 200});
    rt::RectTransform* rect = MakeRect("Badge", canvas->transform(), {0, 0}, {80, 60});
    auto* skeleton = rect->gameObject()->AddComponent<rt::UiSkeletonAnimation>();
    skeleton->SetSkeletonData(rt::ParseSkeletonJson(kBadge, "test"));
    skeleton->UpdateAndDraw(0);
    rect->gameObject()->AddComponent<rt::SkeletonGraphic>();
    AdvanceFrames(1);

    const rt::DrawCommand* drawn = engine().graphics().drawList().FindObject("Badge");
    ASSERT_NE(drawn, nullptr);
    // The rect is centred at x = 270 and is 80 wide, so its left edge is at 230.
    EXPECT_NEAR(drawn->bounds.x, 270 - 40, 1e-3f);
    EXPECT_NEAR(drawn->bounds.height, 60, 1e-3f);

    auto hits = rt::EventSystem::current()->Raycast({270, 480});
    ASSERT_FALSE(hits.empty());
    // The badge was created after its sibling and lies in front, so it is hit first although both
    // contain the point.
    EXPECT_EQ(hits.front().graphic->gameObject()->name(), "Badge");

    // The flag belongs to the skeleton component, yet it has to take the graphic out of the ray
    // cast. The image behind must then be the first hit, not an empty result.
    skeleton->raycastTarget = false;
    AdvanceFrames(1);
    hits = rt::EventSystem::current()->Raycast({270, 480});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().graphic, below);
}

}  // namespace
