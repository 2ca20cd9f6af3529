/*
 * Runs an effect's tween on its cached transform and ends it by hiding the object, which makes the
 * instance free again. FlyTo and PopHere share tween_, so starting either one first kills what an
 * earlier use left running, and both end in Finish.
 */
#include "ui/EffectBase.h"

#include <utility>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/tween/Tweens.h"

namespace Brimlet {

void EffectBase::BrimAwake() {
    TransformMonoBehaviour::BrimAwake();
    Hide();
}

void EffectBase::SetPosition(rt::Vec3 position) { cachedTransform()->SetPosition(position); }

void EffectBase::Finish(std::function<void()> onComplete) {
    // Hidden first, so a completion that asks for the same effect may reuse this instance.
    Hide();
    if (onComplete) onComplete();
}

void EffectBase::FlyTo(rt::Vec3 target, float seconds, std::function<void()> onComplete) {
    tween_.Kill();
    // A handle rather than a plain this: a tween that outlives the effect finds it empty and does
    // nothing.
    const rt::Handle<EffectBase> self(this);
    tween_ = rt::Tweens::Move(cachedTransform(), target, seconds)
                 .SetEase(rt::Ease::InOutQuad)
                 .OnComplete([self, onComplete = std::move(onComplete)] {
                     if (self) self->Finish(onComplete);
                 });
}

void EffectBase::PopHere(float seconds) {
    tween_.Kill();
    const rt::Handle<EffectBase> self(this);
    rt::Transform* t = cachedTransform();
    // Only x and y grow from zero; OutBack takes them a little past 1 before they settle.
    t->SetLocalScale({0, 0, 1});
    tween_ = rt::Tweens::Scale(t, 1.0f, seconds).SetEase(rt::Ease::OutBack).OnComplete([self] {
        if (self) self->Finish(nullptr);
    });
}

}  // namespace Brimlet
