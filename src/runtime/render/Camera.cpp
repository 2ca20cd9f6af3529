/*
 * Turns a camera's settings and transform into mappings between world space and the pixels of its
 * target. TargetSize feeds pixelRect, which feeds aspect, and both projection directions build on
 * those, so a change there moves drawing and picking together. Enabling the component registers it
 * with the current engine's Graphics, and disabling takes it out again.
 */
#include "runtime/render/Camera.h"

#include <cmath>
#include <numbers>

#include "runtime/Transform.h"
#include "runtime/render/Graphics.h"

namespace rt {
namespace {
// Dividing by 360 halves the angle and converts it to radians in one step: 60 degrees gives
// tan(30°), about 0.577.
float HalfFovTan(float degrees) { return std::tan(degrees * std::numbers::pi_v<float> / 360.0f); }
}  // namespace

void Camera::OnEnable() { Graphics::Current().Register(this); }
void Camera::OnDisable() { Graphics::Current().Unregister(this); }

Vec2 Camera::TargetSize() const {
    Graphics& g = Graphics::Current();
    if (const TextureInfo* info = g.textures().Info(targetTexture))
        return {static_cast<float>(info->width), static_cast<float>(info->height)};
    return {static_cast<float>(g.screen().width), static_cast<float>(g.screen().height)};
}

Rect Camera::pixelRect() const {
    const Vec2 size = TargetSize();
    return {rect.x * size.x, rect.y * size.y, rect.width * size.x, rect.height * size.y};
}

float Camera::aspect() const {
    const Rect px = pixelRect();
    return px.height > 0 ? px.width / px.height : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    // The camera's placement without its scale: scaling a camera does not zoom it.
    const Transform* t = transform();
    // ScreenToWorldPoint uses this same unscaled placement uninverted; the two must stay matched
    // or picking drifts from what is drawn.
    return Mat4::TRS(t->position(), t->rotation(), Vec3::One()).AffineInverse();
}

CameraProjection Camera::Projection() const {
    CameraProjection p;
    p.view = worldToCameraMatrix();
    p.pixels = pixelRect();
    p.orthographic = orthographic;
    const float halfHeight = orthographic ? orthographicSize : HalfFovTan(fieldOfView);
    // With orthographicSize 5 this is 0.2, so a point 5 units above the view's centre lands at 1,
    // the viewport's top edge.
    p.scaleY = 1.0f / halfHeight;
    p.scaleX = 1.0f / (halfHeight * aspect());
    return p;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return Projection().Project(world); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    // Undoes Project: pixels become -1..1 across the viewport, then camera-space units at depth z.
    const Rect px = pixelRect();
    const float nx = (screen.x - px.x) / px.width * 2.0f - 1.0f;
    const float ny = (screen.y - px.y) / px.height * 2.0f - 1.0f;
    Vec3 local;
    if (orthographic) {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, screen.z};
    } else {
        const float depthTan = screen.z * HalfFovTan(fieldOfView);
        local = {nx * depthTan * aspect(), ny * depthTan, screen.z};
    }
    const Transform* t = transform();
    return Mat4::TRS(t->position(), t->rotation(), Vec3::One()).MultiplyPoint(local);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    if (orthographic) {
        const Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
        return {origin, transform()->rotation() * Vec3{0, 0, 1}};
    }
    const Vec3 origin = transform()->position();
    // Depth 1 keeps this point off the camera's position, so the division by the length below is
    // never by zero.
    const Vec3 through = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    const Vec3 d = through - origin;
    return {origin, d / Length(d)};
}

}  // namespace rt
