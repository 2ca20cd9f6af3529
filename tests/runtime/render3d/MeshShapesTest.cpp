/*
 * Builds each mesh shape from a table and checks it triangle by triangle against geometry worked
 * out from its own vertices. One loop serves closed, flat and inward-facing shapes, because each
 * row supplies a reference point and says which side of it the faces must turn to. Extents in the
 * table are half sizes, so a 2 x 4 x 6 box expects (1, 2, 3).
 */
#include "runtime/render3d/MeshShapes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Render3dFixture.h"

namespace {

using render3dtest::Near;
using rt::Vec3;

struct ShapeCase {
    const char* name;
    std::function<std::shared_ptr<rt::Mesh>()> make;
    size_t triangles;
    rt::Bounds bounds;
    Vec3 inside;        // a point the faces are turned relative to
    bool facesInward;   // a room is seen from inside, a box from outside
};

const ShapeCase kShapes[] = {
    {"box", [] { return rt::MakeBox({2, 4, 6}); }, 12, {{0, 0, 0}, {1, 2, 3}}, {0, 0, 0}, false},
    {"quad", [] { return rt::MakeQuad({2, 1}); }, 2, {{0, 0, 0}, {1, 0.5f, 0}}, {0, 0, 1}, false},
    {"plane", [] { return rt::MakePlane({4, 2}, 3); }, 18, {{0, 0, 0}, {2, 0, 1}}, {0, -1, 0}, false},
    {"room", [] { return rt::MakeRoom({4, 3, 6}, 2); }, 32, {{0, 1.5f, 0}, {2, 1.5f, 3}}, {0, 1.5f, 0}, true},
};

TEST(MeshShapesTest, FacesWindClockwiseFromTheSideTheirNormalsFace) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        const auto mesh = c.make();
        EXPECT_EQ(mesh->Problem(), "");
        EXPECT_EQ(mesh->triangleCount(), c.triangles);
        EXPECT_TRUE(Near(mesh->bounds.center, c.bounds.center));
        EXPECT_TRUE(Near(mesh->bounds.extents, c.bounds.extents));
        // The loop below indexes normals with position indices, so a size mismatch has to stop the
        // test here.
        ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
        ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
        for (size_t t = 0; t < mesh->indices.size(); t += 3) {
            const uint32_t a = mesh->indices[t], b = mesh->indices[t + 1], c2 = mesh->indices[t + 2];
            const Vec3 pa = mesh->positions[a], pb = mesh->positions[b], pc = mesh->positions[c2];
            const Vec3 cross = rt::Cross(pb - pa, pc - pa);
            const Vec3 winding = cross / rt::Length(cross);
            for (uint32_t i : {a, b, c2}) EXPECT_TRUE(Near(mesh->normals[i], winding)) << "triangle " << t / 3;
            const Vec3 centroid = (pa + pb + pc) / 3.0f;
            // Positive when the face turns away from the reference point. For the quad, the point
            // (0, 0, 1) lies behind it: centroid minus point has z = -1, so only a normal of (0,
            // 0, -1) gives +1.
            const float outward = rt::Dot(winding, centroid - c.inside);
            EXPECT_TRUE(c.facesInward ? outward < 0 : outward > 0) << "triangle " << t / 3;
        }
        for (rt::Vec2 uv : mesh->uvs) {
            EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1);
        }
    }
}

}  // namespace
