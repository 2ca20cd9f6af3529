// A smooth curve through a list of points (uniform Catmull-Rom, ends extended by repeating the
// end points), walked at an even speed: each segment is sampled `resolution` times and the
// curve is followed by distance along those samples.
#pragma once

#include <vector>

#include "runtime/Math.h"

namespace rt {

class CatmullRomPath {
public:
    CatmullRomPath() = default;
    /// At least two points; fewer give a path that stays at the one point (or at the origin).
    CatmullRomPath(std::vector<Vec3> points, int resolution = 10);

    /// The point at `fraction` of the path's length (0 the first point, 1 the last); unclamped
    /// fractions are clamped.
    Vec3 Evaluate(float fraction) const;
    /// The fraction of the length at which the curve passes through points()[i].
    float FractionAtPoint(size_t i) const;
    float length() const { return length_; }
    const std::vector<Vec3>& points() const { return points_; }

    /// The curve between points[i] and points[i + 1] at parameter u in [0, 1].
    Vec3 SegmentPoint(size_t i, float u) const;

private:
    std::vector<Vec3> points_;
    std::vector<Vec3> samples_;   // the curve at evenly spaced parameters, ends included
    std::vector<float> distance_; // distance along the samples up to each one
    int resolution_ = 10;
    float length_ = 0;
};

}  // namespace rt
