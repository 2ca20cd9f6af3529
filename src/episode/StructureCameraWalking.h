// The camera walk of a task template: towards the task before its install, back to the
// episode camera's start pose after it. For now every walk ends at once, the camera unmoved.
#pragma once

#include <functional>

#include "runtime/Component.h"
#include "runtime/Math.h"

namespace Brimlet {

class StructureCameraWalking : public rt::Component {
public:
    enum class E_Type { NONE = 0, AUTOMATICALLY = 1, AUTOMATICALLY_TO_CENTER = 2, MANUALLY = 3 };

    E_Type eType = E_Type::AUTOMATICALLY;
    float DURATION = 0.7f;

    /// Walks towards the task's centre; `onEnd` runs once.
    void Execute(rt::Vec3 vecTaskCenter, std::function<void()> onEnd) {
        (void)vecTaskCenter;
        if (onEnd) onEnd();
    }
    /// Walks back to the start pose; `onEnd` runs once.
    void ExecuteRewind(rt::Vec3 vecStartPosition, rt::Quat quatStartRotation, std::function<void()> onEnd) {
        (void)vecStartPosition;
        (void)quatStartRotation;
        if (onEnd) onEnd();
    }
};

}  // namespace Brimlet
