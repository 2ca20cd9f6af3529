// Finding board cells by their colliders: a ray from the camera through a touch point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/physics/Collider2D.h"
#include "runtime/render/Camera.h"
#include "support/HeadlessFixture.h"

namespace {

class Collider2DTest : public brimtest::HeadlessFixture {
protected:
    // Makes one board cell whose name carries its place: column 3, row 5 becomes "0305". Tests
    // read the column and row back from that name, so both need two digits at most.
    rt::BoxCollider2D* Cell(int col, int row, rt::Transform* parent) {
        char name[8];
        std::snprintf(name, sizeof name, "%02d%02d", col, row);
        rt::GameObject* go = rt::GameObject::Create(name, parent);
        // Centres a board of 12 by 9 cells on its parent's origin. Cell (0, 0) has its centre at
        // (-550, -400) and cell (3, 5) at (-250, 100).
        go->transform()->SetLocalPosition({100.0f * col + 50 - 600, 100.0f * row + 50 - 450, 0});
        auto* c = go->AddComponent<rt::BoxCollider2D>();
        c->size = {100, 100};
        return c;
    }
};

TEST_F(Collider2DTest, TouchThroughTheBoardCameraFindsTheCell) {
    // A board scaled to fit the screen, seen by an orthographic camera.
    rt::GameObject* board = rt::GameObject::Create("board");
    // At this scale the 1200 units of board width become 540, so the colliders must follow their
    // parent's scale for the touches to match.
    board->transform()->SetLocalScale({0.45f, 0.45f, 1});
    for (int col = 0; col < 12; ++col)
        for (int row = 0; row < 9; ++row) Cell(col, row, board->transform());
    rt::GameObject* cam = rt::GameObject::Create("BoardCamera");
    auto* camera = cam->AddComponent<rt::Camera>();
    camera->orthographicSize = 480;
    cam->transform()->SetLocalPosition({0, 0, -10});

    struct Case {
        int col, row;
    };
    for (const Case c : {Case{0, 0}, Case{3, 5}, Case{11, 8}, Case{6, 4}}) {
        const rt::Vec3 centre = board->transform()->TransformPoint({100.0f * c.col + 50 - 600, 100.0f * c.row + 50 - 450, 0});
        const rt::Vec3 screen = camera->WorldToScreenPoint(centre);
        const rt::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        // The camera looks straight along z, so the ray's x and y are those of the touched point.
        // A zero direction turns the cast into a test of that single point.
        const rt::RaycastHit2D hit = rt::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {0, 0});
        ASSERT_TRUE(hit);
        // Leading zeros are read as decimal: "0305" gives 305, then 305 / 100 = 3 and 305 % 100 =
        // 5.
        const int n = std::stoi(hit.collider->gameObject()->name());
        EXPECT_EQ(n / 100, c.col);
        EXPECT_EQ(n % 100, c.row);
    }
    EXPECT_FALSE(rt::Physics2D::Raycast({2000, 0}, {0, 0})) << "outside the board";
}

TEST_F(Collider2DTest, DisabledAndRotatedColliders) {
    rt::BoxCollider2D* a = Cell(0, 0, nullptr);
    const rt::Vec2 inside{-550, -400};
    EXPECT_EQ(rt::Physics2D::OverlapPoint(inside), a);
    a->SetEnabled(false);
    EXPECT_EQ(rt::Physics2D::OverlapPoint(inside), nullptr);
    a->SetEnabled(true);
    a->transform()->SetLocalRotation(rt::Quat::AngleAxis(45, {0, 0, 1}));
    // The box's corner direction now points along the axis: 60 units right of centre is inside
    // (the half diagonal is 70.7), though it lies outside the unrotated box.
    EXPECT_EQ(rt::Physics2D::OverlapPoint({-550 + 60, -400}), a);
    // This point is 56.6 units from the centre along a diagonal. The unturned box contains it, but
    // after the turn a side faces that way, only 50 units out.
    EXPECT_EQ(rt::Physics2D::OverlapPoint({-550 + 40, -400 + 40}), nullptr);
}

TEST_F(Collider2DTest, RayAlongThePlaneHitsTheNearestBox) {
    Cell(2, 0, nullptr);
    Cell(5, 0, nullptr);
    const rt::RaycastHit2D hit = rt::Physics2D::Raycast({-600, -400}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "0200");
    // Cell (2, 0) starts at x = -400, which is 200 from the ray's start at -600. The limit of 150
    // in the next cast ends short of it.
    EXPECT_NEAR(hit.distance, 200, 1e-3f);
    EXPECT_FALSE(rt::Physics2D::Raycast({-600, -400}, {1, 0}, 150));
}

}  // namespace
