/*
 * Turns a mesh into sorted 2D triangles: world vertices are moved into camera space, coloured, lit
 * and projected to pixels, then triangles are clipped at the near plane, culled, ordered far to
 * near and handed to the DrawContext. The projector's vectors are working storage that Draw clears
 * before filling. verts_ and pixels_ run in parallel, mesh vertices first and clip cuts after
 * them, so mesh indices work unchanged. Draw returns false when some mesh data did not fit, yet
 * still draws the rest.
 */
#include "runtime/render3d/MeshProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/render/Camera.h"
#include "runtime/render/DrawContext.h"
#include "runtime/render3d/Mesh.h"

namespace rt {
// The transposed inverse of the upper 3x3 keeps normals at right angles to surfaces under uneven
// scale: a scale of 2 along x halves a normal's x. Lengths change, so Draw normalizes the results.
Mat4 NormalMatrix(const Mat4& world) {
    const Mat4 inv = world.AffineInverse();
    Mat4 out;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out.m[c][r] = inv.m[r][c];
    return out;
}

bool IsMirrored(const Mat4& world) {
    const auto& m = world.m;
    // Scale (-1, 1, 1) gives -1, while flipping two axes gives +1, a plain rotation that keeps the
    // winding.
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[2][1] * m[1][2]) -
                      m[1][0] * (m[0][1] * m[2][2] - m[2][1] * m[0][2]) +
                      m[2][0] * (m[0][1] * m[1][2] - m[1][1] * m[0][2]);
    return det < 0;
}

uint32_t MeshProjector::AddClipped(const CameraVertex& v) {
    verts_.push_back(v);
    // Points at or behind the eye skip the division. In perspective, x = 2 at z = 4 with kx_ = 100
    // and cx_ = 200 gives 200 + 2 * 0.25 * 100 = 250.
    const float inv = orthographic_ || v.view.z <= 0 ? 1.0f : 1.0f / v.view.z;
    pixels_.push_back({cx_ + v.view.x * inv * kx_, cy_ + v.view.y * inv * ky_});
    return static_cast<uint32_t>(verts_.size() - 1);
}

void MeshProjector::AddTriangle(uint32_t a, uint32_t b, uint32_t c, bool cull, bool mirrored) {
    if (cull) {
        const Vec2 pa = pixels_[a], pb = pixels_[b], pc = pixels_[c];
        // Corners (0, 0), (0, 1), (1, 0) give -1, a front face. Mirroring reverses the winding, so
        // the test flips; zero area is dropped either way.
        const float area2 = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
        // With y up, a clockwise (front) triangle has a negative signed area.
        if (mirrored ? area2 <= 0 : area2 >= 0) return;
    }
    const float depth = verts_[a].view.z + verts_[b].view.z + verts_[c].view.z;
    tris_.push_back({depth, static_cast<uint32_t>(tris_.size()), a, b, c});
}

void MeshProjector::ClipAndAdd(const uint32_t (&idx)[3], float nearZ, bool cull, bool mirrored) {
    // One plane of Sutherland-Hodgman: a triangle cut by the near plane keeps 3 or 4 corners.
    uint32_t poly[4];
    int count = 0;
    for (int k = 0; k < 3; ++k) {
        // Copied, not referenced: AddClipped grows verts_ and may move its storage.
        const CameraVertex cur = verts_[idx[k]], next = verts_[idx[(k + 1) % 3]];
        const bool curIn = cur.view.z >= nearZ, nextIn = next.view.z >= nearZ;
        if (curIn) poly[count++] = idx[k];
        if (curIn == nextIn) continue;
        // The ends lie on different sides of the plane, so the divisor is not zero. With nearZ 1,
        // an edge from z 0 to z 4 is cut at t = 0.25.
        const float t = (nearZ - cur.view.z) / (next.view.z - cur.view.z);
        CameraVertex cut{cur.view + (next.view - cur.view) * t, Lerp(cur.color, next.color, t),
                         cur.uv + (next.uv - cur.uv) * t};
        cut.view.z = nearZ;
        poly[count++] = AddClipped(cut);
    }
    if (count >= 3) AddTriangle(poly[0], poly[1], poly[2], cull, mirrored);
    // Two corners in front leave a quad, split as a fan from its first corner so that both halves
    // keep the winding.
    if (count == 4) AddTriangle(poly[0], poly[2], poly[3], cull, mirrored);
}

