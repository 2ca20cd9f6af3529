#include "ui/EffectStartTask.h"

#include <utility>

namespace Brimlet {

void EffectStartTask::SetData(rt::Vec3 start, rt::Vec3 target, std::function<void()> onComplete) {
    SetPosition(start);
    FlyTo(target, kFlySeconds, std::move(onComplete));
}

}  // namespace Brimlet
