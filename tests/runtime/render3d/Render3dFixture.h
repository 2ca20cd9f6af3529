// A headless engine with a small square screen, a camera helper and ways to read back the
// triangles a renderer drew, for the tests of the 3D layer.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/Camera.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Graphics.h"
#include "support/HeadlessFixture.h"

namespace render3dtest {

inline ::testing::AssertionResult Near(rt::Vec3 actual, rt::Vec3 expected, float eps = 1e-3f) {
    if (std::fabs(actual.x - expected.x) <= eps && std::fabs(actual.y - expected.y) <= eps &&
        std::fabs(actual.z - expected.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(rt::Vec2 actual, rt::Vec2 expected, float eps = 1e-2f) {
    return Near(rt::Vec3{actual.x, actual.y, 0}, rt::Vec3{expected.x, expected.y, 0}, eps);
}

class Render3dFixture : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        SetScreen(100, 100);
    }

    /// A camera looking along +z from `position`: perspective with a field of view, or
    /// orthographic with a half height.
    rt::Camera* MakeCamera(bool orthographic, float fovOrSize, rt::Vec3 position = {0, 0, -10}) {
        rt::GameObject* go = rt::GameObject::Create("Camera");
        go->transform()->SetPosition(position);
        rt::Camera* camera = go->AddComponent<rt::Camera>();
        camera->orthographic = orthographic;
        if (orthographic) camera->orthographicSize = fovOrSize;
        else camera->fieldOfView = fovOrSize;
        return camera;
    }

    /// Runs one frame and returns the vertices the object drew on screen, three per triangle in
    /// draw order (empty when it drew nothing).
    std::vector<rt::Vertex> DrawnTriangles(const std::string& objectName) {
        AdvanceFrames(1);
        return LastTriangles(objectName);
    }

    std::vector<rt::Vertex> LastTriangles(const std::string& objectName) {
        std::vector<rt::Vertex> out;
        for (const rt::DrawPass& pass : engine().graphics().drawList().passes) {
            if (pass.target) continue;
            for (const rt::DrawCommand& c : pass.commands) {
                if (c.objectName != objectName) continue;
                for (uint32_t i = 0; i < c.indexCount; ++i) out.push_back(pass.vertices[pass.indices[c.firstIndex + i]]);
            }
        }
        return out;
    }

    const rt::DrawCommand* LastCommand(const std::string& objectName) {
        return engine().graphics().drawList().FindObject(objectName);
    }
};

}  // namespace render3dtest