bool MeshProjector::Draw(DrawContext& context, const Component* source, const Mesh& mesh, std::span<const Vec3> world,
                         std::span<const Vec3> worldNormals, const MeshDrawSettings& settings) {
    const Camera* camera = context.camera();
    if (!camera || world.empty()) return true;
    const Mat4 view = camera->worldToCameraMatrix();
    const Rect px = camera->pixelRect();
    const float aspect = camera->aspect();
    orthographic_ = camera->orthographic;
    cx_ = px.x + px.width * 0.5f;
    cy_ = px.y + px.height * 0.5f;
    if (orthographic_) {
        kx_ = px.width * 0.5f / (camera->orthographicSize * aspect);
        ky_ = px.height * 0.5f / camera->orthographicSize;
    } else {
        // Degrees times pi / 360 is half the angle in radians. 90 degrees gives halfTan 1, so a
        // height of 600 pixels gives ky_ = 300.
        const float halfTan = std::tan(camera->fieldOfView * std::numbers::pi_v<float> / 360.0f);
        kx_ = px.width * 0.5f / (halfTan * aspect);
        ky_ = px.height * 0.5f / halfTan;
    }
    if (!std::isfinite(kx_) || !std::isfinite(ky_)) return true;  // a zero-sized view shows nothing
    // A perspective divide needs depth above zero; an orthographic near plane may be anywhere.
    const float nearZ = orthographic_ ? camera->nearClipPlane : std::max(camera->nearClipPlane, 1e-5f);
    const float farZ = camera->farClipPlane;

    const size_t n = world.size();
    const bool hasUv = mesh.uvs.size() == n, hasColor = mesh.colors.size() == n;
    const bool lit = settings.light.enabled && worldNormals.size() == n;
    const Vec3 toLight = -Normalized(settings.light.direction);
    const float ambient = settings.light.ambient;
    verts_.clear();
    pixels_.clear();
    for (size_t i = 0; i < n; ++i) {
        CameraVertex v{view.MultiplyPoint(world[i]), settings.color, hasUv ? mesh.uvs[i] : Vec2{}};
        if (hasColor) {
            const Color& c = mesh.colors[i];
            v.color = {v.color.r * c.r, v.color.g * c.g, v.color.b * c.b, v.color.a * c.a};
        }
        if (lit) {
            // Brightness runs from ambient to 1: ambient 0.2 with a dot product of 0.5 gives 0.6.
            const float f = ambient + (1.0f - ambient) * std::max(0.0f, Dot(Normalized(worldNormals[i]), toLight));
            v.color = {v.color.r * f, v.color.g * f, v.color.b * f, v.color.a};
        }
        AddClipped(v);  // projects it; the projection of a vertex behind the near plane is never used
    }

    tris_.clear();
    // Lists of the wrong length are drawn without them (zero uvs, the plain colour, unlit).
    bool whole = (mesh.uvs.empty() || hasUv) && (mesh.colors.empty() || hasColor) &&
                 (worldNormals.empty() || worldNormals.size() == n);
    const std::vector<uint32_t>& indices = mesh.indices;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t idx[3] = {indices[t], indices[t + 1], indices[t + 2]};
        if (idx[0] >= n || idx[1] >= n || idx[2] >= n) {
            whole = false;
            continue;
        }
        const float z0 = verts_[idx[0]].view.z, z1 = verts_[idx[1]].view.z, z2 = verts_[idx[2]].view.z;
        // Only a triangle wholly beyond the far plane is dropped; one that crosses it is drawn
        // uncut.
        if (z0 > farZ && z1 > farZ && z2 > farZ) continue;
        const int inFront = (z0 >= nearZ) + (z1 >= nearZ) + (z2 >= nearZ);
        if (inFront == 3) AddTriangle(idx[0], idx[1], idx[2], settings.cullBackFaces, settings.mirrored);
        else if (inFront > 0) ClipAndAdd(idx, nearZ, settings.cullBackFaces, settings.mirrored);
    }
    if (indices.size() % 3 != 0) whole = false;
    if (tris_.empty()) return whole;

    // Nearer triangles come later so that they paint over farther ones. The order field settles
    // ties because std::sort is not stable.
    std::sort(tris_.begin(), tris_.end(), [](const Triangle& a, const Triangle& b) {
        if (a.depth != b.depth) return a.depth > b.depth;  // far ones first
        return a.order < b.order;
    });
    // Only vertices of drawn triangles are emitted, in draw order, so the command's pixel bounds
    // cover what is shown.
    remap_.assign(verts_.size(), -1);
    out_.clear();
    outIndices_.clear();
    for (const Triangle& tri : tris_)
        for (uint32_t i : {tri.a, tri.b, tri.c}) {
            // A vertex gets the next output slot on first use: corners 7, 2, 5 become 0, 1, 2, and
            // a later 7 is 0 again.
            if (remap_[i] < 0) {
                remap_[i] = static_cast<int32_t>(out_.size());
                out_.push_back({pixels_[i], verts_[i].color, verts_[i].uv});
            }
            outIndices_.push_back(static_cast<uint32_t>(remap_[i]));
        }
    TextureId texture = settings.texture;
    // No texture means white, which leaves the vertex colours as they are; an id the store no
    // longer knows gets the placeholder.
    if (!texture) texture = context.textures().White();
    else if (!context.textures().Info(texture)) texture = context.textures().Placeholder();
    context.AddTriangles(texture, out_, outIndices_, source);
    return whole;
}

}  // namespace rt
