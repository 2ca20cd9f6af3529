// A button that turns the dress-room character for as long as it is held: its callback runs once
// per frame while the pointer is down on it.
#pragma once

#include <functional>

#include "runtime/Component.h"
#include "runtime/ui/PointerEvents.h"

namespace Brimlet {

class CharacterRotateButton : public rt::Component, public rt::PointerDownHandler, public rt::PointerUpHandler {
public:
    using DelegateRotate = std::function<void()>;

    // Called in this order, on the main thread.
    void Update() override;        ///< each frame: the callback while held
    void OnDisable() override;     ///< a hidden button is let go

    /// Replaces the callback and lets the button go.
    void AddListener(DelegateRotate callback);
    bool isDown() const { return _bDown; }

    void OnPointerDown(const rt::PointerEvent& event) override;
    void OnPointerUp(const rt::PointerEvent& event) override;

private:
    DelegateRotate delegateRotate;
    bool _bDown = false;
};

}  // namespace Brimlet
