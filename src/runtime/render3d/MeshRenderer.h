// Draws the mesh of its object's MeshFilter as textured triangles through each camera that sees
// it: vertices carried to the world, projected, clipped at the near plane, sorted back to front.
#pragma once

#include <vector>

#include "runtime/Color.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Texture.h"
#include "runtime/render3d/Bounds.h"
#include "runtime/render3d/MeshProjection.h"

namespace rt {

struct Mesh;

class MeshRenderer : public Renderer {
public:
    TextureId texture;            ///< none: untextured (vertex and renderer colours only)
    Color color = Color::White();
    bool cullBackFaces = true;    ///< skip triangles that wind anticlockwise on screen
    MeshLight light;

    /// The world box around the mesh's local bounds under this object's transform; with no mesh,
    /// a zero box at the object's position.
    Bounds bounds() const;

    void Draw(DrawContext& context) override;

private:
    const Mesh* CurrentMesh() const;

    MeshProjector projector_;
    std::vector<Vec3> world_;
    std::vector<Vec3> normals_;
    const Mesh* reported_ = nullptr;  // the broken mesh already logged, so it is logged once
};

}  // namespace rt
