// Turns the box animation's two events into calls: the views set a delegate right before they
// play the animation that raises it.
#pragma once

#include <functional>

#include "runtime/Component.h"

namespace Brimlet {

class RewardAniEvent : public rt::Component {
public:
    using DelegateDisappearBoxEvent = std::function<void()>;
    using DelegateAppearBoxEvent = std::function<void()>;

    DelegateDisappearBoxEvent delegateDisappearBox;
    DelegateAppearBoxEvent delegateAppearBox;

    /// Creation step: answers the events of the animator on this object.
    void Awake() override;

    /// Raised by the box animations; each runs its delegate when set.
    void AppearBoxEvent();
    void DisappearBoxEvent();
};

}  // namespace Brimlet
