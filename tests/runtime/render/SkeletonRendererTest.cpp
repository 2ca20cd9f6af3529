// Skeleton poses and particles as drawn by a camera.
#include <gtest/gtest.h>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/AnimationJson.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Graphics.h"
#include "runtime/render/SkeletonRenderer.h"
#include "support/HeadlessFixture.h"

namespace {

// A body on the root bone and a hand on an arm bone that sits 100 to the right, turned by 90
// degrees. The hand's 40 x 20 is not square, so the turn can be seen in its bounds. "IDLE" has no
// timelines and leaves the bones as placed here.
constexpr const char* kTwoSlots = R"({
  "name": "PIECE",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100, "rotation": 90}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "hand", "bone": "arm", "attachment": "hand"}],
  "skins": [{"name": "default", "attachments": [
    {"slot": "body", "name": "body", "sprite": "PIECE_BODY", "width": 100, "height": 100},
    {"slot": "hand", "name": "hand", "sprite": "PIECE_HAND", "width": 40, "height": 20}]}],
  "animations": [{"name": "IDLE", "duration": 1.0, "timelines": []}]
})";

// Supplies a camera 960 units high, so on the 540 x 960 screen one unit is one pixel and the
// expected bounds can be read off the skeleton's numbers.
class SkeletonRendererTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        rt::GameObject* cam = rt::GameObject::Create("camera");
        cam->AddComponent<rt::Camera>()->orthographicSize = 480;
        cam->transform()->SetLocalPosition({0, 0, -10});
    }
};

TEST_F(SkeletonRendererTest, SlotsAreDrawnBackToFrontAtTheirBones) {
    rt::GameObject* go = rt::GameObject::Create("piece");
    auto* animation = go->AddComponent<rt::SkeletonAnimation>();
    animation->SetSkeletonData(rt::ParseSkeletonJson(kTwoSlots, "test"));
    go->AddComponent<rt::SkeletonRenderer>();
    // Poses the skeleton without letting time pass; the frame after it then draws that pose.
    animation->UpdateAndDraw(0);
    AdvanceFrames(1);
    const auto commands = engine().graphics().drawList().ScreenCommands();
    // One command per slot, in the order of the slot list: the body comes first and the hand is
    // drawn over it.
    ASSERT_EQ(commands.size(), 2u);
    // Body: 100 x 100 at the screen centre. Hand: at x + 100, turned 90 degrees, so 20 x 40.
    EXPECT_NEAR(commands[0]->bounds.x, 220, 1e-3f);
    EXPECT_NEAR(commands[0]->bounds.width, 100, 1e-3f);
    // The hand's centre is 100 right of the screen centre at 270. Turned, it is 20 wide, so its
    // left edge is at 370 - 10 = 360.
    EXPECT_NEAR(commands[1]->bounds.x, 270 + 100 - 10, 1e-3f);
    EXPECT_NEAR(commands[1]->bounds.width, 20, 1e-3f);
    EXPECT_NEAR(commands[1]->bounds.height, 40, 1e-3f);
}

TEST_F(SkeletonRendererTest, ParticlesAreDrawnWhileAlive) {
    rt::GameObject* go = rt::GameObject::Create("sparks");
    auto* system = go->AddComponent<rt::ParticleSystem>();
    system->settings.startSize = 10;
    system->settings.startLifetime = 0.2f;
    // With no steady emission, the particles to count are the three emitted by hand below.
    system->settings.rateOverTime = 0;
    go->AddComponent<rt::ParticleRenderer>();
    system->Emit(3);
    AdvanceFrames(1);
    EXPECT_EQ(engine().graphics().drawList().ScreenCommands().size(), 3u);
    EXPECT_NEAR(engine().graphics().drawList().ScreenCommands()[0]->bounds.width, 10, 1e-3f);
    // Half a second is longer than the lifetime of 0.2, so all three particles have ended and
    // nothing is left to draw.
    Advance(0.5);
    EXPECT_TRUE(engine().graphics().drawList().ScreenCommands().empty());
}

}  // namespace

namespace {

TEST_F(SkeletonRendererTest, AnAttachmentWithoutASizeTakesItsSprites) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->name = "PIECE_PLAIN";
    sprite->texture = engine().graphics().textures().White();
    // The skeleton below gives no width or height, so the size has to come from this rectangle.
    // Its sides differ, so swapped axes would be noticed.
    sprite->rect = {0, 0, 90, 70};
    // Registered before anything is drawn, so the attachment's sprite name leads to this sprite
    // and not to the placeholder.
    engine().assets().RegisterSprite(sprite);
    rt::GameObject* go = rt::GameObject::Create("plain");
    auto* animation = go->AddComponent<rt::SkeletonAnimation>();
    animation->SetSkeletonData(rt::ParseSkeletonJson(R"({"name": "PLAIN", "bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
        "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body", "sprite": "PIECE_PLAIN"}]}],
        "animations": [{"name": "IDLE", "duration": 1.0, "timelines": []}]})", "test"));
    go->AddComponent<rt::SkeletonRenderer>();
    animation->UpdateAndDraw(0);
    AdvanceFrames(1);
    // Commands carry the name of the game object, "plain", and not the skeleton's own name,
    // "PLAIN".
    const rt::DrawCommand* drawn = engine().graphics().drawList().FindObject("plain");
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->bounds.width, 90, 1e-3f);
    EXPECT_NEAR(drawn->bounds.height, 70, 1e-3f);
}

}  // namespace
