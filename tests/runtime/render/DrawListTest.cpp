// What the cameras draw: where sprites land on screen and in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Graphics.h"
#include "runtime/render/SpriteRenderer.h"
#include "support/HeadlessFixture.h"

namespace {

// Compares with a small tolerance because the projected bounds are computed in floats.
void ExpectRectNear(const rt::Rect& actual, const rt::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class DrawListTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // 540 x 960 screen; an orthographic camera 960 units high shows one unit per pixel.
        rt::GameObject* go = rt::GameObject::Create("camera");
        camera = go->AddComponent<rt::Camera>();
        camera->orthographicSize = 480;
        go->transform()->SetLocalPosition({0, 0, -10});
        auto s = std::make_shared<rt::Sprite>();
        s->name = "cell";
        // Four bytes per pixel, all 255, make an opaque white square of 100 by 100.
        s->texture = engine().graphics().textures().Create("cell", 100, 100, std::vector<uint8_t>(100 * 100 * 4, 255));
        s->rect = {0, 0, 100, 100};
        cell = s;
    }
    // Makes a sprite object that differs from the others only in name, place, sorting layer and
    // order, so a test can vary one sorting key at a time. All pieces share the same sprite.
    rt::SpriteRenderer* Piece(const std::string& name, rt::Vec3 at, std::string layer = "Default", int order = 0) {
        rt::GameObject* go = rt::GameObject::Create(name);
        go->transform()->SetLocalPosition(at);
        auto* r = go->AddComponent<rt::SpriteRenderer>();
        r->sprite = cell;
        r->SetSortingLayerName(std::move(layer));
        r->SetSortingOrder(order);
        return r;
    }
    // Lists the object names in the order in which the screen commands are drawn. It reads the
    // list of the last drawn frame, so advance a frame after changing the scene.
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> out;
        for (const rt::DrawCommand* c : engine().graphics().drawList().ScreenCommands()) out.push_back(c->objectName);
        return out;
    }
    rt::Camera* camera = nullptr;
    rt::SpriteRef cell;
};

TEST_F(DrawListTest, SpriteLandsWhereTheCameraProjectsIt) {
    Piece("centre", {0, 0, 0});
    Piece("corner", {-220, 430, 0});
    AdvanceFrames(1);
    const rt::DrawCommand* centre = engine().graphics().drawList().FindObject("centre");
    ASSERT_NE(centre, nullptr);
    // The bounds start at the lower left corner: the screen centre (270, 480) less half the
    // sprite, 50, gives (220, 430).
    ExpectRectNear(centre->bounds, {220, 430, 100, 100});
    const rt::DrawCommand* corner = engine().graphics().drawList().FindObject("corner");
    ASSERT_NE(corner, nullptr);
    // x is 270 - 220 - 50 = 0 and y is 480 + 430 - 50 = 860. Screen y grows upwards, so the sprite
    // touches the left and top edges.
    ExpectRectNear(corner->bounds, {0, 860, 100, 100});
}

TEST_F(DrawListTest, DrawOrderBySortingLayerThenOrderThenDistance) {
    // The added layer ranks above "Default", so "effect" is drawn last in spite of its order of
    // -5: the layer is compared before the order.
    engine().graphics().sortingLayers().Add("GameEffect");
    Piece("effect", {0, 0, 0}, "GameEffect", -5);
    Piece("high order", {0, 0, 0}, "Default", 3);
    // "near" and "far" tie on layer and order, which leaves the distance to decide. From the
    // camera at z = -10 they are 9 and 15 away, and the farther one is drawn first. They are
    // created in the opposite order, so creation order cannot pass for sorting.
    Piece("near", {0, 0, -1});
    Piece("far", {0, 0, 5});
    Piece("low order", {0, 0, 0}, "Default", -1);
    AdvanceFrames(1);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"low order", "far", "near", "high order", "effect"}));
}

TEST_F(DrawListTest, HiddenLayersAndInactiveObjectsAreNotDrawn) {
    Piece("shown", {0, 0, 0});
    rt::SpriteRenderer* off = Piece("inactive", {0, 0, 0});
    off->gameObject()->SetActive(false);
    rt::SpriteRenderer* culled = Piece("culled", {0, 0, 0});
    culled->gameObject()->SetLayer(5);
    // Clears just bit 5, the layer given to "culled"; the other layers stay visible.
    camera->cullingMask = ~(1u << 5);
    AdvanceFrames(1);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, CameraWithATargetDrawsIntoItsTextureFirst) {
    rt::GameObject* go = rt::GameObject::Create("offscreen");
    auto* second = go->AddComponent<rt::Camera>();
    second->orthographicSize = 480;
    // The depth of 5 does not move this camera behind the screen's: having a target texture puts
    // its pass first, so the captured picture is ready when the screen is drawn.
    second->depth = 5;
    second->targetTexture = engine().graphics().textures().CreateRenderTarget("capture", 270, 480);
    go->transform()->SetLocalPosition({0, 0, -10});
    Piece("piece", {0, 0, 0});
    AdvanceFrames(1);
    const auto& passes = engine().graphics().drawList().passes;
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].target, second->targetTexture);
    EXPECT_EQ(passes[0].width, 270);
    // An empty target means that the pass draws to the screen.
    EXPECT_FALSE(passes[1].target);
}

}  // namespace

namespace {

TEST_F(DrawListTest, BlurredScreenCaptureWithoutADisplayIsTheClearColour) {
    // Pure red makes the result easy to tell: the first pixel's bytes must begin with 255, 0.
    camera->backgroundColor = {1, 0, 0, 1};
    rt::Task<rt::TextureId> capture = engine().graphics().CaptureBlurredScreen(4, 2);
    AdvanceFrames(1);
    ASSERT_TRUE(capture.IsDone());
    rt::TextureId id;
    // The callback is the way to the texture id. The extra frame lets it run before the id is
    // used.
    capture.Then([&](rt::TextureId t) { id = t; });
    AdvanceFrames(1);
    const rt::TextureInfo* info = engine().graphics().textures().Info(id);
    ASSERT_NE(info, nullptr);
    // The first argument of the capture divides the screen's size: 540 / 4 = 135 and 960 / 4 =
    // 240.
    EXPECT_EQ(info->width, 540 / 4);
    EXPECT_EQ(info->height, 960 / 4);
    const auto& px = engine().graphics().textures().Pixels(id);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
}

}  // namespace
