/*
 * Poses a small two-bone rig, runs a headless frame and compares the drawn vertices, turned back
 * from pixels into world points, with positions worked out by hand. MakeRig builds the skeleton
 * and renderer, a test then moves bones or edits the bone list, and Drawn advances the frame and
 * finds each vertex by its colour. Reported problems add up over a test, so the expected counts
 * depend on the calls made before them.
 */
#include "runtime/render3d/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Render3dFixture.h"

namespace {

using render3dtest::Near;
using rt::Color;
using rt::Quat;
using rt::Transform;
using rt::Vec3;

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// A triangle bound to two bones: red at bone A's origin (all A), green at bone B's (all B), blue
// between them (half each). A stands at the origin, B at (2, 0, 0).
std::shared_ptr<rt::Mesh> TwoBoneTriangle() {
    auto mesh = std::make_shared<rt::Mesh>();
    mesh->name = "sleeve";
    mesh->positions = {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}};
    mesh->colors = {kRed, kGreen, kBlue};
    mesh->indices = {0, 2, 1};
    mesh->boneWeights.resize(3);
    // Four bone indices, then their four weights. Unused slots carry weight 0, so the index 0 in
    // them does not pull the vertex towards bone A.
    mesh->boneWeights[0] = {{0, 0, 0, 0}, {1, 0, 0, 0}};
    mesh->boneWeights[1] = {{1, 0, 0, 0}, {1, 0, 0, 0}};
    mesh->boneWeights[2] = {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}};
    // Each bind pose takes a mesh point into its bone's own space as it stood at binding. B's
    // turns green's (2, 0, 0) into (0, 0, 0), so green lands wherever B's origin is now.
    mesh->bindPoses = {rt::Mat4{}, rt::Mat4::TRS({2, 0, 0}, {}, Vec3::One()).AffineInverse()};
    mesh->RecalculateBounds();
    return mesh;
}

// An orthographic camera of half height 5 on a 100 x 100 screen: world (x, y) is pixel
// (50 + 10 x, 50 + 10 y), so drawn vertices can be read back as world points.
class SkinnedMeshRendererTest : public render3dtest::Render3dFixture {
protected:
    void SetUp() override {
        Render3dFixture::SetUp();
        MakeCamera(true, 5, {0, 0, -10});
    }

    // Plain pointers into the scene: they own nothing and are of use only while the objects live.
    struct Rig {
        Transform* root;
        Transform* a;
        Transform* b;
        rt::SkinnedMeshRenderer* renderer;
    };

    Rig MakeRig(const std::string& prefix = "") {
        Rig rig{};
        rig.root = rt::GameObject::Create(prefix + "Root")->transform();
        rig.a = rt::GameObject::Create(prefix + "A", rig.root)->transform();
        // B hangs under A, so moving A carries both bones, while moving B leaves A alone.
        rig.b = rt::GameObject::Create(prefix + "B", rig.a)->transform();
        rig.b->SetLocalPosition({2, 0, 0});
        // Created outside the skeleton's hierarchy, so destroying the root does not remove it and
        // moving bones does not move it.
        rt::GameObject* clothes = rt::GameObject::Create("Clothes");
        clothes->transform()->SetPosition({0, -3, 0});  // where unskinned vertices would show
        rig.renderer = clothes->AddComponent<rt::SkinnedMeshRenderer>();
        rig.renderer->mesh = TwoBoneTriangle();
        rig.renderer->bones = {rig.a, rig.b};
        rig.renderer->rootBone = rig.root;
        // Turning B by a quarter flattens the triangle to a line, which has no front or back.
        // Without culling, facing cannot decide whether the vertices reach the draw list.
        rig.renderer->cullBackFaces = false;
        return rig;
    }

    /// The world points of the red, green and blue vertices as drawn this frame.
    std::vector<Vec3> Drawn(const char* object = "Clothes") {
        // The far-off start value makes a vertex that was never drawn fail its comparison instead
        // of passing as the origin.
        std::vector<Vec3> out(3, Vec3{-999, -999, -999});
        for (const rt::Vertex& v : DrawnTriangles(object)) {
            const Vec3 world{(v.position.x - 50) / 10, (v.position.y - 50) / 10, 0};
            // Colours are compared exactly, so results come back as red, green, blue whatever the
            // draw order; a colour altered on the way would leave its slot at the start value.
            if (v.color == kRed) out[0] = world;
            if (v.color == kGreen) out[1] = world;
            if (v.color == kBlue) out[2] = world;
        }
        return out;
    }
};

