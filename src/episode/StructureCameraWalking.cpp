/*
 * Moves and turns the episode's camera with tweens, out to a task and back to a start pose.
 * Execute picks the target by eType and lets the turn end the walk, while ExecuteRewind lets the
 * move end it. Both keep the callback in _onComplete and finish through End. A new walk overwrites
 * a callback still stored there, so one walk must end before the next starts.
 */
#include "episode/StructureCameraWalking.h"

#include <algorithm>
#include <cmath>

#include "episode/StructureEpisode.h"
#include "foundation/Debug.h"
#include "lobby/Lobby.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/Camera.h"
#include "runtime/render3d/CameraMath.h"
#include "runtime/tween/Tweens.h"

namespace Brimlet {
namespace {


StructureEpisode* Episode() { return Lobby::HasInstance() ? Lobby::Instance()->currentEpisode() : nullptr; }

rt::Transform* EpisodeCamera() {
    StructureEpisode* episode = Episode();
    return episode && episode->episodeCamera ? episode->episodeCamera->transform() : nullptr;
}

}  // namespace

rt::Vec3 StructureCameraWalking::ApproachTarget(rt::Vec3 p, rt::Vec3 centre) {
    const float d = rt::Length(p - centre);
    if (d <= kApproachDistance) return p;
    // The distance d includes height, but only x and z are scaled. With the centre at the origin,
    // a camera at (0, 3, 4) has d = 5 and k = 0.8, and goes to (0, 3, 3.2).
    const float k = std::clamp(kApproachDistance / d, 0.0f, 1.0f);
    return {centre.x + (p.x - centre.x) * k, p.y, centre.z + (p.z - centre.z) * k};
}

void StructureCameraWalking::End() {
    // Emptied before the call, so a callback that starts another walk can store its own, and a
    // second End finds nothing to run.
    std::function<void()> onEnd = std::move(_onComplete);
    _onComplete = nullptr;
    if (onEnd) onEnd();
}

void StructureCameraWalking::Execute(rt::Vec3 vecTaskCenter, std::function<void()> onEnd) {
    _onComplete = std::move(onEnd);
    rt::Transform* camera = EpisodeCamera();
    // Without a camera, and for a type this component does not know, the walk ends at once:
    // a walk that never ends would hold the task for good.
    if (!camera || eType == E_Type::NONE) {
        End();
        return;
    }
    const rt::Vec3 p = camera->position();
    rt::Vec3 target = p;
    switch (eType) {
        case E_Type::AUTOMATICALLY:
            target = ApproachTarget(p, vecTaskCenter);
            break;
        case E_Type::AUTOMATICALLY_TO_CENTER: {
            StructureEpisode* episode = Episode();
            // Without a look-at point the target stays at the camera's own position, and only the
            // turn is played.
            if (episode && episode->transLookAtPosition) {
                const rt::Vec3 look = episode->transLookAtPosition->position();
                target = {look.x, p.y, look.z};
            }
            break;
        }
        case E_Type::MANUALLY:
            if (transform()->childCount() == 0) {
                // The type stays NONE afterwards, so the later rewind ends at once as well.
                eType = E_Type::NONE;
                End();
                return;
            }
            target = {transform()->GetChild(0)->position().x, p.y, transform()->GetChild(0)->position().z};
            break;
        default:
            Debug::LogWarning("A camera walk of an unknown type ends at once");
            End();
            return;
    }
    if (!(target == p)) DoMoveCamera(camera, target);
    DoRotateCamera(vecTaskCenter, target, camera);
}

void StructureCameraWalking::DoMoveCamera(rt::Transform* camera, rt::Vec3 vecTarget) {
    rt::Tweens::MoveX(camera, vecTarget.x, DURATION).SetEase(rt::Ease::OutSine);
    rt::Tweens::MoveZ(camera, vecTarget.z, DURATION).SetEase(rt::Ease::OutSine);
}

void StructureCameraWalking::DoRotateCamera(rt::Vec3 vecTaskCenter, rt::Vec3 vecTarget, rt::Transform* camera) {
    // Measured from where the camera will stand, not from where it is now, so the turn fits the
    // end of the move.
    const rt::Vec3 look = vecTaskCenter - vecTarget;
    const float length = rt::Length(look);
    if (length <= 0) {
        // The task stands where the camera goes: there is no way to look, and nothing to wait for.
        End();
        return;
    }
    const rt::Handle<StructureCameraWalking> self(this);
    rt::Tweens::Rotate(camera, rt::LookRotation(look / length).EulerAngles(), DURATION).SetEase(rt::Ease::OutSine).OnComplete([self] {
        if (self) self->End();
    });
}

void StructureCameraWalking::ExecuteRewind(rt::Vec3 vecStartPosition, rt::Quat quatStartRotation, std::function<void()> onEnd) {
    _onComplete = std::move(onEnd);
    rt::Transform* camera = EpisodeCamera();
    if (!camera || eType == E_Type::NONE) {
        End();
        return;
    }
    if (eType != E_Type::AUTOMATICALLY && eType != E_Type::AUTOMATICALLY_TO_CENTER && eType != E_Type::MANUALLY) {
        Debug::LogWarning("A camera walk of an unknown type ends at once");
        End();
        return;
    }
    const rt::Handle<StructureCameraWalking> self(this);
    rt::Tweens::Move(camera, vecStartPosition, DURATION).SetEase(rt::Ease::InOutSine).OnComplete([self] {
        if (self) self->End();
    });
    // Has no callback: it lasts as long as the move above, which reports the end for both.
    rt::Tweens::Rotate(camera, quatStartRotation.EulerAngles(), DURATION);
}

}  // namespace Brimlet
