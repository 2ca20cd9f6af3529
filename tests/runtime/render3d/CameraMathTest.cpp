#include "runtime/render3d/CameraMath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Render3dFixture.h"

namespace {

using render3dtest::Near;
using rt::Quat;
using rt::Vec2;
using rt::Vec3;

class CameraMathTest : public render3dtest::Render3dFixture {
protected:
    void SetUp() override {
        Render3dFixture::SetUp();
        SetScreen(200, 100);  // aspect 2, so horizontal and vertical scales differ
    }
};

struct ProjectionCase {
    const char* name;
    bool orthographic;
    float fovOrSize;
    Vec3 cameraPosition;
    float cameraYaw;  // degrees about +y
    rt::Rect viewport;
    Vec3 world;
    Vec3 expected;  // pixels from the lower left, and depth
};

// Hand-computed on a 200 x 100 screen: x = left + (nx / 2 + 1/2) * width, where
// nx = x_cam / (z_cam * tan(fov / 2) * aspect) in perspective and x_cam / (size * aspect) in
// orthographic, and the same for y without the aspect.
const ProjectionCase kProjections[] = {
    {"perspective, straight ahead", false, 90, {0, 0, 0}, 0, {0, 0, 1, 1}, {0, 0, 5}, {100, 50, 5}},
    {"perspective, right", false, 90, {0, 0, 0}, 0, {0, 0, 1, 1}, {1, 0, 2}, {125, 50, 2}},
    {"perspective, below", false, 90, {0, 0, 0}, 0, {0, 0, 1, 1}, {0, -1, 4}, {100, 37.5f, 4}},
    {"perspective, top edge at 60 degrees", false, 60, {0, 0, -10}, 0, {0, 0, 1, 1}, {0, 5.773503f, 0}, {100, 100, 10}},
    {"perspective, right half viewport", false, 90, {0, 0, 0}, 0, {0.5f, 0, 0.5f, 1}, {1, 0, 2}, {175, 50, 2}},
    {"perspective, turned to +x", false, 90, {0, 0, 0}, 90, {0, 0, 1, 1}, {3, 0, -1.5f}, {125, 50, 3}},
    {"orthographic, up right", true, 5, {0, 0, -10}, 0, {0, 0, 1, 1}, {5, 2.5f, 0}, {150, 75, 10}},
    {"orthographic, moved camera", true, 5, {2, 1, -10}, 0, {0, 0, 1, 1}, {2, 1, 3}, {100, 50, 13}},
};

TEST_F(CameraMathTest, WorldToScreenPointMatchesHandComputedValues) {
    for (const ProjectionCase& c : kProjections) {
        SCOPED_TRACE(c.name);
        rt::Camera* camera = MakeCamera(c.orthographic, c.fovOrSize, c.cameraPosition);
        camera->transform()->SetRotation(Quat::AngleAxis(c.cameraYaw, {0, 1, 0}));
        camera->rect = c.viewport;
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(c.world), c.expected));
        rt::Destroy(camera->gameObject());
        AdvanceFrames(1);
    }
}

TEST_F(CameraMathTest, WorldToCanvasPointIsInCanvasUnitsFromTheCentre) {
    rt::Camera* camera = MakeCamera(false, 90, {0, 0, 0});
    // A 400 x 200 canvas shown at half a pixel per unit covers the 200 x 100 screen.
    const Vec2 canvas{400, 200};
    EXPECT_TRUE(Near(rt::WorldToCanvasPoint(*camera, {0, 0, 5}, canvas, 0.5f), {0, 0, 5}));
    EXPECT_TRUE(Near(rt::WorldToCanvasPoint(*camera, {1, 0, 2}, canvas, 0.5f), {50, 0, 2}));
    EXPECT_TRUE(Near(rt::WorldToCanvasPoint(*camera, {0, -1, 4}, canvas, 0.5f), {0, -25, 4}));
    EXPECT_LT(rt::WorldToCanvasPoint(*camera, {0, 0, -3}, canvas, 0.5f).z, 0) << "behind the camera";
    EXPECT_TRUE(problems().empty());

    // A broken scale factor is reported and read as 1 rather than dividing by zero.
    EXPECT_TRUE(Near(rt::WorldToCanvasPoint(*camera, {1, 0, 2}, {200, 100}, 0), {25, 0, 2}));
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("scale factor"), std::string::npos) << problems()[0];
}

TEST_F(CameraMathTest, LookRotationTurnsForwardAndKeepsUpright) {
    const Vec3 forwards[] = {{0, 0, 1},       {0, 0, -1},       {1, 0, 0},    {-1, 0, -0.01f},
                             {0.3f, -0.8f, -0.5f}, {-0.7f, 0.1f, -0.7f}, {0, -1, 0}, {0, 1, 0}};
    for (Vec3 f : forwards) {
        SCOPED_TRACE(::testing::Message() << "forward (" << f.x << ", " << f.y << ", " << f.z << ")");
        const Quat q = rt::LookRotation(f);
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-4f);
        EXPECT_TRUE(Near(q * Vec3{0, 0, 1}, f / rt::Length(f)));
        const bool alongUp = std::fabs(f.x) + std::fabs(f.z) == 0;
        if (!alongUp) {
            // No roll: the right axis stays level and the up axis keeps pointing up.
            EXPECT_NEAR((q * Vec3{1, 0, 0}).y, 0.0f, 1e-4f);
            EXPECT_GT((q * Vec3{0, 1, 0}).y, 0.0f);
        }
    }
    const Quat none = rt::LookRotation({0, 0, 0});
    EXPECT_EQ(none, Quat{});
}

TEST_F(CameraMathTest, LookAtPutsTheTargetInTheMiddleWithWorldUpOnScreenUp) {
    rt::Camera* camera = MakeCamera(false, 60, {4, 3, -5});
    camera->transform()->SetParent(rt::GameObject::Create("Rig")->transform());
    camera->transform()->parent()->SetLocalRotation(Quat::AngleAxis(35, {1, 1, 0}));  // the parent's turn is undone
    camera->transform()->SetPosition({4, 3, -5});
    const Vec3 target{1, 1, 2};
    rt::LookAt(*camera->transform(), target);
    const Vec3 centre = camera->WorldToScreenPoint(target);
    EXPECT_TRUE(Near(centre, {100, 50, rt::Length(target - Vec3{4, 3, -5})}));
    const Vec3 above = camera->WorldToScreenPoint(target + Vec3{0, 1, 0});
    EXPECT_NEAR(above.x, 100, 1e-2f);
    EXPECT_GT(above.y, 50);

    // Standing on the target leaves the rotation alone instead of producing a broken one.
    const Quat before = camera->transform()->rotation();
    rt::LookAt(*camera->transform(), camera->transform()->position());
    EXPECT_EQ(camera->transform()->rotation(), before);
}

}  // namespace
