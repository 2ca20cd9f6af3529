// A camera: what part of the world is drawn into which part of the screen (or a render
// texture). Camera space looks along +z with y up; screen points are pixels from the lower left.
#pragma once

#include <cstdint>

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/render/Texture.h"

namespace rt {

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< unit length
};

/// A camera's world-to-pixels mapping frozen for one pass, so each vertex costs one transform.
struct CameraProjection {
    Mat4 view;
    Rect pixels;
    bool orthographic = true;
    float scaleX = 1, scaleY = 1;  ///< camera-space units to normalized device units (before depth)

    /// x, y in pixels; z is the distance in front of the camera.
    Vec3 Project(Vec3 world) const {
        const Vec3 v = view.MultiplyPoint(world);
        float nx = v.x * scaleX, ny = v.y * scaleY;
        if (!orthographic) {
            const float depth = v.z == 0 ? 1e-6f : v.z;
            nx /= depth;
            ny /= depth;
        }
        return {pixels.x + (nx * 0.5f + 0.5f) * pixels.width, pixels.y + (ny * 0.5f + 0.5f) * pixels.height, v.z};
    }
};

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;  ///< half the view's height in world units
    float fieldOfView = 60;      ///< vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};       ///< viewport, 0..1 of the target
    float depth = 0;             ///< cameras draw from low depth to high
    uint32_t cullingMask = ~0u;  ///< bit n set: objects on layer n are drawn
    bool clearColor = true;      ///< fill the viewport with the background first
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    TextureId targetTexture;     ///< none: the screen

    /// The viewport in pixels of the target.
    Rect pixelRect() const;
    float aspect() const;
    Mat4 worldToCameraMatrix() const;
    CameraProjection Projection() const;
    /// x, y in pixels; z is the distance in front of the camera in world units.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The world point at screen pixel (x, y) and distance z in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 TargetSize() const;
};

}  // namespace rt
