// The drawing path shared by mesh renderers: world-space vertices in, pixel triangles out, clipped
// at the camera's near plane and sorted back to front.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/Color.h"
#include "runtime/Math.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Texture.h"

namespace rt {

class Component;
class DrawContext;
struct Mesh;

/// A directional light as a per-vertex brightness: ambient + (1 - ambient) x max(0, n . -direction).
struct MeshLight {
    bool enabled = false;
    Vec3 direction{0.3f, -1.0f, 0.6f};  ///< the way the light travels, in world space
    float ambient = 0.35f;              ///< brightness of faces turned away from the light
};

struct MeshDrawSettings {
    TextureId texture;  ///< none: untextured; unknown: the placeholder checker
    Color color = Color::White();
    bool cullBackFaces = true;
    bool mirrored = false;  ///< the world matrix flips handedness, so winding reverses
    MeshLight light;
};

/// Scratch lists kept by a renderer between frames so drawing does not allocate.
class MeshProjector {
public:
    /// Projects and adds the mesh's triangles with `world` positions (and normals for lighting,
    /// one per position or none). Triangles with an index out of range are skipped and lists of
    /// the wrong length ignored; returns false when anything was, so the caller can report it.
    bool Draw(DrawContext& context, const Component* source, const Mesh& mesh, std::span<const Vec3> world,
              std::span<const Vec3> worldNormals, const MeshDrawSettings& settings);

private:
    struct CameraVertex {
        Vec3 view;  // camera space
        Color color;
        Vec2 uv;
    };
    struct Triangle {
        float depth;  // sum of the three camera-space depths
        uint32_t order;
        uint32_t a, b, c;
    };
    uint32_t AddClipped(const CameraVertex& v);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c, bool cull, bool mirrored);
    void ClipAndAdd(const uint32_t (&idx)[3], float nearZ, bool cull, bool mirrored);

    // Per frame, from the camera.
    bool orthographic_ = true;
    float cx_ = 0, cy_ = 0, kx_ = 0, ky_ = 0;
    std::vector<CameraVertex> verts_;
    std::vector<Vec2> pixels_;
    std::vector<Triangle> tris_;
    std::vector<int32_t> remap_;
    std::vector<Vertex> out_;
    std::vector<uint32_t> outIndices_;
};

/// The inverse transpose of the matrix's 3 x 3 part, which carries normals under non-uniform scale.
Mat4 NormalMatrix(const Mat4& world);
/// True when the matrix's 3 x 3 part has a negative determinant (an odd number of mirrored axes).
bool IsMirrored(const Mat4& world);

}  // namespace rt
