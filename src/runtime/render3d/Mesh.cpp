/*
 * Checks a mesh's lists against each other and reports the first mismatch as text, so code that
 * indexes by vertex, triangle or weighted bone can rely on them.
 */
#include "runtime/render3d/Mesh.h"

#include <cmath>

namespace rt {
namespace {
template <class T>
bool OptionalListFits(const std::vector<T>& list, size_t count) {
    return list.empty() || list.size() == count;
}
}  // namespace

std::string Mesh::Problem() const {
    const size_t n = positions.size();
    if (indices.size() % 3 != 0) return "the triangle list's length is not a multiple of 3";
    for (size_t i = 0; i < indices.size(); ++i)
        if (indices[i] >= n)
            return "triangle index " + std::to_string(indices[i]) + " is out of range (" + std::to_string(n) +
                   " vertices)";
    if (!OptionalListFits(normals, n)) return "normals do not match the vertex count";
    if (!OptionalListFits(uvs, n)) return "uvs do not match the vertex count";
    if (!OptionalListFits(colors, n)) return "colours do not match the vertex count";
    if (!OptionalListFits(boneWeights, n)) return "bone weights do not match the vertex count";
    for (const BoneWeight& w : boneWeights)
        for (int k = 0; k < 4; ++k) {
            // The negated comparison turns down NaN as well as negatives; isfinite adds infinity.
            if (!(w.weight[k] >= 0) || !std::isfinite(w.weight[k])) return "a bone weight is negative or not a number";
            // A slot of weight 0 may hold any bone number, since it is not checked here. With 2
            // bind poses, weight 0.5 on bone 2 is reported.
            if (w.weight[k] > 0 && (w.bone[k] < 0 || static_cast<size_t>(w.bone[k]) >= bindPoses.size()))
                return "bone " + std::to_string(w.bone[k]) + " has no bind pose (" +
                       std::to_string(bindPoses.size()) + " bind poses)";
        }
    return {};
}

}  // namespace rt
