// Draws a mesh whose vertices follow bones: each frame every vertex is carried to the world by
// the weighted blend of its bones (bone's world matrix times its bind pose), on the CPU, then
// drawn as a MeshRenderer draws. Bones are handles: a destroyed bone is skipped, and a vertex left
// with no live bone follows this object's transform.
#pragma once

#include <vector>

#include "runtime/Color.h"
#include "runtime/Object.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Texture.h"
#include "runtime/render3d/Bounds.h"
#include "runtime/render3d/Mesh.h"
#include "runtime/render3d/MeshProjection.h"

namespace rt {

class SkinnedMeshRenderer : public Renderer {
public:
    MeshRef mesh;                          ///< shared; none draws nothing
    std::vector<Handle<Transform>> bones;  ///< bone i pairs with the mesh's bind pose i
    Handle<Transform> rootBone;            ///< the top of the skeleton the bones belong to
    TextureId texture;                     ///< none: untextured
    Color color = Color::White();
    bool cullBackFaces = true;
    MeshLight light;

    /// The world box around the skinned vertices as the bones stand now; with no mesh, a zero
    /// box at the object's position.
    Bounds bounds() const;

    /// Points each bone at the transform of the same name under `skeletonRoot` (the root itself
    /// included, inactive ones too, the first in hierarchy order), so clothes follow a body.
    /// A name with no match leaves its slot empty and is logged; empty slots stay empty. The root
    /// bone is left as it was, so the caller can still retire the old skeleton.
    void RebindBones(Transform* skeletonRoot);

    void Draw(DrawContext& context) override;

private:
    // Fills world_ (and normals_ when asked); false when a weight names a bone that is missing.
    bool Skin(bool withNormals) const;

    MeshProjector projector_;
    mutable std::vector<Mat4> skin_;
    mutable std::vector<uint8_t> live_;
    mutable std::vector<Vec3> world_;
    mutable std::vector<Vec3> normals_;
    const Mesh* reported_ = nullptr;  // the broken mesh already logged, so it is logged once
};

}  // namespace rt
