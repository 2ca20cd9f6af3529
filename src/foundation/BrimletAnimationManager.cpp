/*
 * Forwards each static call to the wrapper kept for that animator, which does the work. A wrapper
 * is made by the first call that needs it and leaves the map through ClearAnimator, which the
 * wrapper itself calls once nothing is pending. A null animator is ignored before the lookup.
 */
#include "foundation/BrimletAnimationManager.h"

namespace Brimlet {

std::shared_ptr<BrimletAnimator> BrimletAnimationManager::Wrapper(rt::Animator* animator_) {
    auto& dict = Instance()->_dictAnimator;
    // The key packs index and generation, so index 5 with generation 2 and index 5 with generation
    // 3 get separate wrappers. Callers must have ruled out null.
    std::shared_ptr<BrimletAnimator>& slot = dict[Key(animator_->InstanceId())];
    if (!slot) slot = std::make_shared<BrimletAnimator>(animator_);
    return slot;
}

void BrimletAnimationManager::PlayAnimator(rt::Animator* animator_, std::string_view stranimname_, const AnimCallback& callback_) {
    if (animator_) Wrapper(animator_)->PlayMechanim(stranimname_, callback_);
}

void BrimletAnimationManager::PlayAnimatorLoop(rt::Animator* animator_, std::string_view straniname_) {
    if (animator_) Wrapper(animator_)->PlayAnimatorLoop(straniname_);
}

void BrimletAnimationManager::StopMechanim(rt::Animator* animator_) {
    if (animator_) Wrapper(animator_)->StopAnimator();
}

void BrimletAnimationManager::AddPersistentCompleteCallBack(rt::Animator* animator_, const AnimCallback& callback_) {
    if (animator_) Wrapper(animator_)->AddPersistentCompleteCallBack(callback_);
}

void BrimletAnimationManager::RemovePersistentCompleteCallBack(rt::Animator* animator_, const AnimCallback& callback_) {
    if (animator_) Wrapper(animator_)->RemovePersistentCompleteCallBack(callback_);
}

void BrimletAnimationManager::ClearAnimator(BrimletAnimator* animator_) {
    if (!animator_) return;
    // Keeps the wrapper alive through its own Destroy when it is the one asking.
    std::shared_ptr<BrimletAnimator> keep = animator_->shared_from_this();
    // Uses the id saved at construction, which stays readable when the animator object no longer
    // exists.
    Instance()->_dictAnimator.erase(Key(animator_->animatorId()));
    animator_->Destroy();
}

}  // namespace Brimlet
