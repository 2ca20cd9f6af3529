/*
 * Checks what a mesh renderer reports as its bounds and what it puts into the draw list: where
 * triangles land, their order, which are culled or clipped, their colour and texture, and what
 * remains of a broken mesh. A test builds an object with a mesh filter and a renderer, adds a
 * camera, and reads back the drawn vertices by object name, three to a triangle, in screen pixels.
 * Cases in a loop share one scene. Each therefore destroys its objects and runs a frame before the
 * next, which often reuses the same names.
 */
#include "runtime/render3d/MeshRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Render3dFixture.h"
#include "runtime/render3d/MeshFilter.h"
#include "runtime/render3d/MeshShapes.h"

namespace {

using render3dtest::Near;
using rt::Color;
using rt::Quat;
using rt::Vec2;
using rt::Vec3;

class MeshRendererTest : public render3dtest::Render3dFixture {
protected:
    // Builds an object with a mesh filter and a renderer and returns the renderer. The mesh may be
    // null, which gives a filter with nothing to draw. The name is what tests later use to find
    // the drawn triangles, so it must be unique among the live objects.
    rt::MeshRenderer* MakeMesh(const std::string& name, rt::MeshRef mesh, rt::Transform* parent = nullptr) {
        rt::GameObject* go = rt::GameObject::Create(name, parent);
        go->AddComponent<rt::MeshFilter>()->mesh = std::move(mesh);
        return go->AddComponent<rt::MeshRenderer>();
    }
};

// ---- bounds ----------------------------------------------------------------------------------

struct BoundsCase {
    const char* name;
    Vec3 meshOffset;  // moves the mesh's vertices, so its local centre is off the origin
    // Runs after the bounds have been read once, so it changes transforms whose matrices may
    // already be cached.
    std::function<void(rt::Transform& parent, rt::Transform& child)> place;
    Vec3 center, extents;
};

// The mesh is a 2 x 4 x 6 box, so the untouched extents are (1, 2, 3). Three different sides make
// swapped axes visible: a quarter turn about y exchanges x and z and gives (3, 2, 1).
const BoundsCase kBounds[] = {
    {"untouched", {}, [](rt::Transform&, rt::Transform&) {}, {0, 0, 0}, {1, 2, 3}},
    {"moved", {}, [](rt::Transform&, rt::Transform& c) { c.SetLocalPosition({10, -2, 3}); }, {10, -2, 3}, {1, 2, 3}},
    {"quarter turn about y", {},
     [](rt::Transform&, rt::Transform& c) { c.SetLocalRotation(Quat::AngleAxis(90, {0, 1, 0})); },
     {0, 0, 0}, {3, 2, 1}},
    {"stretched along x, then a quarter turn about z", {},
     [](rt::Transform&, rt::Transform& c) {
         // The scale acts before the rotation, whichever is set first. The extents go from (1, 2,
         // 3) to (3, 2, 3) and then, with x and y exchanged by the turn, to (2, 3, 3).
         c.SetLocalScale({3, 1, 1});
         c.SetLocalRotation(Quat::AngleAxis(90, {0, 0, 1}));
     },
     {0, 0, 0}, {2, 3, 3}},
    {"mirrored and doubled, off-centre mesh", {1, 0, 0},
     [](rt::Transform&, rt::Transform& c) { c.SetLocalScale({-2, 1, 1}); }, {-2, 0, 0}, {2, 2, 3}},
    {"under a moved parent turned 45 degrees", {},
     [](rt::Transform& p, rt::Transform& c) {
         // Turned by 45 degrees, the box reaches (1 + 3) * 0.7071 = 2.828 along both x and z. The
         // child's offset (1, 0, 0) turns with the parent to (0.707, 0, -0.707), and the parent's
         // height of 5 is added.
         p.SetLocalPosition({0, 5, 0});
         p.SetLocalRotation(Quat::AngleAxis(45, {0, 1, 0}));
         c.SetLocalPosition({1, 0, 0});
     },
     {0.707107f, 5, -0.707107f}, {2.828427f, 2, 2.828427f}},
};

TEST_F(MeshRendererTest, BoundsAreTheWorldBoxOfTheTransformedMesh) {
    for (const BoundsCase& c : kBounds) {
        SCOPED_TRACE(c.name);
        auto mesh = rt::MakeBox({2, 4, 6});
        // With an offset of 1 the box runs from 0 to 2 in x. A scale of -2 maps that to -4 to 0,
        // so the centre is -2 and the extent stays a positive 2.
        for (Vec3& p : mesh->positions) p = p + c.meshOffset;
        // The positions were edited directly, so the mesh's stored local bounds are stale until
        // they are recomputed.
        mesh->RecalculateBounds();
        rt::GameObject* parent = rt::GameObject::Create("Parent");
        rt::MeshRenderer* r = MakeMesh("Box", mesh, parent->transform());
        (void)r->bounds();  // a cached world matrix must not survive the moves below
        c.place(*parent->transform(), *r->transform());
        const rt::Bounds b = r->bounds();
        EXPECT_TRUE(Near(b.center, c.center));
        EXPECT_TRUE(Near(b.extents, c.extents));
        rt::Destroy(parent);
        AdvanceFrames(1);
    }
}

// Covers both ways to have no mesh: an object without a filter, and a filter whose mesh is null.
// Either gives a box of no size at the object's position, draws nothing and reports nothing.
TEST_F(MeshRendererTest, BoundsWithoutAMeshAreAPointAtTheObject) {
    rt::MeshRenderer* bare = rt::GameObject::Create("Bare")->AddComponent<rt::MeshRenderer>();
    bare->transform()->SetPosition({1, 2, 3});
    EXPECT_EQ(bare->bounds(), (rt::Bounds{{1, 2, 3}, {0, 0, 0}}));
    rt::MeshRenderer* empty = MakeMesh("Empty", nullptr);
    empty->transform()->SetPosition({-4, 0, 0});
    EXPECT_EQ(empty->bounds(), (rt::Bounds{{-4, 0, 0}, {0, 0, 0}}));
    // Without a camera nothing would be drawn anyway, and the empty triangle lists would prove
    // nothing.
    MakeCamera(false, 60);
    EXPECT_TRUE(DrawnTriangles("Bare").empty());
    EXPECT_TRUE(LastTriangles("Empty").empty());
    EXPECT_TRUE(problems().empty());
}

// ---- projection --------------------------------------------------------------------------------

TEST_F(MeshRendererTest, VerticesLandWhereTheCameraProjectsThem) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        rt::Camera* camera = MakeCamera(orthographic, orthographic ? 3 : 60, {0.5f, 0.2f, -6});
        camera->transform()->SetRotation(Quat::AngleAxis(10, {1, 0, 0}));
        auto quad = rt::MakeQuad({2, 2});
        quad->colors.assign(quad->positions.size(), Color{1, 0.5f, 1, 1});
        rt::MeshRenderer* r = MakeMesh("Quad", quad);
        // The renderer's colour multiplies the vertex colours channel by channel: (0.5, 1, 1, 0.8)
        // times (1, 0.5, 1, 1) gives the (0.5, 0.5, 1, 0.8) expected below.
        r->color = {0.5f, 1, 1, 0.8f};
        r->transform()->SetPosition({0.5f, 0.25f, 0});
        r->transform()->SetRotation(Quat::AngleAxis(30, {0, 1, 0}));
        r->transform()->SetLocalScale({1.5f, 1, 1});

