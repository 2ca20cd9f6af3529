/*
 * Rebuilds the skeleton, then applies the starting skin before the starting animation, because
 * SetSkin resets the pose.
 */
#include "runtime/animation/UiSkeletonAnimation.h"

namespace rt {

bool UiSkeletonAnimation::Initialize() {
    if (!SkeletonAnimation::Initialize()) return false;
    if (!startingSkin.empty()) SetSkin(startingSkin);
    if (!startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
    return true;
}

}  // namespace rt
