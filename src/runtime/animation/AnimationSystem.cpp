#include "runtime/animation/AnimationSystem.h"

#include "runtime/Engine.h"

namespace rt {

AnimationSystem::AnimationSystem(Engine& engine) : tweens_(engine.clock()) {}

void AnimationSystem::Step(int64_t scaledDeltaNs, int64_t unscaledDeltaNs) {
    tweens_.Step(scaledDeltaNs, unscaledDeltaNs);
}

}  // namespace rt
