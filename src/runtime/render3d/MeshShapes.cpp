#include "runtime/render3d/MeshShapes.h"

#include <algorithm>

namespace rt {
namespace {

// A grid of quads from `origin` (its lower left seen from the front) along `right` and `up`;
// the front normal is Cross(up, right), so the triangles wind clockwise seen from the front.
void AddFace(Mesh& mesh, Vec3 origin, Vec3 right, Vec3 up, int segments) {
    const int n = std::max(1, segments);
    const Vec3 normal = Normalized(Cross(up, right));
    const auto base = static_cast<uint32_t>(mesh.positions.size());
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(n);
            const float v = static_cast<float>(j) / static_cast<float>(n);
            mesh.positions.push_back(origin + right * u + up * v);
            mesh.normals.push_back(normal);
            mesh.uvs.push_back({u, 1.0f - v});
        }
    const auto row = static_cast<uint32_t>(n + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(n); ++j)
        for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
            const uint32_t p0 = base + j * row + i, p1 = p0 + 1, p2 = p0 + row + 1, p3 = p0 + row;
            // p0 lower left, p1 lower right, p2 upper right, p3 upper left.
            mesh.indices.insert(mesh.indices.end(), {p0, p3, p2, p0, p2, p1});
        }
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, const char* name) {
    mesh->name = name;
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> MakeBox(Vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 h = size * 0.5f;
    const Vec3 x{size.x, 0, 0}, y{0, size.y, 0}, z{0, 0, size.z};
    AddFace(*mesh, {-h.x, -h.y, -h.z}, x, y, 1);   // front (-z)
    AddFace(*mesh, {h.x, -h.y, h.z}, -x, y, 1);    // back (+z)
    AddFace(*mesh, {h.x, -h.y, -h.z}, z, y, 1);    // right (+x)
    AddFace(*mesh, {-h.x, -h.y, h.z}, -z, y, 1);   // left (-x)
    AddFace(*mesh, {-h.x, h.y, -h.z}, x, z, 1);    // top (+y)
    AddFace(*mesh, {-h.x, -h.y, h.z}, x, -z, 1);   // bottom (-y)
    return Finish(std::move(mesh), "Box");
}

std::shared_ptr<Mesh> MakeQuad(Vec2 size) {
    auto mesh = std::make_shared<Mesh>();
    AddFace(*mesh, {-size.x * 0.5f, -size.y * 0.5f, 0}, {size.x, 0, 0}, {0, size.y, 0}, 1);
    return Finish(std::move(mesh), "Quad");
}

std::shared_ptr<Mesh> MakePlane(Vec2 size, int segments) {
    auto mesh = std::make_shared<Mesh>();
    AddFace(*mesh, {-size.x * 0.5f, 0, -size.y * 0.5f}, {size.x, 0, 0}, {0, 0, size.y}, segments);
    return Finish(std::move(mesh), "Plane");
}

std::shared_ptr<Mesh> MakeRoom(Vec3 size, int segments) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 h = size * 0.5f;
    const Vec3 x{size.x, 0, 0}, y{0, size.y, 0}, z{0, 0, size.z};
    AddFace(*mesh, {-h.x, 0, -h.z}, x, z, segments);   // floor, facing up
    AddFace(*mesh, {-h.x, 0, h.z}, x, y, segments);    // back wall, facing -z
    AddFace(*mesh, {-h.x, 0, -h.z}, z, y, segments);   // left wall, facing +x
    AddFace(*mesh, {h.x, 0, h.z}, -z, y, segments);    // right wall, facing -x
    return Finish(std::move(mesh), "Room");
}

}  // namespace rt
