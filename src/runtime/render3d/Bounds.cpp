#include "runtime/render3d/Bounds.h"

#include <algorithm>
#include <cmath>

namespace rt {

Bounds BoundsOf(std::span<const Vec3> points) {
    if (points.empty()) return {};
    Vec3 lo = points[0], hi = points[0];
    for (const Vec3& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return Bounds::MinMax(lo, hi);
}

Bounds TransformBounds(const Mat4& m, const Bounds& local) {
    // Each world half size is the sum of the absolute matrix row times the local half sizes,
    // which equals the box of the eight transformed corners without computing them.
    const Vec3 e = local.extents;
    Vec3 extents;
    float* out[3] = {&extents.x, &extents.y, &extents.z};
    for (int r = 0; r < 3; ++r)
        *out[r] = std::fabs(m.m[0][r]) * e.x + std::fabs(m.m[1][r]) * e.y + std::fabs(m.m[2][r]) * e.z;
    return {m.MultiplyPoint(local.center), extents};
}

}  // namespace rt
