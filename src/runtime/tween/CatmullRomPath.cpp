/*
 * Turns a list of points into a table of curve samples and the distance travelled up to each. The
 * constructor does all the curve evaluation through SegmentPoint; after that, Evaluate and
 * FractionAtPoint only read the table, so lookups cost a binary search or an index. With fewer
 * than two points the table stays empty, which both lookups test first.
 */
#include "runtime/tween/CatmullRomPath.h"

#include <algorithm>

namespace rt {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(resolution, 1)) {
    if (points_.size() < 2) return;
    const size_t segments = points_.size() - 1;
    // Three points at resolution 10 give 2 * 10 + 1 = 21 samples, and points_[i] sits at sample i
    // * resolution_, which FractionAtPoint relies on.
    samples_.reserve(segments * static_cast<size_t>(resolution_) + 1);
    for (size_t i = 0; i < segments; ++i)
        for (int k = 0; k < resolution_; ++k)
            samples_.push_back(SegmentPoint(i, static_cast<float>(k) / static_cast<float>(resolution_)));
    samples_.push_back(points_.back());
    distance_.resize(samples_.size());
    for (size_t i = 1; i < samples_.size(); ++i)
        distance_[i] = distance_[i - 1] + Length(samples_[i] - samples_[i - 1]);
    length_ = distance_.back();
}

// Gives points_[i] at u = 0 and points_[i + 1] at u = 1; i must be a valid index.
Vec3 CatmullRomPath::SegmentPoint(size_t i, float u) const {
    const size_t last = points_.size() - 1;
    const Vec3 p0 = points_[i == 0 ? 0 : i - 1];
    const Vec3 p1 = points_[i];
    const Vec3 p2 = points_[std::min(i + 1, last)];
    const Vec3 p3 = points_[std::min(i + 2, last)];
    const float u2 = u * u, u3 = u2 * u;
    // 0.5 * (2 p1 + (p2 - p0) u + (2 p0 - 5 p1 + 4 p2 - p3) u^2 + (3 p1 - p0 - 3 p2 + p3) u^3)
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vec3 CatmullRomPath::Evaluate(float fraction) const {
    if (samples_.empty()) return points_.empty() ? Vec3{} : points_.front();
    // Written as a negation so that NaN also lands on the first sample.
    if (!(fraction > 0)) return samples_.front();
    if (fraction >= 1 || length_ <= 0) return samples_.back();
    const float d = fraction * length_;
    // With distances 0, 2, 5 and fraction 0.7, d is 3.5, hi is 2, lo is 1 and u is 0.5. As d is
    // above 0 and the first distance is 0, k is at least 1 and lo cannot wrap.
    const size_t k = static_cast<size_t>(std::upper_bound(distance_.begin(), distance_.end(), d) - distance_.begin());
    const size_t hi = std::min(k, samples_.size() - 1), lo = hi - 1;
    const float span = distance_[hi] - distance_[lo];
    const float u = span > 0 ? (d - distance_[lo]) / span : 0;
    return samples_[lo] + (samples_[hi] - samples_[lo]) * u;
}

float CatmullRomPath::FractionAtPoint(size_t i) const {
    if (samples_.empty() || length_ <= 0) return 0;
    const size_t sample = std::min(i * static_cast<size_t>(resolution_), samples_.size() - 1);
    return distance_[sample] / length_;
}

}  // namespace rt
