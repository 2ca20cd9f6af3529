/*
 * Implements the rotation and matrix operations behind the engine's transforms. Angles are degrees
 * at the interface and radians inside. Products act right to left: in a * b, b is applied first,
 * for quaternions and matrices alike.
 */
#include "runtime/Math.h"

#include <numbers>

namespace rt {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
}  // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const float len = Length(axis);
    // An axis of zero length has no direction, so the result is the identity.
    if (len == 0) return {};
    const float half = degrees * kDegToRad * 0.5f;
    // Dividing by the length lets callers pass an axis of any size: 90 degrees about (0, 2, 0)
    // gives s = 0.7071 / 2, hence y = 0.7071 and w = 0.7071.
    const float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): yaw (y), pitch (x), roll (z), each in [0, 360).
    const float sinPitch = 2.0f * (w * x - y * z);
    float pitch;
    // Rounding can push the sine just past 1, where asin returns NaN, so pitch is held at 90
    // degrees up or down.
    if (std::fabs(sinPitch) >= 1.0f) pitch = std::copysign(std::numbers::pi_v<float> / 2, sinPitch);
    else pitch = std::asin(sinPitch);
    const float yaw = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    const float roll = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    auto wrap = [](float rad) {
        float deg = rad * kRadToDeg;
        if (deg < 0) deg += 360.0f;
        // Adding 360 to a tiny negative angle such as -0.000001 rounds to exactly 360, which must
        // become 0 to stay in range.
        return deg >= 360.0f ? deg - 360.0f : deg;
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 u{q.x, q.y, q.z};
    // Expanded form of q * v * inverse(q), which holds for unit quaternions only.
    const Vec3 t = Cross(u, v) * 2.0f;
    return v + t * q.w + Cross(u, t);
}

Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
    Mat4 out;
    // Each column is a scaled axis after rotation, so scale applies first, then rotation, then
    // translation.
    const Vec3 cx = r * Vec3{s.x, 0, 0};
    const Vec3 cy = r * Vec3{0, s.y, 0};
    const Vec3 cz = r * Vec3{0, 0, s.z};
    out.m[0][0] = cx.x; out.m[0][1] = cx.y; out.m[0][2] = cx.z; out.m[0][3] = 0;
    out.m[1][0] = cy.x; out.m[1][1] = cy.y; out.m[1][2] = cy.z; out.m[1][3] = 0;
    out.m[2][0] = cz.x; out.m[2][1] = cz.y; out.m[2][2] = cz.z; out.m[2][3] = 0;
    out.m[3][0] = t.x;  out.m[3][1] = t.y;  out.m[3][2] = t.z;  out.m[3][3] = 1;
    return out;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.m[k][r] * b.m[c][k];
            out.m[c][r] = sum;
        }
    return out;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out the translation column, as suits directions and offsets.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::AffineInverse() const {
    // Invert the upper 3x3 by cofactors, then the translation.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    Mat4 out;
    // A flattened matrix, for example one with scale (2, 0, 2), has no inverse; the caller gets
    // the identity instead.
    if (det == 0) return out;
    const float inv = 1.0f / det;
    out.m[0][0] = A * inv; out.m[1][0] = -(b * i - c * h) * inv; out.m[2][0] = (b * f - c * e) * inv;
    out.m[0][1] = B * inv; out.m[1][1] = (a * i - c * g) * inv;  out.m[2][1] = -(a * f - c * d) * inv;
    out.m[0][2] = C * inv; out.m[1][2] = -(a * h - b * g) * inv; out.m[2][2] = (a * e - b * d) * inv;
    // Needs the inverted 3x3 filled in above. With scale 2 and translation (4, 0, 0), the inverse
    // halves it to 2 and stores -2.
    const Vec3 t = out.MultiplyVector(Translation());
    out.m[3][0] = -t.x; out.m[3][1] = -t.y; out.m[3][2] = -t.z;
    return out;
}

}  // namespace rt
