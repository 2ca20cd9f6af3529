// An axis-aligned box (centre and half sizes), the shape of mesh and renderer bounds.
#pragma once

#include <span>

#include "runtime/Math.h"

namespace rt {

struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< half the size on each axis, never negative

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
    constexpr Vec3 size() const { return extents * 2.0f; }
    constexpr Vec3 min() const { return center - extents; }
    constexpr Vec3 max() const { return center + extents; }
    static constexpr Bounds MinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

/// The smallest box around the points; a zero box at the origin for none.
Bounds BoundsOf(std::span<const Vec3> points);
/// The box around `local` once carried by the affine matrix `m` (the box of its eight corners).
Bounds TransformBounds(const Mat4& m, const Bounds& local);

}  // namespace rt