// The pose is applied to a fresh rig, and the three points are where the vertices must then be in
// world space.
struct PoseCase {
    const char* name;
    std::function<void(Transform& a, Transform& b)> pose;
    Vec3 red, green, blue;
};

// Blue is the average of where each bone alone would put it. With B raised by 2, A leaves it at
// (1, 1, 0) and B carries it to (1, 3, 0), giving (1, 2, 0). With B turned, its offset (-1, 1, 0)
// from B becomes (-1, -1, 0), so B puts it at (1, -1, 0) and the average is (1, 0, 0).
const PoseCase kPoses[] = {
    {"bind pose", [](Transform&, Transform&) {}, {0, 0, 0}, {2, 0, 0}, {1, 1, 0}},
    {"A raised: both follow", [](Transform& a, Transform&) { a.SetLocalPosition({0, 3, 0}); },
     {0, 3, 0}, {2, 3, 0}, {1, 4, 0}},
    {"B raised: the shared vertex goes half way", [](Transform&, Transform& b) { b.SetLocalPosition({2, 2, 0}); },
     {0, 0, 0}, {2, 2, 0}, {1, 2, 0}},
    {"B turned a quarter about z", [](Transform&, Transform& b) { b.SetLocalRotation(Quat::AngleAxis(90, {0, 0, 1})); },
     {0, 0, 0}, {2, 0, 0}, {1, 0, 0}},
    {"A turned a quarter about z: B swings with it",
     [](Transform& a, Transform&) { a.SetLocalRotation(Quat::AngleAxis(90, {0, 0, 1})); },
     {0, 0, 0}, {0, 2, 0}, {-1, 1, 0}},
    {"B destroyed: its vertex falls back to the renderer, the shared one follows A",
     [](Transform& a, Transform& b) {
         // A moves as well, to show that blue's remaining weight of 0.5 counts as a whole: it
         // follows A fully to (2, 1, 0) rather than half way.
         a.SetLocalPosition({1, 0, 0});
         rt::Destroy(b.gameObject());
     },
     {1, 0, 0}, {2, -3, 0}, {2, 1, 0}},
};

TEST_F(SkinnedMeshRendererTest, VerticesAndBoundsFollowTheBones) {
    for (const PoseCase& c : kPoses) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig();
        c.pose(*rig.a, *rig.b);
        const std::vector<Vec3> drawn = Drawn();
        EXPECT_TRUE(Near(drawn[0], c.red));
        EXPECT_TRUE(Near(drawn[1], c.green));
        EXPECT_TRUE(Near(drawn[2], c.blue));
        const Vec3 expected[] = {c.red, c.green, c.blue};
        // The bounds must fit the posed vertices, not the mesh at rest. With A raised, the points
        // span x 0 to 2 and y 3 to 4, so the centre is (1, 3.5, 0) and the extents (1, 0.5, 0).
        const rt::Bounds box = rt::BoundsOf(expected);
        EXPECT_TRUE(Near(rig.renderer->bounds().center, box.center));
        EXPECT_TRUE(Near(rig.renderer->bounds().extents, box.extents));
        // Drawn looks objects up by name, and each round creates another "Clothes". Both
        // hierarchies go, and a frame passes, before the next rig is built.
        rt::Destroy(rig.root->gameObject());
        rt::Destroy(rig.renderer->gameObject());
        AdvanceFrames(1);
    }
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(SkinnedMeshRendererTest, WithoutAMeshNothingIsDrawnAndBoundsAreAPoint) {
    Rig rig = MakeRig();
    rig.renderer->mesh = nullptr;
    // With no vertices to enclose, the box shrinks to the renderer's own position.
    EXPECT_EQ(rig.renderer->bounds(), (rt::Bounds{{0, -3, 0}, {0, 0, 0}}));
    EXPECT_TRUE(DrawnTriangles("Clothes").empty());
}

