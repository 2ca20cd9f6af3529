/*
 * Blends each vertex from its bones into world-space lists that the projector then draws. Skin
 * does the blending and leaves its results in mutable members, so both the const bounds query and
 * Draw run it and overwrite what the other left. Draw therefore skins afresh before it reads the
 * positions, normals or live flags. RebindBones only changes the handles, and the next skinning
 * pass picks them up.
 */
#include "runtime/render3d/SkinnedMeshRenderer.h"

#include <string>
#include <unordered_map>

#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/Transform.h"

namespace rt {
namespace {

// Visits a parent before its children, so where names repeat the parent wins over its descendants,
// and an earlier sibling's subtree over a later one's.
void GatherTree(Transform* t, std::unordered_map<std::string, Transform*>& byName) {
    byName.emplace(t->gameObject()->name(), t);  // keeps the first of a name, in hierarchy order
    for (Transform* child : t->children()) GatherTree(child, byName);
}

}  // namespace

bool SkinnedMeshRenderer::Skin(bool withNormals) const {
    const Mesh& m = *mesh;
    const size_t n = m.positions.size();
    const size_t boneCount = bones.size();
    skin_.resize(boneCount);
    // Every flag is cleared on each pass, while skin_ may keep matrices from an earlier one; a
    // skin_ entry is meaningful only where its flag is 1.
    live_.assign(boneCount, 0);
    for (size_t b = 0; b < boneCount; ++b) {
        const Transform* bone = bones[b].Get();
        if (!bone || b >= m.bindPoses.size()) continue;
        // Right to left: the bind pose takes a mesh-space point into the bone's space, then the
        // bone's matrix takes it to the world.
        skin_[b] = bone->localToWorldMatrix() * m.bindPoses[b];
        live_[b] = 1;
    }
    const Mat4& own = transform()->localToWorldMatrix();
    // A weight list of the wrong length is ignored as a whole: every vertex follows this object's
    // transform and the result is false.
    const bool weighted = m.boneWeights.size() == n;
    const bool withN = withNormals && m.normals.size() == n;
    const Mat4 ownNormal = withN ? NormalMatrix(own) : Mat4{};
    world_.resize(n);
    normals_.resize(withN ? n : 0);
    bool whole = m.boneWeights.empty() || weighted;
    for (size_t i = 0; i < n; ++i) {
        const Vec3 pos = m.positions[i];
        Vec3 p{}, normal{};
        float total = 0;
        if (weighted) {
            const BoneWeight& w = m.boneWeights[i];
            for (int k = 0; k < 4; ++k) {
                const float wk = w.weight[k];
                // Written as a negation so that a NaN weight is skipped along with zero and
                // negative ones.
                if (!(wk > 0)) continue;
                const int b = w.bone[k];
                if (b < 0 || static_cast<size_t>(b) >= boneCount || static_cast<size_t>(b) >= m.bindPoses.size()) {
                    // An index outside the bones or bind poses is reported, unlike a destroyed
                    // bone, which is a normal state and stays silent.
                    whole = false;
                    continue;
                }
                if (!live_[static_cast<size_t>(b)]) continue;  // a destroyed bone: the others take its share
                const Mat4& s = skin_[static_cast<size_t>(b)];
                p = p + s.MultiplyPoint(pos) * wk;
                if (withN) normal = normal + s.MultiplyVector(m.normals[i]) * wk;
                total += wk;
            }
        }
        if (total > 0) {
            // Dividing by the weight actually used restores full strength: with weights 0.5 and
            // 0.5 and one bone destroyed, p is half the live bone's position and total is 0.5, so
            // the vertex lands exactly where that bone puts it.
            world_[i] = p / total;
            if (withN) normals_[i] = normal;  // its length does not matter: lighting normalises it
        } else {
            world_[i] = own.MultiplyPoint(pos);
            if (withN) normals_[i] = ownNormal.MultiplyVector(m.normals[i]);
        }
    }
    return whole;
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh) return {transform()->position(), {}};
    // Costs a full skinning pass per call, and empties normals_ as well.
    Skin(false);
    return BoundsOf(world_);
}

void SkinnedMeshRenderer::RebindBones(Transform* skeletonRoot) {
    if (!skeletonRoot) {
        LogError("SkinnedMeshRenderer '" + gameObject()->name() + "': no skeleton to rebind the bones to");
        return;
    }
    std::unordered_map<std::string, Transform*> byName;
    GatherTree(skeletonRoot, byName);
    std::string missing;
    for (Handle<Transform>& bone : bones) {
        // The name to look for comes from the bone now bound, so the old skeleton must still exist
        // when this is called.
        const Transform* old = bone.Get();
        if (!old) {
            bone.Reset();
            continue;
        }
        const std::string& name = old->gameObject()->name();
        if (auto it = byName.find(name); it != byName.end()) {
            bone = it->second;
        } else {
            missing += (missing.empty() ? "'" : ", '") + name + "'";
            bone.Reset();
        }
    }
    if (!missing.empty())
        LogError("SkinnedMeshRenderer '" + gameObject()->name() + "': skeleton '" + skeletonRoot->gameObject()->name() +
                 "' has no bone " + missing + "; those vertices follow the remaining bones");
}

void SkinnedMeshRenderer::Draw(DrawContext& context) {
    if (!mesh) return;
    const Mesh& m = *mesh;
    const bool lit = light.enabled && !m.normals.empty();
    bool whole = Skin(lit);
    // The winding flips where the skeleton is mirrored; any live bone tells, as the bind poses
    // take out the mirroring the mesh was bound with.
    const Mat4* handedness = &transform()->localToWorldMatrix();
    // Relies on the flags Skin has just filled; with no live bone the object's own matrix decides.
    for (size_t b = 0; b < live_.size(); ++b)
        if (live_[b]) {
            handedness = &skin_[b];
            break;
        }
    const MeshDrawSettings settings{texture, color, cullBackFaces, IsMirrored(*handedness), light};
    // The projector call stands left of && so that the mesh is still drawn when Skin has found a
    // bad weight.
    whole = projector_.Draw(context, this, m, world_, normals_, settings) && whole;
    if (whole || reported_ == &m) return;
    reported_ = &m;
    std::string problem = m.Problem();
    // The mesh cannot know how many bones this renderer has, so an empty answer here points to the
    // weights.
    if (problem.empty())
        problem = "has weights on bones beyond its " + std::to_string(bones.size()) + " bones";
    LogError("SkinnedMeshRenderer '" + gameObject()->name() + "': mesh '" + m.name + "' " + problem +
             "; drawn without what is broken");
}

}  // namespace rt
