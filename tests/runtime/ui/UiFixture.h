// A headless engine with helpers to build an interface and to press, drag and release pointers
// the way a player does, one frame per step.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/GameObject.h"
#include "runtime/render/DrawList.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"
#include "support/HeadlessFixture.h"

namespace brimtest {

class UiFixture : public HeadlessFixture {
protected:
    /// An overlay canvas at one pixel per unit over the 540 x 960 screen.
    rt::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        return rt::RectTransform::Create(name, nullptr)->gameObject()->AddComponent<rt::Canvas>();
    }

    /// A rect anchored at its parent's centre, `center` away from it, of `size`.
    static rt::RectTransform* MakeRect(const std::string& name, rt::Transform* parent, rt::Vec2 center,
                                       rt::Vec2 size) {
        rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(center);
        return rect;
    }

    /// A plain white image placed as MakeRect places it.
    static rt::Image* MakeImage(const std::string& name, rt::Transform* parent, rt::Vec2 center, rt::Vec2 size) {
        return MakeRect(name, parent, center, size)->gameObject()->AddComponent<rt::Image>();
    }

    /// A vertical scroll view on a new canvas: a masked 300 x 400 view (screen 120..420,
    /// 280..680) with an empty content.
    rt::ScrollRect* MakeScrollView() {
        rt::Image* view = MakeImage("View", MakeCanvas()->transform(), {0, 0}, {300, 400});
        view->gameObject()->AddComponent<rt::RectMask>();
        auto* scroll = view->gameObject()->AddComponent<rt::ScrollRect>();
        scroll->content = rt::RectTransform::Create("Content", view->transform());
        scroll->horizontal = false;
        return scroll;
    }

    // Each step is queued on the backend and seen by the next frame, as a window's events would be.
    void Press(rt::Vec2 p, int id = 0) {
        backend().PointerDown(p, id);
        AdvanceFrames(1);
    }
    void MoveTo(rt::Vec2 p, int id = 0) {
        backend().PointerMove(p, id);
        AdvanceFrames(1);
    }
    void Release(rt::Vec2 p, int id = 0) {
        backend().PointerUp(p, id);
        AdvanceFrames(1);
    }
    void Tap(rt::Vec2 p) {
        Press(p);
        Release(p);
    }
    /// Presses at `from`, moves to `to` in `steps` frames, and releases there unless asked not to.
    void Drag(rt::Vec2 from, rt::Vec2 to, int steps = 5, bool release = true) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            MoveTo(from + (to - from) * t);
        }
        if (release) Release(to);
    }

    const rt::DrawCommand* Drawn(const std::string& name) {
        return engine().graphics().drawList().FindObject(name);
    }
    /// Object names of the screen's draw commands, in draw order.
    std::vector<std::string> DrawOrder() {
        std::vector<std::string> out;
        for (const rt::DrawCommand* c : engine().graphics().drawList().ScreenCommands()) out.push_back(c->objectName);
        return out;
    }
};

inline ::testing::AssertionResult Near(rt::Rect a, rt::Rect b, float eps = 0.01f) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.width - b.width) <= eps &&
        std::fabs(a.height - b.height) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "{" << a.x << ", " << a.y << ", " << a.width << ", " << a.height
                                         << "} vs {" << b.x << ", " << b.y << ", " << b.width << ", " << b.height
                                         << "}";
}

inline ::testing::AssertionResult Near(rt::Vec2 a, rt::Vec2 b, float eps = 0.01f) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

/// The screen rectangle a rect transform covers (overlay canvas: world units are pixels).
inline rt::Rect ScreenRect(const rt::RectTransform& rect) {
    rt::Vec3 c[4];
    rect.GetWorldCorners(c);
    return rt::Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

}  // namespace brimtest
