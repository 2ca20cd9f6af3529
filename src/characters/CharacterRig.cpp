/*
 * Builds the lobby character from two tables: kBones holds the hierarchy and rest offsets, kBody
 * the box for each body part name. BuildSkeleton has to run before any piece is made, because
 * MakeSkinnedPiece looks its bone up among the live transforms. Rest positions are summed from the
 * table instead of read from those transforms, so a piece binds the same way whatever pose the
 * skeleton is in at that moment.
 */
#include "characters/CharacterRig.h"

#include <memory>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render3d/Mesh.h"
#include "runtime/render3d/MeshShapes.h"
#include "runtime/render3d/SkinnedMeshRenderer.h"

namespace Brimlet::character_rig {

namespace {

// Bones carry an offset but no rotation or scale at rest; RestPosition and the bind poses rely on
// that, since they only add and subtract offsets.
struct Bone {
    const char* name;
    const char* parent;  // empty: the root
    rt::Vec3 local;      // offset from the parent at rest
};

// About 1.6 units tall, facing -z (towards the cameras), feet at y = 0.
constexpr Bone kBones[] = {
    {"Hips", "", {0, 0.85f, 0}},
    {"Spine", "Hips", {0, 0.15f, 0}},
    {"Chest", "Spine", {0, 0.2f, 0}},
    {"Neck", "Chest", {0, 0.18f, 0}},
    {"Head", "Neck", {0, 0.08f, 0}},
    {"ShoulderL", "Chest", {-0.2f, 0.12f, 0}},
    {"ArmL", "ShoulderL", {-0.05f, -0.18f, 0}},
    {"HandL", "ArmL", {0, -0.22f, 0}},
    {"ShoulderR", "Chest", {0.2f, 0.12f, 0}},
    {"ArmR", "ShoulderR", {0.05f, -0.18f, 0}},
    {"HandR", "ArmR", {0, -0.22f, 0}},
    {"LegL", "Hips", {-0.1f, -0.05f, 0}},
    {"KneeL", "LegL", {0, -0.38f, 0}},
    {"FootL", "KneeL", {0, -0.36f, 0}},
    {"LegR", "Hips", {0.1f, -0.05f, 0}},
    {"KneeR", "LegR", {0, -0.38f, 0}},
    {"FootR", "KneeR", {0, -0.36f, 0}},
};

// Gives null for an unknown name and also for the empty one, which no bone has; that is how the
// walk in RestPosition ends after the root.
const Bone* FindBone(std::string_view name) {
    for (const Bone& bone : kBones)
        if (name == bone.name) return &bone;
    return nullptr;
}

// Where the bone stands at rest, in the character's space.
rt::Vec3 RestPosition(std::string_view name) {
    rt::Vec3 at{};
    // Adds up the offsets from the bone to the root. HandL: y = -0.22 - 0.18 + 0.12 + 0.2 + 0.15 +
    // 0.85 = 0.92, x = -0.05 - 0.2 = -0.25. An unknown bone gives the origin.
    for (const Bone* bone = FindBone(name); bone; bone = FindBone(bone->parent)) at = at + bone->local;
    return at;
}

// Depth first, starting with `root` itself, so the first match wins where a name occurs twice.
rt::Transform* FindUnder(rt::Transform* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (rt::Transform* child : root->children())
        if (rt::Transform* found = FindUnder(child, name)) return found;
    return nullptr;
}

const rt::Color kSkin{0.98f, 0.80f, 0.66f, 1};
const rt::Color kHair{0.42f, 0.26f, 0.16f, 1};
const rt::Color kEyes{0.18f, 0.12f, 0.10f, 1};
const rt::Color kMouth{0.80f, 0.36f, 0.36f, 1};

// Matched by index with BodyPartNames: entry 1 is "Hair", entry 2 "Torso". Both lists have 16
// entries and must grow and be reordered together.
const Piece kBody[] = {
    {"Head", {0.30f, 0.32f, 0.28f}, {0, 0.14f, 0}, kSkin},
    {"Head", {0.32f, 0.12f, 0.30f}, {0, 0.30f, 0.01f}, kHair},
    {"Chest", {0.36f, 0.52f, 0.20f}, {0, -0.06f, 0}, kSkin},
    {"ArmL", {0.10f, 0.42f, 0.10f}, {0, -0.04f, 0}, kSkin},
    {"ArmR", {0.10f, 0.42f, 0.10f}, {0, -0.04f, 0}, kSkin},
    {"HandL", {0.09f, 0.10f, 0.09f}, {0, -0.04f, 0}, kSkin},
    {"HandR", {0.09f, 0.10f, 0.09f}, {0, -0.04f, 0}, kSkin},
    {"LegL", {0.13f, 0.40f, 0.13f}, {0, -0.19f, 0}, kSkin},
    {"LegR", {0.13f, 0.40f, 0.13f}, {0, -0.19f, 0}, kSkin},
    {"KneeL", {0.12f, 0.36f, 0.12f}, {0, -0.18f, 0}, kSkin},
    {"KneeR", {0.12f, 0.36f, 0.12f}, {0, -0.18f, 0}, kSkin},
    {"FootL", {0.11f, 0.07f, 0.18f}, {0, -0.02f, -0.03f}, kSkin},
    {"FootR", {0.11f, 0.07f, 0.18f}, {0, -0.02f, -0.03f}, kSkin},
    {"Head", {0.05f, 0.06f, 0.02f}, {-0.07f, 0.17f, -0.145f}, kEyes},
    {"Head", {0.05f, 0.06f, 0.02f}, {0.07f, 0.17f, -0.145f}, kEyes},
    {"Head", {0.09f, 0.025f, 0.02f}, {0, 0.07f, -0.145f}, kMouth},
};

}  // namespace

const std::vector<std::string>& BodyPartNames() {
    static const std::vector<std::string> names = {"Head",   "Hair",   "Torso",  "ArmL",   "ArmR",  "HandL", "HandR",
                                                   "ThighL", "ThighR", "ShinL",  "ShinR",  "FootL", "FootR", "EyeL", "EyeR", "Mouth"};
    return names;
}

bool HasBone(std::string_view bone) { return FindBone(bone) != nullptr; }

rt::Transform* BuildSkeleton(rt::Transform* parent) {
    rt::Transform* root = nullptr;
    for (const Bone& bone : kBones) {
        // Parents have to come before their children in kBones, as the lookup sees only the bones
        // made so far. The root hangs from `parent` instead.
        rt::Transform* under = *bone.parent ? FindUnder(root, bone.parent) : parent;
        rt::Transform* t = rt::GameObject::Create(bone.name, under)->transform();
        t->SetLocalPosition(bone.local);
        if (!*bone.parent) root = t;
    }
    return root;
}

rt::SkinnedMeshRenderer* MakeSkinnedPiece(std::string name, rt::Transform* parent, rt::Transform* skeletonRoot, const Piece& piece,
                                          int order) {
    const rt::Vec3 rest = RestPosition(piece.bone);
    auto mesh = rt::MakeBox(piece.size);
    mesh->name = name;
    // Modelled in the character's space at rest; the bind pose takes it into the bone's space.
    for (rt::Vec3& p : mesh->positions) p = p + rest + piece.offset;
    // Every vertex follows entry 0 of `bones` with full weight, so that list needs just the one
    // bone and the box moves rigidly with it.
    mesh->boneWeights.assign(mesh->positions.size(), rt::BoneWeight{{0, 0, 0, 0}, {1, 0, 0, 0}});
    // Undoes the `rest` added above. The head box is modelled around y = 1.46 + 0.14 = 1.60, and
    // this brings it back to 0.14 above its bone.
    mesh->bindPoses = {rt::Mat4::TRS(-rest, rt::Quat{}, rt::Vec3::One())};
    // Has to follow the shift of the positions, or the bounds would still describe a box around
    // the origin.
    mesh->RecalculateBounds();
    rt::GameObject* go = rt::GameObject::Create(std::move(name), parent);
    // The object stands where the piece is, so renderers sort by the distance of their pieces.
    go->transform()->SetLocalPosition(rest + piece.offset);
    auto* renderer = go->AddComponent<rt::SkinnedMeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->bones = {rt::Handle<rt::Transform>(FindUnder(skeletonRoot, piece.bone))};
    renderer->rootBone = skeletonRoot;
    renderer->color = piece.colour;
    renderer->light.enabled = true;
    renderer->SetSortingOrder(order);
    return renderer;
}

void BuildBodyParts(rt::Transform* parts, rt::Transform* skeletonRoot) {
    const std::vector<std::string>& names = BodyPartNames();
    for (size_t i = 0; i < names.size(); ++i) MakeSkinnedPiece(names[i], parts, skeletonRoot, kBody[i], 0);
}

}  // namespace Brimlet::character_rig
