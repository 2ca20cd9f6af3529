// A skeleton drawn inside the interface. It starts from a starting skin, animation and loop
// flag, which Initialize applies again so that it starts over, and it can be left out of
// pointer ray casts so it never catches taps meant for what lies under it.
#pragma once

#include <string>

#include "runtime/animation/SkeletonAnimation.h"

namespace rt {

class UiSkeletonAnimation : public SkeletonAnimation {
public:
    std::string startingSkin;       ///< empty: the default skin
    std::string startingAnimation;  ///< empty: the set-up pose
    bool startingLoop = false;
    bool raycastTarget = true;      ///< false: ignored by pointer ray casts

    /// Builds the skeleton again with the starting skin and animation.
    bool Initialize() override;
};

}  // namespace rt