TEST_F(SkinnedMeshRendererTest, RebindingMapsBonesByNameOntoTheBody) {
    Rig clothes = MakeRig();  // bones "A" and "B" of its own skeleton
    // The body: Body / A / (Leg / B, B), with Leg inactive. The first B in hierarchy order (depth
    // first) is the one under the inactive Leg, not the shallower one after it.
    Transform* body = rt::GameObject::Create("Body")->transform();
    Transform* bodyA = rt::GameObject::Create("A", body)->transform();
    Transform* leg = rt::GameObject::Create("Leg", bodyA)->transform();
    Transform* bodyB = rt::GameObject::Create("B", leg)->transform();
    rt::GameObject::Create("B", bodyA);
    leg->gameObject()->SetActive(false);
    body->SetPosition({-2, 1, 0});
    bodyB->SetLocalPosition({2, 0, 0});

    clothes.renderer->RebindBones(body);
    ASSERT_EQ(clothes.renderer->bones.size(), 2u);
    EXPECT_EQ(clothes.renderer->bones[0].Get(), bodyA);
    EXPECT_EQ(clothes.renderer->bones[1].Get(), bodyB);
    EXPECT_EQ(clothes.renderer->rootBone.Get(), clothes.root) << "left for the caller to retire";

    // With the body at (-2, 1, 0), B now stands at (0, 3, 0), although its parent Leg is inactive.
    // For blue, A gives (-1, 2, 0) and B gives (-1, 4, 0), so it must be drawn at (-1, 3, 0).
    bodyB->SetLocalPosition({2, 2, 0});
    clothes.a->SetLocalPosition({0, -4, 0});  // the old skeleton no longer moves anything
    const std::vector<Vec3> drawn = Drawn();
    EXPECT_TRUE(Near(drawn[0], {-2, 1, 0}));
    EXPECT_TRUE(Near(drawn[1], {0, 3, 0}));
    EXPECT_TRUE(Near(drawn[2], {-1, 3, 0}));
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(SkinnedMeshRendererTest, RebindingReportsMissingBonesAndKeepsSlotsInPlace) {
    Rig clothes = MakeRig();
    Transform* tail = rt::GameObject::Create("Tail", clothes.root)->transform();
    // Vertex weights refer to bones by position in this list, so rebinding may blank a slot but
    // not close the gap; otherwise later bones would take over the wrong weights.
    clothes.renderer->bones = {{}, clothes.a, tail, clothes.b};  // an empty slot first
    Transform* body = rt::GameObject::Create("Body")->transform();
    Transform* bodyA = rt::GameObject::Create("A", body)->transform();
    Transform* bodyB = rt::GameObject::Create("B", bodyA)->transform();

    clothes.renderer->RebindBones(body);
    ASSERT_EQ(clothes.renderer->bones.size(), 4u);
    EXPECT_FALSE(clothes.renderer->bones[0]);
    EXPECT_EQ(clothes.renderer->bones[1].Get(), bodyA);
    EXPECT_FALSE(clothes.renderer->bones[2]);
    EXPECT_EQ(clothes.renderer->bones[3].Get(), bodyB);
    // Only Tail is reported: a slot that was already empty has no name to look for and stays
    // silent.
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("'Tail'"), std::string::npos) << problems()[0];
    EXPECT_NE(problems()[0].find("Body"), std::string::npos) << problems()[0];

    // A null body must leave the whole list as it was, adding one report of its own.
    const std::vector<rt::Handle<Transform>> before = clothes.renderer->bones;
    clothes.renderer->RebindBones(nullptr);
    EXPECT_EQ(clothes.renderer->bones, before);
    EXPECT_EQ(problems().size(), 2u);
}

TEST_F(SkinnedMeshRendererTest, AWeightOnABoneBeyondTheListIsSkippedAndReportedOnce) {
    Rig rig = MakeRig();
    rig.renderer->bones = {rig.a};  // B's weights now name a bone the renderer does not have
    rig.a->SetLocalPosition({0, 1, 0});
    std::vector<Vec3> drawn = Drawn();
    EXPECT_TRUE(Near(drawn[0], {0, 1, 0}));
    EXPECT_TRUE(Near(drawn[1], {2, -3, 0}));  // no bone left: the renderer's transform
    EXPECT_TRUE(Near(drawn[2], {1, 2, 0}));   // A alone
    // A second frame meets the same bad index again, and the count must still be one.
    drawn = Drawn();
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("beyond its 1 bones"), std::string::npos) << problems()[0];
}

}  // namespace
