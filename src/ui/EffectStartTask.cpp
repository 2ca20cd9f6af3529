/*
 * Starts the flight as a tween on this object but its completion as a routine on the BrimSDK
 * facade, and keeps both handles so that a new SetData replaces the pair.
 */
#include "ui/EffectStartTask.h"

#include <utility>
#include <vector>

#include "runtime/tween/Tweens.h"
#include "foundation/BrimSDK.h"

namespace Brimlet {

void EffectStartTask::SetData(rt::Vec3 start, rt::Vec3 target, std::function<void()> onEnd) {
    SetPosition(start);
    _vecPath[0] = {start.x, start.y, 0};
    // Bends the path: from (0, 0) to (100, 100) the middle point is (50, 20), halfway across but a
    // fifth of the way up.
    _vecPath[1] = {target.x + (start.x - target.x) * 0.5f, target.y + (start.y - target.y) * 0.8f, 0};
    _vecPath[2] = {target.x, target.y, 0};
    tween_.Kill();
    rt::PathOptions options;
    options.resolution = 10;
    tween_ = rt::Tweens::Path(cachedTransform(), std::vector<rt::Vec3>(_vecPath.begin(), _vecPath.end()), kFlightSeconds, options)
                 .SetDelay(kFlightDelay)
                 .SetEase(rt::Ease::InOutSine);
    // The end runs on the facade, so it comes even when this object is switched off meanwhile.
    BrimSDK* sdk = BrimSDK::Instance();
    sdk->StopRoutine(_end);
    _end = sdk->StartRoutine(EndAfterDelay(rt::Handle<EffectStartTask>(this), std::move(onEnd)));
}

rt::Routine EffectStartTask::EndAfterDelay(rt::Handle<EffectStartTask> self, std::function<void()> onEnd) {
    co_await rt::WaitForSeconds{DELAY};
    if (onEnd) onEnd();
    // The routine can outlive the effect, so hiding needs the handle; onEnd runs regardless.
    if (self) self->Hide();
}

}  // namespace Brimlet
