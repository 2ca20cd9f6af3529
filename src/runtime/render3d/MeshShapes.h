// Low-poly meshes built by code, with normals and uvs (each face maps the whole texture upright).
#pragma once

#include <memory>

#include "runtime/Math.h"
#include "runtime/render3d/Mesh.h"

namespace rt {

/// A box centred on the origin, faces outward.
std::shared_ptr<Mesh> MakeBox(Vec3 size);
/// A rectangle in the x-y plane centred on the origin, facing -z (towards a camera that looks along +z).
std::shared_ptr<Mesh> MakeQuad(Vec2 size);
/// A rectangle in the x-z plane centred on the origin, facing up, split into segments on each side.
std::shared_ptr<Mesh> MakePlane(Vec2 size, int segments = 1);
/// The inside of a room open towards -z: a floor (y = 0), a back wall (z = +depth/2) and two side
/// walls, each split into segments x segments quads, so 8 x segments² triangles, faces inward.
std::shared_ptr<Mesh> MakeRoom(Vec3 size, int segments = 1);

}  // namespace rt
