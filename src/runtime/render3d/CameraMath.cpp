/*
 * Builds rotations from a view direction and turns screen pixels into canvas units. LookAt finds
 * the direction and leaves the axes and quaternion to LookRotation. WorldToCanvasPoint takes the
 * camera's own projection, then rescales and recentres it.
 */
#include "runtime/render3d/CameraMath.h"

#include <cmath>

#include "runtime/Log.h"
#include "runtime/Transform.h"
#include "runtime/render/Camera.h"

namespace rt {

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float len = Length(forward);
    if (!(len > 0)) return {};
    const Vec3 f = forward / len;
    Vec3 r = Cross(up, f);
    // A cross product near zero means up is parallel to forward. The substitute is y, or x when f
    // itself leans close to y, so the second product cannot vanish.
    if (!(Length(r) > 1e-6f)) r = Cross(std::fabs(f.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0}, f);
    r = r / Length(r);
    const Vec3 u = Cross(f, r);
    // The rotation matrix has columns r, u, f; take its quaternion from the largest diagonal term.
    const float trace = r.x + u.y + f.z;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    // Facing -z with y up gives r.x = -1, u.y = 1, f.z = -1, so s is 4 and the result is (0, 1, 0,
    // 0), a half turn about y.
    if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

void LookAt(Transform& t, Vec3 target, Vec3 up) {
    const Vec3 forward = target - t.position();
    if (!(Length(forward) > 0)) return;  // already there: no direction to face
    t.SetRotation(LookRotation(forward, up));
}

Vec3 WorldToCanvasPoint(const Camera& camera, Vec3 world, Vec2 canvasSize, float scaleFactor) {
    if (!(scaleFactor > 0)) {
        LogError("WorldToCanvasPoint: scale factor " + std::to_string(scaleFactor) + " is not positive; using 1");
        scaleFactor = 1;
    }
    const Vec3 screen = camera.WorldToScreenPoint(world);
    // Pixel x 1600 at scale 2 on an 800-unit canvas gives 800 - 400 = 400.
    return {screen.x / scaleFactor - canvasSize.x * 0.5f, screen.y / scaleFactor - canvasSize.y * 0.5f, screen.z};
}

}  // namespace rt
