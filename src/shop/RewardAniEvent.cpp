/*
 * Passes two named events of the animator on its own object on to delegates. Awake installs the
 * handlers, and a delegate is read only when its event fires, so it can be set or replaced at any
 * time before that.
 */
#include "shop/RewardAniEvent.h"

#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/animation/Animator.h"
#include "shop/RewardAnimations.h"

namespace Brimlet {

void RewardAniEvent::Awake() {
    rt::Animator* animator = gameObject()->GetComponent<rt::Animator>();
    if (!animator) {
        Debug::LogError("RewardAniEvent: no animator on " + gameObject()->name());
        return;
    }
    // Through the handle, an event raised after this component is gone is ignored.
    const rt::Handle<RewardAniEvent> self(this);
    animator->SetEventHandler(kAppearBoxEvent, [self] {
        if (self) self->AppearBoxEvent();
    });
    animator->SetEventHandler(kDisappearBoxEvent, [self] {
        if (self) self->DisappearBoxEvent();
    });
}

void RewardAniEvent::AppearBoxEvent() {
    if (delegateAppearBox) delegateAppearBox();
}

void RewardAniEvent::DisappearBoxEvent() {
    if (delegateDisappearBox) delegateDisappearBox();
}

}  // namespace Brimlet
