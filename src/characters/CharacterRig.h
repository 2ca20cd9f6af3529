// The lobby character's body: one skeleton of named bones, the body parts as skinned low-poly
// boxes bound to it, and the boxes of the clothes, which carry their own copy of the skeleton
// until they are rebound to the body's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Color.h"
#include "runtime/Math.h"

namespace rt {
class SkinnedMeshRenderer;
class Transform;
}  // namespace rt

namespace Brimlet::character_rig {

/// The top of the skeleton.
constexpr std::string_view kRootBone = "Hips";
/// The body parts that clothes may hide, in the order they are made.
const std::vector<std::string>& BodyPartNames();

/// One box of a body part or a piece of clothing, placed relative to its bone's rest position.
struct Piece {
    std::string bone;
    rt::Vec3 size{};
    rt::Vec3 offset{};
    rt::Color colour = rt::Color::White();
};

/// Builds the skeleton under `parent` at its rest pose and gives its root bone.
rt::Transform* BuildSkeleton(rt::Transform* parent);
/// Whether the skeleton has a bone of that name.
bool HasBone(std::string_view bone);
/// A box skinned to `bone` of the skeleton under `skeletonRoot`, on its own object under
/// `parent`; `order` is its sorting order (clothes draw over the body they cover).
rt::SkinnedMeshRenderer* MakeSkinnedPiece(std::string name, rt::Transform* parent, rt::Transform* skeletonRoot, const Piece& piece,
                                          int order);
/// The body parts of the character under `parts`, skinned to the skeleton under `skeletonRoot`.
void BuildBodyParts(rt::Transform* parts, rt::Transform* skeletonRoot);

}  // namespace Brimlet::character_rig
