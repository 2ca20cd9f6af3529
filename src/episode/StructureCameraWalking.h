// The camera walk of a task template: towards the task before its install, keeping the
// camera's height, and back to the episode camera's start pose after it.
#pragma once

#include <functional>

#include "runtime/Component.h"
#include "runtime/Math.h"

namespace rt {
class Transform;
}

namespace Brimlet {

class StructureCameraWalking : public rt::Component {
public:
    enum class E_Type { NONE = 0, AUTOMATICALLY = 1, AUTOMATICALLY_TO_CENTER = 2, MANUALLY = 3 };

    /// The distance the camera keeps from the task it approaches.
    static constexpr float kApproachDistance = 4.0f;

    E_Type eType = E_Type::AUTOMATICALLY;
    float DURATION = 0.7f;

    /// Walks towards the task's centre and turns to it; `onEnd` runs once, when the turn ends.
    void Execute(rt::Vec3 vecTaskCenter, std::function<void()> onEnd);
    /// Walks back to the start pose; `onEnd` runs once.
    void ExecuteRewind(rt::Vec3 vecStartPosition, rt::Quat quatStartRotation, std::function<void()> onEnd);

    /// Where the camera at `vecCamera` goes for a task centred at `vecTaskCenter`.
    static rt::Vec3 ApproachTarget(rt::Vec3 vecCamera, rt::Vec3 vecTaskCenter);

private:
    void DoMoveCamera(rt::Transform* camera, rt::Vec3 vecTarget);
    void DoRotateCamera(rt::Vec3 vecTaskCenter, rt::Vec3 vecTarget, rt::Transform* camera);
    void End();

    std::function<void()> _onComplete;
};

}  // namespace Brimlet
