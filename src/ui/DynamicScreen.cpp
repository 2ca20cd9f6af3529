/*
 * Works out half the visible height for a camera from the screen's aspect and applies it once at
 * Start, with the camera optionally off until the next frame.
 */
#include "ui/DynamicScreen.h"

#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Screen.h"

namespace Brimlet {

float DynamicScreen::OrthographicSize(int width, int height, float pixelsToUnits) {
    if (width <= 0 || height <= 0) return kDesignHeight / 2;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The orthographic size is half the visible height, so a narrow screen needs a larger one to
    // fit the design's width. For 1024 by 768 it is 1.875 * 0.711 * 540 = 720: 1440 units high and
    // 1440 * 4 / 3 = 1920 wide.
    if (aspect < kDesignWidth / kDesignHeight)
        return (kDesignWidth / static_cast<float>(width)) * (static_cast<float>(height) / kDesignHeight) * (kDesignHeight / 2);
    if (pixelsToUnits <= 0) {
        Debug::LogError("DynamicScreen: PIXELS_TO_UNITS must be above 0");
        return kDesignHeight / 2;
    }
    return (kDesignHeight / 2) / pixelsToUnits;
}

void DynamicScreen::Start() {
    rt::Camera* camera = gameObject()->GetComponent<rt::Camera>();
    if (!camera) {
        Debug::LogError("DynamicScreen: the object " + gameObject()->name() + " has no camera");
        return;
    }
    if (refreshEnabled) camera->SetEnabled(false);
    camera->orthographicSize = OrthographicSize(rt::Screen::width(), rt::Screen::height(), PIXELS_TO_UNITS);
    if (refreshEnabled) StartRoutine(EnableNextFrame());
}

rt::Routine DynamicScreen::EnableNextFrame() {
    co_await rt::NextFrame{};
    // Fetched again, since the camera may have gone during the wait.
    if (rt::Camera* camera = gameObject()->GetComponent<rt::Camera>()) camera->SetEnabled(true);
}

}  // namespace Brimlet
