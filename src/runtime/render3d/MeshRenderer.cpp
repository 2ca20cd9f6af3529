/*
 * Carries the positions of the mesh found through the object's MeshFilter into world space, and
 * its normals too when lit, then hands both to the projector. The world lists are members refilled
 * on each draw, so their storage is reused between frames.
 */
#include "runtime/render3d/MeshRenderer.h"

#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/Transform.h"
#include "runtime/render3d/MeshFilter.h"

namespace rt {

const Mesh* MeshRenderer::CurrentMesh() const {
    const MeshFilter* filter = gameObject()->GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = CurrentMesh();
    if (!mesh) return {transform()->position(), {}};
    return TransformBounds(transform()->localToWorldMatrix(), mesh->bounds);
}

void MeshRenderer::Draw(DrawContext& context) {
    const Mesh* mesh = CurrentMesh();
    if (!mesh) return;
    const Mat4& m = transform()->localToWorldMatrix();
    world_.resize(mesh->positions.size());
    for (size_t i = 0; i < world_.size(); ++i) world_[i] = m.MultiplyPoint(mesh->positions[i]);
    // An empty list tells the projector there are no normals, and clearing drops those left by an
    // earlier lit draw.
    normals_.clear();
    if (light.enabled && !mesh->normals.empty()) {
        // Under a scale of 2 along x a normal's x part must halve to stay perpendicular, which the
        // world matrix itself would double.
        const Mat4 nm = NormalMatrix(m);
        normals_.resize(mesh->normals.size());
        for (size_t i = 0; i < normals_.size(); ++i) normals_[i] = nm.MultiplyVector(mesh->normals[i]);
    }
    const MeshDrawSettings settings{texture, color, cullBackFaces, IsMirrored(m), light};
    const bool drawnWhole = projector_.Draw(context, this, *mesh, world_, normals_, settings);
    if (drawnWhole || reported_ == mesh) return;
    reported_ = mesh;
    LogError("MeshRenderer '" + gameObject()->name() + "': mesh '" + mesh->name + "' " + mesh->Problem() +
             "; drawn without what is broken");
}

}  // namespace rt
