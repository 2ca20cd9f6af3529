// Triangle mesh data shared by renderers: positions with optional normals, uvs and colours, and
// for skinned meshes up to four bone weights per vertex and a bind pose per bone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Color.h"
#include "runtime/Math.h"
#include "runtime/render3d/Bounds.h"

namespace rt {

/// Up to four bones moving one vertex; a zero weight leaves its slot unused.
struct BoneWeight {
    int bone[4] = {0, 0, 0, 0};
    float weight[4] = {0, 0, 0, 0};
};

/// Front faces wind clockwise as seen from in front; their normal is Cross(b - a, c - a).
struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;            ///< none, or one per position
    std::vector<Vec2> uvs;                ///< none, or one per position; v = 0 is the texture's top row
    std::vector<Color> colors;            ///< none, or one per position; tints the renderer's colour
    std::vector<uint32_t> indices;        ///< three per triangle, into positions
    std::vector<BoneWeight> boneWeights;  ///< none, or one per position (skinned meshes)
    std::vector<Mat4> bindPoses;          ///< per bone: from mesh space into the bone's space at bind time
    Bounds bounds;                        ///< in mesh space; see RecalculateBounds

    size_t triangleCount() const { return indices.size() / 3; }
    void RecalculateBounds() { bounds = BoundsOf(positions); }
    /// Why the mesh cannot be drawn as it is (a list of the wrong length, an index out of range),
    /// or empty when it can.
    std::string Problem() const;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace rt
