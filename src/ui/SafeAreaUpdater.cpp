/*
 * Turns the screen's safe rectangle into layout anchors, given as fractions of the screen size.
 * Awake first stretches the panel with zero offsets, so moving the anchors alone then places its
 * edges. On an object without a layout rectangle the update does nothing.
 */
#include "ui/SafeAreaUpdater.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/render/Screen.h"
#include "runtime/ui/RectTransform.h"

namespace Brimlet {
namespace {

// The engine's float comparison: equal within a relative millionth or a few epsilons.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
}

}  // namespace

void SafeAreaUpdater::Awake() {
    Initialize();
    UpdateSafeArea(rt::Screen::width(), rt::Screen::height(), rt::Screen::safeArea(), false);
}

void SafeAreaUpdater::Initialize() {
    rectTransform = dynamic_cast<rt::RectTransform*>(transform());
    if (!rectTransform) {
        Debug::LogError("SafeAreaUpdater: the object " + gameObject()->name() + " has no layout rectangle");
        return;
    }
    rectTransform->SetAnchors({0, 0}, {1, 1});
    rectTransform->SetOffsetMin({0, 0});
    rectTransform->SetOffsetMax({0, 0});
}

float SafeAreaUpdater::CalcAspectRatio(float width, float height) {
    const float shortSide = std::min(width, height);
    return shortSide > 0 ? std::max(width, height) / shortSide : 0.0f;
}

void SafeAreaUpdater::UpdateSafeArea(int screenWidth, int screenHeight, rt::Rect safeArea, bool forceUpdate) {
    if (!rectTransform) return;
    // Both sizes are divisors below.
    if (screenWidth <= 0 || screenHeight <= 0) return;
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    if (!forceUpdate && Approximately(CalcAspectRatio(w, h), CalcAspectRatio(safeArea.width, safeArea.height))) return;
    // A 1000 by 2000 screen with a safe area of 1000 by 1800 starting at y 100 has ratios 2 and
    // 1.8, so the panel is anchored from (0, 0.05) to (1, 0.95).
    rectTransform->SetAnchors({safeArea.x / w, safeArea.y / h}, {safeArea.xMax() / w, safeArea.yMax() / h});
}

}  // namespace Brimlet
