// Turning a transform towards a point, and where a world point shows on a screen-covering canvas.
#pragma once

#include "runtime/Math.h"

namespace rt {

class Camera;
class Transform;

/// The rotation that turns +z to `forward` and keeps +y as close to `up` as it can; the
/// identity for a zero forward. An up parallel to forward is replaced by another axis.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
/// Turns `t` so that its +z (a camera's view direction) points at the world point `target`.
void LookAt(Transform& t, Vec3 target, Vec3 up = {0, 1, 0});

/// Where a world point seen by `camera` lies on a canvas over the whole screen: canvas units
/// from the canvas's centre (y up), for a canvas of `canvasSize` units shown at `scaleFactor`
/// pixels per unit. z is the distance in front of the camera; below zero the point is behind it
/// and x, y mean nothing.
Vec3 WorldToCanvasPoint(const Camera& camera, Vec3 world, Vec2 canvasSize, float scaleFactor);

}  // namespace rt