        const std::vector<rt::Vertex> drawn = DrawnTriangles("Quad");
        ASSERT_EQ(drawn.size(), 6u);
        // The order of the drawn vertices is not assumed. Each one's uv tells which corner of the
        // quad it is, and that corner is then projected separately through the camera for
        // comparison.
        for (const rt::Vertex& v : drawn) {
            // The quad's uv (0, 1) is its local corner (-1, -1), (1, 0) is (1, 1), and so on.
            const Vec3 local{v.uv.x * 2 - 1, 1 - v.uv.y * 2, 0};
            const Vec3 expected = camera->WorldToScreenPoint(r->transform()->TransformPoint(local));
            EXPECT_TRUE(Near(v.position, Vec2{expected.x, expected.y}));
            EXPECT_EQ(v.color, (Color{0.5f, 0.5f, 1, 0.8f}));
        }
        rt::Destroy(camera->gameObject());
        rt::Destroy(r->gameObject());
        AdvanceFrames(1);
    }
}

// Two quads in one mesh: a red one at z = 0 listed first, a blue one at z = 4.
std::shared_ptr<rt::Mesh> TwoQuads() {
    auto mesh = std::make_shared<rt::Mesh>();
    for (int q = 0; q < 2; ++q) {
        // The number of vertices so far, 0 and then 4, shifts the second quad's indices to 4, 5, 6
        // and 4, 6, 7.
        const auto base = static_cast<uint32_t>(mesh->positions.size());
        const float z = q * 4.0f;
        for (Vec3 p : {Vec3{-1, -1, z}, Vec3{-1, 1, z}, Vec3{1, 1, z}, Vec3{1, -1, z}}) {
            mesh->positions.push_back(p);
            mesh->colors.push_back(q == 0 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
        }
        mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->RecalculateBounds();
    return mesh;
}

TEST_F(MeshRendererTest, TrianglesAreDrawnFarthestFirst) {
    struct Case {
        const char* name;
        Vec3 cameraPosition;
        float yaw;
        // The mesh lists red first. From z = -10 red is 10 away and blue 14, so blue must be drawn
        // first, against the list's order. From z = 14 the distances are exchanged and red comes
        // first.
        const char* expected;  // the colour of each triangle in draw order
    };
    const Case cases[] = {
        {"camera before the red quad", {0, 0, -10}, 0, "bbrr"},
        {"camera behind the blue quad", {0, 0, 14}, 180, "rrbb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Camera* camera = MakeCamera(false, 60, c.cameraPosition);
        camera->transform()->SetRotation(Quat::AngleAxis(c.yaw, {0, 1, 0}));
        rt::MeshRenderer* r = MakeMesh("Quads", TwoQuads());
        // The two cameras look at the quads from opposite sides, so with culling on one of them
        // would see only back faces and get no triangles.
        r->cullBackFaces = false;
        const std::vector<rt::Vertex> drawn = DrawnTriangles("Quads");
        std::string order;
        // Takes one letter from the first vertex of each triangle; the three vertices of a
        // triangle share their quad's colour.
        for (size_t i = 0; i < drawn.size(); i += 3) order += drawn[i].color.r > 0 ? 'r' : 'b';
        EXPECT_EQ(order, c.expected);
        rt::Destroy(camera->gameObject());
        rt::Destroy(r->gameObject());
        AdvanceFrames(1);
    }
}

TEST_F(MeshRendererTest, BackFacesAreCulledAlsoUnderAMirroringScale) {
    struct Case {
        const char* name;
        bool cull;
        Vec3 scale;
        size_t triangles;
    };
    // A box has 12 triangles, two of which face this camera. Mirroring one axis reverses the
    // winding on screen, so culling by winding alone would keep the wrong faces; mirroring two
    // axes restores it.
    const Case cases[] = {
        {"culled", true, {1, 1, 1}, 2},  // only the face towards the camera
        {"not culled", false, {1, 1, 1}, 12},
        {"culled, mirrored in x", true, {-1, 1, 1}, 2},
        {"culled, mirrored in x and y", true, {-1, -1, 1}, 2},
    };
    rt::Camera* camera = MakeCamera(false, 60, {0, 0, -10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::MeshRenderer* r = MakeMesh("Box", rt::MakeBox({2, 2, 2}));
        r->cullBackFaces = c.cull;
        r->transform()->SetLocalScale(c.scale);
        const std::vector<rt::Vertex> drawn = DrawnTriangles("Box");
        EXPECT_EQ(drawn.size(), c.triangles * 3);
        if (c.cull) {
            // The kept face is the near one (z = -1), which looks wider than the far one.
            const Vec3 nearCorner = camera->WorldToScreenPoint({1, 1, -1});
            // The near face is 9 units from the camera and the far one 11. Their corners lie about
            // 9.6 and 7.9 pixels from the middle, so the distance tells which face was kept.
            for (const rt::Vertex& v : drawn)
                EXPECT_NEAR(std::fabs(v.position.x - 50), nearCorner.x - 50, 1e-2f);
        }
        rt::Destroy(r->gameObject());
        AdvanceFrames(1);
    }
}

TEST_F(MeshRendererTest, AFloorRunningBehindTheCameraIsClippedAtTheNearPlane) {
    rt::Camera* camera = MakeCamera(false, 60, {0, 0, 0});
    // The camera stands at the origin looking along +z, and the floor reaches from z = -10 to 10.
    // Its edges therefore cross the near plane at z = 0.3.
    camera->nearClipPlane = 0.3f;
    rt::MeshRenderer* floor = MakeMesh("Floor", rt::MakePlane({20, 20}));
    floor->transform()->SetPosition({0, -1, 0});
    const std::vector<rt::Vertex> drawn = DrawnTriangles("Floor");
    ASSERT_FALSE(drawn.empty());
    for (const rt::Vertex& v : drawn) {
        // Seen from above, all of the floor is below the horizon; a corner behind the camera
        // projected without clipping would flip above it.
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        EXPECT_LE(v.position.y, 50.0f + 1e-3f);
        // Vertices made by clipping get their uv by interpolation along an edge, so it must stay
        // between the ends' values of 0 and 1.
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
    }
    // The far corner stays where it projects, and the left edge is cut where it meets the near
    // plane, its uv taken at the same place along the edge.
    auto shown = [&](Vec3 world, Vec2 uv) {
        // Clipping adds vertices, so their number and order are left open. It is enough that one
        // drawn vertex matches in both screen position and uv.
        const Vec3 p = camera->WorldToScreenPoint(world);
        for (const rt::Vertex& v : drawn)
            if (Near(v.position, Vec2{p.x, p.y}, 0.05f) && Near(v.uv, uv, 1e-4f)) return true;
        return false;
    };
    EXPECT_TRUE(shown({-10, -1, 10}, {0, 0}));
    // Along the left edge v falls from 1 at z = -10 to 0 at z = 10. The cut at z = 0.3 is 10.3 of
    // the 20 units along, so v is 1 - 0.515 = 0.485.
    EXPECT_TRUE(shown({-10, -1, 0.3f}, {0, 1 - 10.3f / 20}));

    floor->transform()->SetPosition({0, -1, -15});  // wholly behind the camera
    EXPECT_TRUE(DrawnTriangles("Floor").empty());
}

// ---- look --------------------------------------------------------------------------------------

TEST_F(MeshRendererTest, LightingScalesTheColourByTheFacesTurnToTheLight) {
    struct Case {
        const char* name;
        Quat rotation;     // of the quad, whose face looks along -z
        Vec3 parentScale;  // stretches the turned quad in the world
        Vec3 direction;    // of the light
        // Brightness is the ambient part plus the rest times the cosine between the face and the
        // light. With an ambient of 0.2, a light at 60 degrees gives 0.2 + 0.8 * 0.5 = 0.6. A
        // light from the side or from behind adds nothing, which leaves 0.2.
        float brightness;
    };
    const Quat none{};
    const Case cases[] = {
        {"lit head on", none, {1, 1, 1}, {0, 0, 1}, 1.0f},
        {"lit from behind", none, {1, 1, 1}, {0, 0, -1}, 0.2f},
        {"lit from the side", none, {1, 1, 1}, {1, 0, 0}, 0.2f},
        {"lit at 60 degrees", none, {1, 1, 1}, {0.866025f, 0, 0.5f}, 0.6f},
        {"turned 60 degrees, lit along z", Quat::AngleAxis(60, {0, 1, 0}), {1, 1, 1}, {0, 0, 1}, 0.6f},
        // Tilted 45 degrees up, then stretched twice in y: the slope steepens, so the normal
        // turns to (0, 1, -2) / sqrt 5 and not to where the stretch would push a direction.
        {"tilted, then stretched", Quat::AngleAxis(45, {1, 0, 0}), {1, 2, 1}, {0, 0, 1}, 0.2f + 0.8f * 0.894427f},
    };
    MakeCamera(false, 60, {0, 0, -10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::GameObject* parent = rt::GameObject::Create("Parent");
        // The stretch sits on the parent so that it acts after the quad's own rotation. On the
        // quad itself it would act before the turn and leave the slope at 45 degrees.
        parent->transform()->SetLocalScale(c.parentScale);
        rt::MeshRenderer* r = MakeMesh("Quad", rt::MakeQuad({2, 2}), parent->transform());
        // Three different channel values show that each is scaled by the brightness on its own.
        r->color = {1, 0.5f, 0.25f, 0.9f};
        r->light.enabled = true;
        r->light.direction = c.direction * 3.0f;  // its length does not matter
        r->light.ambient = 0.2f;
        r->transform()->SetLocalRotation(c.rotation);
        const std::vector<rt::Vertex> drawn = DrawnTriangles("Quad");
        ASSERT_EQ(drawn.size(), 6u);
        for (const rt::Vertex& v : drawn) {
            EXPECT_NEAR(v.color.r, c.brightness, 1e-4f);
            EXPECT_NEAR(v.color.g, 0.5f * c.brightness, 1e-4f);
            EXPECT_NEAR(v.color.b, 0.25f * c.brightness, 1e-4f);
            // Light changes only red, green and blue; the alpha stays as the renderer sets it.
            EXPECT_NEAR(v.color.a, 0.9f, 1e-6f);
        }
        rt::Destroy(parent);
        AdvanceFrames(1);
    }
}

TEST_F(MeshRendererTest, TextureIsTheRenderersOrWhiteOrThePlaceholder) {
    rt::TextureStore& textures = engine().graphics().textures();
    const rt::TextureId wood = textures.Create("wood", 1, 1, {200, 150, 100, 255});
    struct Case {
        const char* name;
        rt::TextureId texture;
        rt::TextureId expected;
    };
    // An empty texture id means plain white, which leaves the colour to the renderer and the
    // vertices. An id the store does not know gets the placeholder, so the object still appears.
    const Case cases[] = {
        {"its own", wood, wood},
        {"none", {}, textures.White()},
        {"unknown", rt::TextureId{999'999}, textures.Placeholder()},
    };
    MakeCamera(false, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::MeshRenderer* r = MakeMesh("Crate", rt::MakeBox({1, 1, 1}));
        r->texture = c.texture;
        // The command exists only once a frame has been drawn with the new renderer.
        AdvanceFrames(1);
        const rt::DrawCommand* command = LastCommand("Crate");
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->texture, c.expected);
        rt::Destroy(r->gameObject());
        AdvanceFrames(1);
    }
}

// ---- broken meshes -------------------------------------------------------------------------------

TEST_F(MeshRendererTest, BrokenMeshesDrawWhatIsSoundAndAreReportedOnce) {
    struct Case {
        const char* name;
        // Damages a quad that is whole apart from this one change, so the report can be traced to
        // it.
        std::function<void(rt::Mesh&)> breakIt;
        // How many triangles must still be drawn in spite of the damage.
        size_t triangles;
        const char* reason;
    };
    // The quad has six indices. Index 4 belongs to the second triangle, so a bad value there costs
    // that one and leaves one. A seventh index forms no triangle, so the two whole ones stay. A
    // list that is too short for the four vertices costs no triangles at all.
    const Case cases[] = {
        {"an index out of range", [](rt::Mesh& m) { m.indices[4] = 99; }, 1, "out of range"},
        {"a dangling index", [](rt::Mesh& m) { m.indices.push_back(0); }, 2, "multiple of 3"},
        {"too few uvs", [](rt::Mesh& m) { m.uvs.pop_back(); }, 2, "uvs"},
        {"too few colours", [](rt::Mesh& m) { m.colors.resize(1); }, 2, "colours"},
        {"too few normals, lit", [](rt::Mesh& m) { m.normals.resize(2); }, 2, "normals"},
    };
    MakeCamera(false, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = rt::MakeQuad({2, 2});
        // Gives the four vertices a full list of colours, so that one case has something to
        // shorten and the others have nothing wrong with theirs.
        mesh->colors.assign(4, Color::White());
        c.breakIt(*mesh);
        const size_t before = problems().size();
        rt::MeshRenderer* r = MakeMesh("Broken", mesh);
        // Normals matter for lighting, so the case with too few of them needs the light on. It is
        // on for all cases, and the others keep their full list.
        r->light.enabled = true;
        EXPECT_EQ(DrawnTriangles("Broken").size(), c.triangles * 3);
        // The second drawing must give the same triangles and add no second report, which the
        // count below confirms.
        EXPECT_EQ(DrawnTriangles("Broken").size(), c.triangles * 3);
        ASSERT_EQ(problems().size(), before + 1) << "one report for several frames";
        // The report has to name the object as well as the fault, so that the broken mesh can be
        // found in a scene.
        EXPECT_NE(problems().back().find("Broken"), std::string::npos) << problems().back();
        EXPECT_NE(problems().back().find(c.reason), std::string::npos) << problems().back();
        rt::Destroy(r->gameObject());
        AdvanceFrames(1);
    }
}

}  // namespace
